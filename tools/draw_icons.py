#!/usr/bin/env python3
"""Draws the program's icons and About picture and writes them into resources/.

tapwell.ico  32x32, 16 colours: a computer mouse with "TW" in red
package.ico  32x32, 16 colours: a software package
tray.ico     16x16, 16 colours: a small computer mouse
about.bmp    110x87, 8 bits per pixel, 256-entry palette: a mouse with click rays

Standard library only. Run it from anywhere; it writes next to the resource script.
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources")

# The 16 colours of the standard Windows palette, in their usual order.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARKRED, DARKGREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)

# A bold 7-row font for the two letters.
GLYPHS = {
    "T": ["######",
          "######",
          "..##..",
          "..##..",
          "..##..",
          "..##..",
          "..##.."],
    "W": ["##...##",
          "##...##",
          "##.#.##",
          "##.#.##",
          "#######",
          ".##.##.",
          ".#...#."],
}


class Canvas:
    """A paletted pixel grid; None is transparent."""

    def __init__(self, width, height, fill=None):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.pixels[y][x]
        return None

    def fill_shape(self, inside, colour):
        """Sets every pixel whose centre lies inside the shape."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def outline(self, shape_colours, colour):
        """Draws colour on the shape's own pixels that touch a pixel outside it."""
        inside = [[self.pixels[y][x] in shape_colours for x in range(self.width)]
                  for y in range(self.height)]
        for y in range(self.height):
            for x in range(self.width):
                if not inside[y][x]:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if not (0 <= nx < self.width and 0 <= ny < self.height) or not inside[ny][nx]:
                        self.pixels[y][x] = colour
                        break

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def text(self, x, y, word, colour, scale=1):
        for letter in word:
            glyph = GLYPHS[letter]
            for row, line in enumerate(glyph):
                for col, ch in enumerate(line):
                    if ch == "#":
                        self.rect(x + col * scale, y + row * scale,
                                  x + col * scale + scale - 1, y + row * scale + scale - 1,
                                  colour)
            x += (len(glyph[0]) + 1) * scale


def polygon(points):
    """Point-in-polygon test for a closed polygon (even-odd rule)."""
    def inside(px, py):
        result = False
        n = len(points)
        for i in range(n):
            x0, y0 = points[i]
            x1, y1 = points[(i + 1) % n]
            if (y0 > py) != (y1 > py):
                if px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    result = not result
        return result
    return inside


def mouse_body(left, top, right, bottom, top_radius, bottom_radius):
    """A mouse seen from above: a rectangle with strongly rounded ends."""
    cx = (left + right) / 2
    half = (right - left) / 2

    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        dx = abs(x - cx) / half
        if y < top + top_radius:
            dy = (top + top_radius - y) / top_radius
            return dx * dx + dy * dy <= 1.0
        if y > bottom - bottom_radius:
            dy = (y - (bottom - bottom_radius)) / bottom_radius
            return dx * dx + dy * dy <= 1.0
        return True
    return inside


def draw_big_mouse():
    c = Canvas(32, 32)
    # Cable, from the top of the mouse up and away to the top right.
    for x, y in [(16, 4), (16, 3), (17, 2), (18, 1), (19, 1), (20, 1), (21, 0), (22, 0),
                 (23, 0), (24, 0)]:
        c.set(x, y, BLACK)
    body = mouse_body(6.0, 5.0, 26.0, 31.0, 8.0, 6.0)
    c.fill_shape(body, WHITE)
    # Shaded right flank for some depth.
    c.fill_shape(lambda x, y: body(x, y) and not body(x + 3, y), SILVER)
    c.outline((WHITE, SILVER), BLACK)
    # The two buttons: a line across and the gap between them.
    for x in range(7, 26):
        if c.get(x, 13) in (WHITE, SILVER):
            c.set(x, 13, BLACK)
    for y in range(6, 13):
        c.set(16, y, BLACK)
    c.set(16, 5, BLACK)
    c.text(9, 17, "TW", RED)
    return c


