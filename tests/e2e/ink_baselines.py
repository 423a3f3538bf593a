#!/usr/bin/python3
"""The baselines of the text lines in a box of a picture, one per line printed.

A line's baseline is the last row of its run of inked rows holding at least two
fifths of the ink of its fullest row: that leaves out descenders, and does not
depend on whether the line has capitals. Ink is any pixel other than the box's
commonest colour.

Usage: ink_baselines.py PICTURE.png LEFT TOP WIDTH HEIGHT
       ink_baselines.py --extent PICTURE.png LEFT TOP WIDTH HEIGHT   the first and last inked rows
       ink_baselines.py --density PICTURE.png LEFT TOP WIDTH HEIGHT   how dense the ink is: each
           pixel's darkness below the box's commonest colour (full black on white is 1), summed over
           the ink's bounding rectangle and divided by its area; a bold face's is higher at any size
"""
import subprocess
import sys
from collections import Counter

mode = sys.argv[1] if sys.argv[1] in ("--extent", "--density") else ""
if mode:
    del sys.argv[1]
extent = mode == "--extent"
path, (left, top, width, height) = sys.argv[1], map(int, sys.argv[2:6])
size = subprocess.run(["identify", "-format", "%w", path], capture_output=True, text=True, check=True)
stride = int(size.stdout)
data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
rows = [[tuple(data[3 * (y * stride + x):3 * (y * stride + x) + 3]) for x in range(left, left + width)]
        for y in range(top, top + height)]
ground = Counter(pixel for row in rows for pixel in row).most_common(1)[0][0]
ink = [sum(1 for pixel in row if pixel != ground) for row in rows]
if mode == "--density":
    def grey(pixel):
        return 0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]
    darkness = [[max(0.0, grey(ground) - grey(pixel)) / 255 for pixel in row] for row in rows]
    columns = [x for row in darkness for x, dark in enumerate(row) if dark > 0]
    lines = [y for y, row in enumerate(darkness) if any(row)]
    if not columns:
        print(0)
        sys.exit(0)
    area = (max(columns) - min(columns) + 1) * (lines[-1] - lines[0] + 1)
    print("%.4f" % (sum(map(sum, darkness)) / area))
    sys.exit(0)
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
