#!/usr/bin/env python3
"""Writes the HEVC stream of each single-picture HEIC file given (the primary item coded as
`hvc1`) to OUT/NAME.hevc: the NAL units of its `hvcC` box, then the item's data, each unit
with a 4-byte big-endian length as HEIF stores them. Files of another layout (grids) are
passed over.

Usage: hevc_stream.py OUT HEIC...
"""
import os
import struct
import sys


def boxes(data, start, end):
    at = start
    while at + 8 <= end:
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        header = 8
        if size == 1:
            size = struct.unpack(">Q", data[at + 8:at + 16])[0]
            header = 16
        elif size == 0:
            size = end - at
        yield kind.decode("latin-1"), at + header, at + size
        at += size


def child(data, start, end, kind):
    return next(((s, e) for k, s, e in boxes(data, start, end) if k == kind), None)


def big(data, at, count):
    return int.from_bytes(data[at:at + count], "big")


def config_units(data, start):
    units = b""
    at = start + 22  # the configuration's fixed fields
    arrays = data[at]
    at += 1
    for _ in range(arrays):
        count = big(data, at + 1, 2)
        at += 3
        for _ in range(count):
            length = big(data, at, 2)
            units += struct.pack(">I", length) + data[at + 2:at + 2 + length]
            at += 2 + length
    return units


def item_data(data, iloc_start, item):
    version = data[iloc_start]
    at = iloc_start + 4
    offset_size, length_size = data[at] >> 4, data[at] & 15
    base_size, index_size = data[at + 1] >> 4, (data[at + 1] & 15) if version >= 1 else 0
    at += 2
    id_size = 2 if version < 2 else 4
    count = big(data, at, id_size)
    at += id_size
    for _ in range(count):
        item_id = big(data, at, id_size)
        at += id_size + (2 if version >= 1 else 0) + 2
        base = big(data, at, base_size)
        at += base_size
        extents = big(data, at, 2)
        at += 2
        found = b""
        for _ in range(extents):
            at += index_size
            offset = big(data, at, offset_size)
            length = big(data, at + offset_size, length_size)
            at += offset_size + length_size
            found += data[base + offset:base + offset + length]
        if item_id == item:
            return found
    return None


def main():
    out = sys.argv[1]
    for path in sys.argv[2:]:
        data = open(path, "rb").read()
        meta = child(data, 0, len(data), "meta")
        pitm = child(data, meta[0] + 4, meta[1], "pitm")
        primary = big(data, pitm[0] + 4, 2 if data[pitm[0]] == 0 else 4)
        iprp = child(data, meta[0] + 4, meta[1], "iprp")
        ipco = child(data, iprp[0], iprp[1], "ipco")
        hvcc = child(data, ipco[0], ipco[1], "hvcC")
        iloc = child(data, meta[0] + 4, meta[1], "iloc")
        picture = item_data(data, iloc[0], primary)
        # One hvcC box for one coded picture: a grid's tiles bring one each.
        if sum(1 for k, _, _ in boxes(data, ipco[0], ipco[1]) if k == "hvcC") != 1 or not picture:
            continue
        name = os.path.splitext(os.path.basename(path))[0]
        with open(os.path.join(out, name + ".hevc"), "wb") as stream:
            stream.write(config_units(data, hvcc[0]) + picture)


main()