# Drawn pixel by pixel: at 16x16 every pixel counts. K black, W white, S silver (the
# shaded flank), R red (the pressed left button).
SMALL_MOUSE = [
    "..........KKKK..",
    ".........K......",
    "........K.......",
    ".......K........",
    "....KKKKKKK.....",
    "...KRRRKWWWK....",
    "..KRRRRKWWWSK...",
    "..KRRRRKWWWSK...",
    "..KKKKKKKKKKK...",
    "..KWWWWWWWWSK...",
    "..KWWWWWWWWSK...",
    "..KWWWWWWWWSK...",
    "..KWWWWWWWWSK...",
    "...KWWWWWWSK....",
    "....KWWWWSK.....",
    ".....KKKKK......",
]


def draw_small_mouse():
    colours = {"K": BLACK, "W": WHITE, "S": SILVER, "R": RED}
    c = Canvas(16, 16)
    for y, line in enumerate(SMALL_MOUSE):
        for x, ch in enumerate(line):
            if ch in colours:
                c.set(x, y, colours[ch])
    return c


def draw_package():
    c = Canvas(32, 32)
    top = [(16, 3), (30, 9), (16, 15), (2, 9)]
    left = [(2, 9), (16, 15), (16, 30), (2, 24)]
    right = [(16, 15), (30, 9), (30, 24), (16, 30)]
    c.fill_shape(polygon(left), OLIVE)
    c.fill_shape(polygon(right), GREY)
    c.fill_shape(polygon(top), YELLOW)
    # Outline of the whole box, then its inner edges.
    c.outline((OLIVE, GREY, YELLOW), BLACK)
    for y in range(15, 30):
        c.set(16, y, BLACK)
    for x in range(3, 16):
        c.set(x, int(round(9 + (x - 2) * 6 / 14.0)), BLACK)
    for x in range(16, 30):
        c.set(x, int(round(15 - (x - 16) * 6 / 14.0)), BLACK)
    # Packing tape across the lid.
    for i in range(0, 12):
        x = 9 + i
        y = int(round(6 + i * 6 / 12.0))
        c.set(x, y, SILVER)
        c.set(x + 1, y, WHITE)
    # A diskette on the box's front: the software it carries.
    c.rect(5, 16, 12, 23, NAVY)
    c.rect(7, 16, 10, 18, SILVER)
    c.set(9, 17, NAVY)
    c.rect(6, 20, 11, 23, WHITE)
    c.rect(7, 21, 10, 21, BLUE)
    # Shading stripes on the side face.
    for y in range(17, 26, 4):
        for x in range(19, 28):
            yy = y + int(round(-(x - 19) * 6 / 14.0))
            if c.get(x, yy) == GREY:
                c.set(x, yy, SILVER)
    return c


