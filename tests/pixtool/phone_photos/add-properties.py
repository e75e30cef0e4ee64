#!/usr/bin/env python3
"""Adds properties to the primary picture of a HEIF file, as a phone's camera writes them:
`irot` (quarter turns anticlockwise) and `imir` (mirror axis), in the order given, each
marked essential; and the colours of an `nclx` colour box (primaries, transfer, matrix), set
in the file's own colour box when it has one. The boxes that hold them grow, so the file
offsets of the picture data (iloc) move with them.

Usage: add-properties.py IN OUT [irot=N] [imir=AXIS] [nclx=PRIMARIES,TRANSFER,MATRIX]
"""
import struct
import sys


def boxes(data, start, end):
    at = start
    while at + 8 <= end:
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        yield at, size, kind.decode("latin-1")
        at += size


def child(data, start, end, kind):
    for at, size, k in boxes(data, start, end):
        if k == kind:
            return at, size
    raise SystemExit("no %s box" % kind)


def number(data, at, size):
    return int.from_bytes(data[at:at + size], "big") if size else 0


def shift_iloc(data, at, delta):
    version = data[at + 8]
    p = at + 12
    offset_size, length_size = data[p] >> 4, data[p] & 15
    base_size, index_size = data[p + 1] >> 4, (data[p + 1] & 15) if version in (1, 2) else 0
    p += 2
    count = number(data, p, 4 if version == 2 else 2)
    p += 4 if version == 2 else 2
    for _ in range(count):
        p += 4 if version == 2 else 2
        method = 0
        if version in (1, 2):
            method = number(data, p, 2) & 15
            p += 2
        p += 2
        if base_size and method == 0:
            data[p:p + base_size] = (number(data, p, base_size) + delta).to_bytes(base_size, "big")
        p += base_size
        extents = number(data, p, 2)
        p += 2
        for _ in range(extents):
            p += index_size
            if not base_size and method == 0:
                data[p:p + offset_size] = (number(data, p, offset_size) + delta).to_bytes(offset_size, "big")
            p += offset_size + length_size


def main():
    source, target = sys.argv[1], sys.argv[2]
    data = bytearray(open(source, "rb").read())
    props = []
    for arg in sys.argv[3:]:
        name, value = arg.split("=")
        if name == "nclx":
            colours = struct.pack(">HHHB", *[int(v) for v in value.split(",")], 0x80)
            own = data.find(b"colrnclx")
            if own >= 0:
                data[own + 8:own + 15] = colours
            else:
                props.append(struct.pack(">I4s4s", 19, b"colr", b"nclx") + colours)
        else:
            props.append(struct.pack(">I4sB", 9, name.encode(), int(value)))
    meta_at, meta_size = child(data, 0, len(data), "meta")
    inner = meta_at + 12
    pitm_at, _ = child(data, inner, meta_at + meta_size, "pitm")
    primary = number(data, pitm_at + 12, 2 if data[pitm_at + 8] == 0 else 4)
    iprp_at, iprp_size = child(data, inner, meta_at + meta_size, "iprp")
    ipco_at, ipco_size = child(data, iprp_at + 8, iprp_at + iprp_size, "ipco")
    existing = sum(1 for _ in boxes(data, ipco_at + 8, ipco_at + ipco_size))
    ipma_at, ipma_size = child(data, iprp_at + 8, iprp_at + iprp_size, "ipma")

    # New associations of the primary picture, after its own ones.
    version, flags = data[ipma_at + 8], number(data, ipma_at + 9, 3)
    wide = flags & 1
    p = ipma_at + 16
    added_ipma = 0
    for _ in range(number(data, ipma_at + 12, 4)):
        item = number(data, p, 4 if version else 2)
        p += 4 if version else 2
        count = data[p]
        if item == primary:
            data[p] = count + len(props)
            p += 1 + count * (2 if wide else 1)
            extra = b"".join(((0x8000 | (existing + i + 1)).to_bytes(2, "big") if wide
                              else bytes([0x80 | (existing + i + 1)])) for i in range(len(props)))
            data[p:p] = extra
            added_ipma = len(extra)
            p += len(extra)
        else:
            p += 1 + count * (2 if wide else 1)
    added_ipco = sum(len(b) for b in props)
    # ipma comes after ipco: insert there first so the earlier offsets stay right.
    data[ipco_at + ipco_size:ipco_at + ipco_size] = b"".join(props)
    ipma_at += added_ipco
    grow = added_ipco + added_ipma
    for at, extra in ((ipco_at, added_ipco), (ipma_at, added_ipma), (iprp_at, grow), (meta_at, grow)):
        data[at:at + 4] = (number(data, at, 4) + extra).to_bytes(4, "big")
    # The picture data lies after the meta box (heif-enc writes it so): it moved by `grow`.
    iloc_at, _ = child(data, inner, meta_at + meta_size + grow, "iloc")
    shift_iloc(data, iloc_at, grow)
    open(target, "wb").write(data)


main()
