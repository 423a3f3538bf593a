#!/usr/bin/python3
"""The baselines of the text lines in a box of a picture, one per line printed.

A line's baseline is the last row of its run of inked rows holding at least two
fifths of the ink of its fullest row: that leaves out descenders, and does not
depend on whether the line has capitals. Ink is any pixel other than the box's
commonest colour.

Usage: ink_baselines.py PICTURE.png LEFT TOP WIDTH HEIGHT
       ink_baselines.py --extent PICTURE.png LEFT TOP WIDTH HEIGHT   the first and last inked rows
"""
import subprocess
import sys
from collections import Counter

extent = sys.argv[1] == "--extent"
if extent:
    del sys.argv[1]
path, (left, top, width, height) = sys.argv[1], map(int, sys.argv[2:6])
size = subprocess.run(["identify", "-format", "%w", path], capture_output=True, text=True, check=True)
stride = int(size.stdout)
data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
rows = [[tuple(data[3 * (y * stride + x):3 * (y * stride + x) + 3]) for x in range(left, left + width)]
        for y in range(top, top + height)]
ground = Counter(pixel for row in rows for pixel in row).most_common(1)[0][0]
ink = [sum(1 for pixel in row if pixel != ground) for row in rows]
if extent:
    inked = [top + y for y, count in enumerate(ink) if count]
    if inked:
        print(inked[0], inked[-1])
    sys.exit(0)
run = []
for y, count in enumerate(ink + [0]):
    if count:
        run.append((y, count))
        continue
    if run:
        fullest = max(c for _, c in run)
        print(top + max(row for row, c in run if c * 5 >= fullest * 2))
        run = []
