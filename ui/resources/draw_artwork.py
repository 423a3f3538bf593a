#!/usr/bin/env python3
"""Draw the program artwork: laptop.jpg, icon.png, icons/<size>.png and icon.svg.

Run from anywhere; both files are written next to this script.
Output is deterministic (fixed random seed). Needs Pillow.
"""
import os
import random

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
S = 4  # supersampling factor for smooth edges


def sc(points):
    """Scale a list of (x, y) points to the supersampled canvas."""
    return [(x * S, y * S) for x, y in points]


def draw_laptop(path):
    w, h = 144, 110
    img = Image.new("RGB", (w * S, h * S))
    d = ImageDraw.Draw(img)

    # Light background: soft vertical gradient.
    for y in range(h * S):
        t = y / (h * S)
        v = int(246 - 14 * t)
        d.line([(0, y), (w * S, y)], fill=(v, v, v + 2))

    # Soft shadow under the base.
    shadow = Image.new("L", img.size, 0)
    ImageDraw.Draw(shadow).ellipse(sc([(10, 96), (134, 106)]), fill=90)
    shadow = shadow.filter(ImageFilter.GaussianBlur(6 * S))
    img.paste((150, 150, 156), mask=shadow)

    # Base (keyboard deck) drawn in perspective: narrow at the hinge.
    d.polygon(sc([(30, 70), (114, 70), (134, 98), (10, 98)]), fill=(176, 177, 182))
    d.polygon(sc([(10, 98), (134, 98), (133, 101), (11, 101)]), fill=(120, 121, 126))
    # Keys: rows interpolated between the hinge and the front edge.
    for r in range(4):
        t0, t1 = 0.08 + r * 0.16, 0.20 + r * 0.16
        y0, y1 = 70 + 28 * t0, 70 + 28 * t1
        l0, r0 = 30 - 20 * t0, 114 + 20 * t0
        l1, r1 = 30 - 20 * t1, 114 + 20 * t1
        n = 12
        for k in range(n):
            a, b = (k + 0.12) / n, (k + 0.88) / n
            d.polygon(sc([(l0 + (r0 - l0) * a, y0), (l0 + (r0 - l0) * b, y0),
                          (l1 + (r1 - l1) * b, y1), (l1 + (r1 - l1) * a, y1)]),
                      fill=(96, 97, 102))
    # Touchpad.
    d.polygon(sc([(60, 89), (84, 89), (86, 96), (58, 96)]), fill=(158, 159, 164))

    # Lid with a darker bezel and the screen inside.
    d.rounded_rectangle(sc([(28, 6), (116, 71)]), radius=3 * S, fill=(112, 113, 118))
    d.rectangle(sc([(33, 11), (111, 66)]), fill=(226, 232, 240))
    # Gentle diagonal sheen on the screen.
    d.polygon(sc([(33, 11), (62, 11), (40, 66), (33, 66)]), fill=(236, 240, 246))

    # Emblem: a plain shield, blue over yellow.
    cx, top, half = 72, 18, 15
    # Straight sides, then two curved flanks meeting in a point at the bottom.
    right = [(cx + half * (1 - t * t), top + 20 + 21 * t) for t in
             [i / 12 for i in range(13)]]
    left = [(2 * cx - x, y) for x, y in reversed(right)]
    shield = [(cx - half, top), (cx + half, top)] + right + left[1:]
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).polygon(sc(shield), fill=255)
    blue = Image.new("RGB", img.size, (0, 87, 183))
    yellow = Image.new("RGB", img.size, (255, 210, 0))
    split = Image.new("L", img.size, 0)
    ImageDraw.Draw(split).rectangle([0, (top + 20) * S, w * S, h * S], fill=255)
    img.paste(blue, mask=mask)
    img.paste(yellow, mask=Image.composite(mask, split, split))
    d.line(sc(shield + [shield[0]]), fill=(60, 64, 80), width=S)

    img = img.resize((w, h), Image.LANCZOS)

    # Fine, seeded grain so the picture has some surface texture.
    rnd = random.Random(20240)
    px = img.load()
    for y in range(h):
        for x in range(w):
            n = rnd.randint(-GRAIN, GRAIN)
            r, g, b = px[x, y]
            px[x, y] = (max(0, min(255, r + n)), max(0, min(255, g + n)),
                        max(0, min(255, b + n)))

    img.save(path, "JPEG", quality=QUALITY, subsampling="4:2:2",
             progressive=False, optimize=False, dpi=(300, 300))


def draw_icon(path, n=32):
    """The icon at n x n pixels, drawn on a 32-unit grid."""
    unit = n / 32

    def sc(points):
        return [(x * S * unit, y * S * unit) for x, y in points]

    img = Image.new("RGBA", (n * S, n * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Calculator body.
    d.rounded_rectangle(sc([(5, 1.5), (27, 30.5)]), radius=4 * S * unit,
                        fill=(52, 62, 80, 255), outline=(26, 30, 40, 255),
                        width=max(1, round(S * unit)))
    # Display with a small green bar standing for digits.
    d.rounded_rectangle(sc([(8, 4.5), (24, 11)]), radius=S * unit, fill=(200, 230, 205, 255))
    d.rectangle(sc([(14, 6.5), (22, 9)]), fill=(40, 90, 60, 255))
    # 3 x 3 keys, the last column in accent orange.
    for row in range(3):
        for col in range(3):
            x0, y0 = 8 + col * 6, 13.5 + row * 5.5
            colour = (245, 150, 40, 255) if col == 2 else (225, 228, 235, 255)
            d.rounded_rectangle(sc([(x0, y0), (x0 + 4, y0 + 3.8)]), radius=S * unit, fill=colour)
    img = img.resize((n, n), Image.LANCZOS)
    img.save(path, "PNG")


def write_icon_svg(path):
    """The icon as a scalable drawing, the same shapes on its 32-unit grid."""
    def rect(x0, y0, x1, y1, radius, fill, extra=""):
        return (f'  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" rx="{radius:g}" '
                f'fill="rgb({fill[0]},{fill[1]},{fill[2]})"{extra}/>\n')
    shapes = [
        # The body's outline is one unit wide, inside its bounds as the raster drawing has it.
        rect(5.5, 2, 26.5, 30, 3.5, (52, 62, 80), ' stroke="rgb(26,30,40)" stroke-width="1"'),
        rect(8, 4.5, 24, 11, 1, (200, 230, 205)),
        rect(14, 6.5, 22, 9, 0, (40, 90, 60)),
    ]
    for row in range(3):
        for col in range(3):
            x0, y0 = 8 + col * 6, 13.5 + row * 5.5
            colour = (245, 150, 40) if col == 2 else (225, 228, 235)
            shapes.append(rect(x0, y0, x0 + 4, y0 + 3.8, 1, colour))
    with open(path, "w", encoding="ascii", newline="\n") as svg:
        svg.write('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n')
        svg.write("".join(shapes))
        svg.write("</svg>\n")


ICON_SIZES = (16, 22, 24, 48, 64, 128, 256)  # the hicolor sizes beside the 32-px icon.png
QUALITY = 97  # JPEG quality, chosen so the file lands near 11 KB
GRAIN = 8  # amplitude of the seeded grain texture

if __name__ == "__main__":
    draw_laptop(os.path.join(HERE, "laptop.jpg"))
    draw_icon(os.path.join(HERE, "icon.png"))
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        draw_icon(os.path.join(HERE, "icons", f"{size}.png"), size)
    write_icon_svg(os.path.join(HERE, "icon.svg"))
