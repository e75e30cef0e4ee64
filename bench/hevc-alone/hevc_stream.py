#!/usr/bin/env python3
"""Writes the HEVC stream of each single-picture HEIC file given to OUT/NAME.hevc: the NAL
units of its `hvcC` box, then the picture's data, each unit with a 4-byte big-endian length
as HEIF stores them. Files of more than one coded picture (grids) are passed over.

Usage: hevc_stream.py OUT HEIC...
"""
import importlib.util
import os
import struct
import sys

# The import tests' grid maker reads a single-picture HEIC file's data and hvcC box.
_spec = importlib.util.spec_from_file_location(
    "make_grid", os.path.join(os.path.dirname(__file__), "../../tests/pixtool/phone_photos/make-grid.py"))
make_grid = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_grid)

HVCC_FIXED_FIELDS = 8 + 22  # the box header, then the configuration before its NAL arrays


def config_units(hvcc):
    units = b""
    at = HVCC_FIXED_FIELDS
    arrays = hvcc[at]
    at += 1
    for _ in range(arrays):
        count = make_grid.number(hvcc, at + 1, 2)
        at += 3
        for _ in range(count):
            length = make_grid.number(hvcc, at, 2)
            units += struct.pack(">I", length) + hvcc[at + 2:at + 2 + length]
            at += 2 + length
    return units


def main():
    out = sys.argv[1]
    for path in sys.argv[2:]:
        if open(path, "rb").read().count(b"hvcC") != 1:
            continue
        picture, boxes = make_grid.tile(path)
        name = os.path.splitext(os.path.basename(path))[0]
        with open(os.path.join(out, name + ".hevc"), "wb") as stream:
            stream.write(config_units(boxes) + picture)


main()