def write_icon(path, canvas):
    w, h = canvas.width, canvas.height
    xor_stride = ((w * 4 + 31) // 32) * 4
    and_stride = ((w + 31) // 32) * 4
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x in range(w):
            p = canvas.pixels[y][x]
            index = 0 if p is None else p
            if x % 2 == 0:
                row[x // 2] |= index << 4
            else:
                row[x // 2] |= index
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += row
        mask += bits
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 4, 0, len(xor) + len(mask),
                         0, 0, 16, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(directory + entry + image)


# The About picture, drawn in full colour with 4x4 samples per pixel and then reduced to
# a 256-colour palette.
def about_sample(x, y):
    cx, cy, a, b = 64.0, 54.0, 22.0, 31.0
    # Cable: a curve from the mouse's top to the top right corner.
    for i in range(41):
        t = i / 40.0
        px = (1 - t) ** 2 * cx + 2 * (1 - t) * t * (cx + 4) + t * t * 108
        py = (1 - t) ** 2 * (cy - b) + 2 * (1 - t) * t * 2 + t * t * 6
        if (x - px) ** 2 + (y - py) ** 2 <= 2.2:
            return (40, 40, 48)
    nx, ny = (x - cx) / a, (y - cy) / b
    r2 = nx * nx + ny * ny
    if r2 <= 1.0:
        if r2 >= (1 - 2.2 / a) ** 2 and r2 <= 1.0:
            edge = True
        else:
            edge = False
        nz = math.sqrt(max(0.0, 1.0 - r2))
        light = max(0.0, -0.45 * nx - 0.55 * ny + 0.70 * nz)
        shade = 0.55 + 0.45 * light
        base = (250, 250, 252)
        if y < cy - 8 and x < cx - 1.2:
            base = (235, 40, 40)  # the pressed left button
        gap = (abs(x - cx) < 1.0 and y < cy - 8) or abs(y - (cy - 8)) < 0.9
        if edge or gap:
            return (30, 30, 36)
        colour = tuple(int(min(255, c * shade)) for c in base)
        # "TW" in red on the palm.
        tx, ty = int(math.floor((x - 47.0) / 2.0)), int(math.floor((y - 56.0) / 2.0))
        col = tx
        for letter in "TW":
            glyph = GLYPHS[letter]
            if 0 <= ty < 7 and 0 <= col < len(glyph[0]):
                if glyph[ty][col] == "#":
                    return (210, 0, 0)
            col -= len(glyph[0]) + 1
        return colour
    # Click rays around the pressed button.
    ox, oy = cx - 12.0, cy - b + 8.0
    dx, dy = x - ox, y - oy
    dist = math.hypot(dx, dy)
    if 14.0 <= dist <= 30.0:
        angle = math.degrees(math.atan2(-dy, dx)) % 360
        for ray in (100, 130, 160, 190, 220):
            diff = abs((angle - ray + 180) % 360 - 180)
            width = math.radians(diff) * dist
            if width <= 2.6:
                if width >= 1.6 or dist <= 15.0 or dist >= 29.0:
                    return (150, 90, 0)
                return (255, 200, 20)
    # Background: a soft sky, lighter at the top.
    t = y / 87.0
    return (int(214 + 30 * (1 - t)), int(232 + 18 * (1 - t)), 255)


def render_about(width=110, height=87, samples=4):
    image = []
    for y in range(height):
        row = []
        for x in range(width):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = about_sample(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    for k in range(3):
                        total[k] += c[k]
            n = samples * samples
            row.append(tuple(int(round(v / n)) for v in total))
        image.append(row)
    return image


def build_palette(image):
    """The standard 16 colours, then the most frequent colours of the picture."""
    counts = {}
    for row in image:
        for c in row:
            key = (c[0] >> 2, c[1] >> 2, c[2] >> 2)
            counts[key] = counts.get(key, 0) + 1
    palette = list(VGA)
    for key, _ in sorted(counts.items(), key=lambda kv: -kv[1]):
        if len(palette) == 256:
            break
        colour = tuple(v << 2 | v >> 4 for v in key)
        if colour not in palette:
            palette.append(colour)
    while len(palette) < 256:
        palette.append((0, 0, 0))
    return palette


def nearest(palette, colour, cache):
    if colour in cache:
        return cache[colour]
    best, best_d = 0, None
    for i, p in enumerate(palette):
        d = (p[0] - colour[0]) ** 2 + (p[1] - colour[1]) ** 2 + (p[2] - colour[2]) ** 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    cache[colour] = best
    return best


def write_bitmap(path, image):
    height, width = len(image), len(image[0])
    palette = build_palette(image)
    stride = (width + 3) // 4 * 4
    cache = {}
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(stride)
        for x in range(width):
            row[x] = nearest(palette, image[y][x], cache)
        rows += row
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(rows), 2835, 2835,
                       256, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + len(info) + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    with open(path, "wb") as f:
        f.write(header + info + colours + bytes(rows))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    write_icon(os.path.join(out, "tapwell.ico"), draw_big_mouse())
    write_icon(os.path.join(out, "package.ico"), draw_package())
    write_icon(os.path.join(out, "tray.ico"), draw_small_mouse())
    write_bitmap(os.path.join(out, "about.bmp"), render_about())


if __name__ == "__main__":
    main()
