#!/usr/bin/python3
"""Contrast ratios measured on a screenshot of the window's client area.

  readable_colours.py drawn SHOT.png ROWS          exit 0 when the total caption has ink
  readable_colours.py measure SHOT.png LOOK ROWS   check every ratio; print them
  readable_colours.py focus FOCUSED.png UNFOCUSED.png CONTROL LOOK ROWS
      the keyboard focus on CONTROL (a box's name) plainly visible (WCAG 2.4.13): the
      pixels at 3:1 or more between its focused and unfocused look cover at least
      the area of a 2-px outline of the control

Places are the density table's boxes at 96 dpi (client coordinates), from ROWS as
density_truth_rows prints them.
"""
import subprocess
import sys
from collections import Counter


def truth_at_96(path):
    boxes = {}
    with open(path, encoding="utf-8") as rows:
        for line in rows:
            density, what, *numbers = line.split()
            if density == "96":
                boxes[what] = tuple(map(int, numbers))
    if "Label2" not in boxes or "total-colour" not in boxes:
        sys.exit(f"FAIL: {path} has no 96 dpi row with the total's colour")
    return boxes


def inside(box, frame):
    left, top, width, height = box
    return (left + frame, top + frame, width - 2 * frame, height - 2 * frame)


def label_before(field, text_width, cell):
    """A field's label: its text's extent, 3 px to the field's left, centred on it."""
    left, top, _, height = field
    return (left - 3 - text_width, top + (height - cell) // 2, text_width, cell)


TRUTH = truth_at_96(sys.argv[-1])
CELL = TRUTH["cell"][0]
TOTAL = TRUTH["Label2"]
HEADING = TRUTH["Label1"]
# The labels' texts in the window font at 96 dpi: "Ціна (грн.)" 67 px, "Кількість" 48.
PRICE_LABEL = label_before(TRUTH["LabeledEdit1"], 67, CELL)
QUANTITY_LABEL = label_before(TRUTH["LabeledEdit2"], 48, CELL)
PRICE_FIELD_INSIDE = inside(TRUTH["LabeledEdit1"], 3)  # inside the field's frame
QUANTITY_FIELD_INSIDE = inside(TRUTH["LabeledEdit2"], 3)
BUTTON1_INSIDE = inside(TRUTH["Button1"], 3)  # inside the button's frame
BUTTON2_INSIDE = inside(TRUTH["Button2"], 3)
FRAMED = (("the price field", TRUTH["LabeledEdit1"]), ("the quantity field", TRUTH["LabeledEdit2"]),
          ("the log pane", TRUTH["Memo1"]), ("the enter button", TRUTH["Button1"]),
          ("the total button", TRUTH["Button2"]))
# Below the total caption, 3 px from it and from the client's edge: nothing but the form.
BARE_FORM = (TOTAL[0], TOTAL[1] + TOTAL[3] + 3, TOTAL[2], TRUTH["client"][1] - (TOTAL[1] + TOTAL[3] + 3) - 3)
MAROON = TRUTH["total-colour"]  # the design's total colour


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


if sys.argv[1] == "focus":
    focused, unfocused = load(sys.argv[2]), load(sys.argv[3])
    control, look = sys.argv[4], sys.argv[5]
    box = TRUTH[control]
    changed = sum(1 for a, b in zip(region(focused, box), region(unfocused, box)) if ratio(a, b) >= 3.0)
    outline = 4 * box[2] + 4 * box[3] - 16
    print(f"{look}: the focus on {control} changes {changed} pixels at 3:1 or more (a 2-px outline: {outline})")
    if changed < outline:
        print(f"FAIL ({look}): the focus on {control} is not plainly visible", file=sys.stderr)
        sys.exit(1)
    sys.exit(0)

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
# The edge of a control reads at 3:1 (WCAG 2.1's 1.4.11) all round: at every point of
# each of its four sides (but the 3 px of a rounded corner), one of its outer two
# pixels contrasts with the form that much.
def across(image, box, horizontal):
    """The weakest point along a 2-px band: each point's best pixel against the form."""
    left, top, width, height = box
    if horizontal:
        points = [region(image, (x, top, 1, 2)) for x in range(left + 3, left + width - 3)]
    else:
        points = [region(image, (left, y, 2, 1)) for y in range(top + 3, top + height - 3)]
    return min(max(ratio(p, form) for p in point) for point in points)


for name, (left, top, width, height) in FRAMED:
    sides = {"top": across(image, (left, top, width, 2), True),
             "bottom": across(image, (left, top + height - 2, width, 2), True),
             "left": across(image, (left, top, 2, height), False),
             "right": across(image, (left + width - 2, top, 2, height), False)}
    weakest = min(sides, key=sides.get)
    print(f"{look}: {name}'s frame at {sides[weakest]:.2f}:1 against the form at its weakest point ({weakest})")
    if sides[weakest] < 3.0:
        failures.append(f"{name}'s frame is {sides[weakest]:.2f}:1 against the form at a point of its {weakest} side, "
                        "under 3:1")
for failure in failures:
    print(f"FAIL ({look}): {failure}", file=sys.stderr)
sys.exit(1 if failures else 0)
