#!/usr/bin/env python3
"""Makes a grid (tiled) HEIC picture, as phones store their photos, of HEIC pictures of one
size: the tiles in rows, left to right, top to bottom, each keeping its own coded data and
decoder configuration, the whole picture being the grid item.

The grid's WIDTH and HEIGHT may be less than the tiles cover: its right and bottom tiles are
then cut, as in a phone's photo of 4032x3024 made of tiles of 512x512.

Usage: make-grid.py OUT ROWS COLUMNS WIDTH HEIGHT TILE.heic...
"""
import struct
import sys


def boxes(data, start, end):
    at = start
    while at + 8 <= end:
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        yield at, size, kind
        at += size


def child(data, start, end, kind):
    return next((at, size) for at, size, k in boxes(data, start, end) if k == kind)


def box(kind, body):
    return struct.pack(">I4s", len(body) + 8, kind) + body


def full(kind, body, version=0, flags=0):
    return box(kind, struct.pack(">I", version << 24 | flags) + body)


def number(data, at, size):
    return int.from_bytes(data[at:at + size], "big") if size else 0


def tile(path):
    """The coded data, hvcC and ispe boxes of a single-picture HEIC file's primary item."""
    data = open(path, "rb").read()
    meta_at, meta_size = child(data, 0, len(data), b"meta")
    inner, end = meta_at + 12, meta_at + meta_size
    pitm_at, _ = child(data, inner, end, b"pitm")
    primary = number(data, pitm_at + 12, 2)
    iprp_at, iprp_size = child(data, inner, end, b"iprp")
    ipco_at, ipco_size = child(data, iprp_at + 8, iprp_at + iprp_size, b"ipco")
    hvcc_at, hvcc_size = child(data, ipco_at + 8, ipco_at + ipco_size, b"hvcC")
    ispe_at, ispe_size = child(data, ipco_at + 8, ipco_at + ipco_size, b"ispe")
    iloc_at, _ = child(data, inner, end, b"iloc")
    version = data[iloc_at + 8]
    offset_size, length_size = data[iloc_at + 12] >> 4, data[iloc_at + 12] & 15
    base_size, index_size = data[iloc_at + 13] >> 4, data[iloc_at + 13] & 15 if version else 0
    p = iloc_at + 14
    count = number(data, p, 2)
    p += 2
    for _ in range(count):
        item = number(data, p, 2)
        p += 2 + (2 if version else 0) + 2
        base = number(data, p, base_size)
        p += base_size
        extents = number(data, p, 2)
        p += 2
        pieces = b""
        for _ in range(extents):
            p += index_size
            offset, length = number(data, p, offset_size), number(data, p + offset_size, length_size)
            p += offset_size + length_size
            pieces += data[base + offset:base + offset + length]
        if item == primary:
            return pieces, data[hvcc_at:hvcc_at + hvcc_size] + data[ispe_at:ispe_at + ispe_size]
    raise SystemExit("no primary item data in " + path)


def main():
    out, rows, columns, width, height = sys.argv[1], *map(int, sys.argv[2:6])
    tiles = [tile(path) for path in sys.argv[6:]]
    assert len(tiles) == rows * columns
    grid_data = struct.pack(">BBBBHH", 0, 0, rows - 1, columns - 1, width, height)
    ids = list(range(2, 2 + len(tiles)))
    infe = [full(b"infe", struct.pack(">HH4sB", 1, 0, b"grid", 0), version=2)]
    infe += [full(b"infe", struct.pack(">HH4sB", i, 0, b"hvc1", 0), version=2, flags=1) for i in ids]
    iinf = full(b"iinf", struct.pack(">H", len(infe)) + b"".join(infe))
    iref = full(b"iref", box(b"dimg", struct.pack(">HH", 1, len(ids)) + b"".join(struct.pack(">H", i) for i in ids)))
    # Properties: the grid's size, then each tile's decoder configuration and size.
    ipco = box(b"ipco", full(b"ispe", struct.pack(">II", width, height)) + b"".join(boxes for _, boxes in tiles))
    entries = [struct.pack(">HBB", 1, 1, 1)]
    entries += [struct.pack(">HBBB", i, 2, 0x80 | (2 + 2 * n), 3 + 2 * n) for n, i in enumerate(ids)]
    ipma = full(b"ipma", struct.pack(">I", len(entries)) + b"".join(entries))
    payloads = [grid_data] + [coded for coded, _ in tiles]

    def layout(mdat_start):
        at, items = mdat_start + 8, b""
        for item_id, payload in zip([1] + ids, payloads):
            items += struct.pack(">HHHII", item_id, 0, 1, at, len(payload))
            at += len(payload)
        iloc = full(b"iloc", struct.pack(">BBH", 0x44, 0, len(payloads)) + items)
        return full(b"meta", full(b"hdlr", struct.pack(">I4s12sB", 0, b"pict", bytes(12), 0)) +
                    full(b"pitm", struct.pack(">H", 1)) + iloc + iinf + iref + box(b"iprp", ipco + ipma))

    ftyp = box(b"ftyp", b"heic" + bytes(4) + b"mif1heic")
    meta = layout(0)
    meta = layout(len(ftyp) + len(meta))
    open(out, "wb").write(ftyp + meta + box(b"mdat", b"".join(payloads)))


if __name__ == "__main__":
    main()
