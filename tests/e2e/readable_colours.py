#!/usr/bin/python3
"""Contrast ratios measured on a screenshot of the window's client area.

  readable_colours.py drawn SHOT.png          exit 0 when the total caption has ink
  readable_colours.py measure SHOT.png LOOK   check every ratio; print them

Places are the window's design at 96 dpi (client coordinates).
"""
import subprocess
import sys
from collections import Counter

TOTAL = (8, 168, 257, 65)
HEADING = (128, 8, 137, 26)
PRICE_LABEL = (117, 49, 67, 13)
QUANTITY_LABEL = (133, 76, 48, 13)
PRICE_FIELD_INSIDE = (190, 48, 75, 15)  # inside the field's frame
QUANTITY_FIELD_INSIDE = (187, 75, 75, 15)
BUTTON1_INSIDE = (122, 102, 140, 19)  # inside the button's frame
BUTTON2_INSIDE = (11, 133, 251, 19)
FRAMED = (("the price field", (187, 45, 81, 21)), ("the quantity field", (184, 72, 81, 21)),
          ("the log pane", (280, 4, 113, 229)), ("the enter button", (119, 99, 146, 25)),
          ("the total button", (8, 130, 257, 25)))
BARE_FORM = (8, 236, 257, 10)  # below the total caption: nothing but the form
MAROON = (128, 0, 0)


def load(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, data


def region(image, box):
    width, _, data = image
    left, top, w, h = box
    return [tuple(data[3 * (y * width + x):3 * (y * width + x) + 3]) for y in range(top, top + h)
            for x in range(left, left + w)]


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def background(pixels):
    return Counter(pixels).most_common(1)[0][0]


def ink(pixels):
    """The pixel that contrasts most with the region's background."""
    ground = background(pixels)
    return max(pixels, key=lambda p: ratio(p, ground)), ground


image = load(sys.argv[2])
if sys.argv[1] == "drawn":
    pixels = region(image, TOTAL)
    ground = background(pixels)
    sys.exit(0 if sum(1 for p in pixels if p != ground) > 20 else 1)

look = sys.argv[3]
failures = []
form = background(region(image, BARE_FORM))
total, total_ground = ink(region(image, TOTAL))
checks = [("the total caption", total, total_ground, 4.5)]
for name, box in (("the disabled heading", HEADING), ("the disabled price label", PRICE_LABEL),
                  ("the disabled quantity label", QUANTITY_LABEL), ("the disabled price text", PRICE_FIELD_INSIDE),
                  ("the disabled quantity text", QUANTITY_FIELD_INSIDE), ("the disabled enter button", BUTTON1_INSIDE),
                  ("the total button", BUTTON2_INSIDE)):
    colour, ground = ink(region(image, box))
    checks.append((name, colour, ground, 3.0))
# A disabled label looks like its disabled field: its text in the same colour, a
# channel or two of anti-aliasing aside (not the design's grey where the palette's
# disabled colour is another, as a high-contrast scheme's green).
for label, field in (("the disabled price label", "the disabled price text"),
                     ("the disabled quantity label", "the disabled quantity text")):
    (_, label_ink, _, _), = [c for c in checks if c[0] == label]
    (_, field_ink, _, _), = [c for c in checks if c[0] == field]
    if max(abs(a - b) for a, b in zip(label_ink, field_ink)) > 24:
        failures.append(f"{label} is {label_ink}, unlike its field's {field_ink}")
for name, colour, ground, minimum in checks:
    measured = ratio(colour, ground)
    print(f"{look}: {name} {colour} on {ground}: {measured:.2f}:1")
    if measured < minimum:
        failures.append(f"{name} is {measured:.2f}:1, under {minimum}:1")
if ratio(MAROON, total_ground) >= 4.5 and total != MAROON:
    failures.append(f"the total is {total}, not maroon, where maroon reads at {ratio(MAROON, total_ground):.2f}:1")
for name, box in (("the heading", HEADING), ("the total caption", TOTAL), ("the price label", PRICE_LABEL)):
    if background(region(image, box)) != form:
        failures.append(f"{name}'s box is {background(region(image, box))}, not the form's {form}")
# The edge of a control reads at 3:1 (WCAG 2.1's 1.4.11): somewhere on each of its
# four sides, in its outer two pixels, a pixel that contrasts with the form that much.
for name, (left, top, width, height) in FRAMED:
    sides = (region(image, (left, top, width, 2)), region(image, (left, top + height - 2, width, 2)),
             region(image, (left, top, 2, height)), region(image, (left + width - 2, top, 2, height)))
    seen = min(max(ratio(p, form) for p in side) for side in sides)
    print(f"{look}: {name}'s frame at {seen:.2f}:1 against the form")
    if seen < 3.0:
        failures.append(f"{name}'s frame is {seen:.2f}:1 against the form, under 3:1")
for failure in failures:
    print(f"FAIL ({look}): {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
