#!/usr/bin/env python3
"""Draws the game's icon: a rounded accent square holding a 3 x 3 field of rounded
cells, three shaded and one kept, in the light theme's colours. Writes the scalable
resources/icon.svg and, rasterised here with 4 x 4 supersampling, resources/icon.png
(256 x 256), so the picture needs no drawing program. For the installable web app it
also writes packaging/web/icons/: the icon at 192 and 512 pixels, and a maskable one
(the accent to every edge, the field inside the middle circle of 80 % that every
launcher's mask keeps). Run from the repository root."""
import os
import struct
import zlib

SIZE = 256
ACCENT = (0x3E, 0x63, 0xDD)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x2B, 0x2D, 0x42)
GRAY = (0xC9, 0xCE, 0xD6)
# x, y, width, height, radius, colour: the background, then the cells row by row.
SHAPES = [(8, 8, 240, 240, 56, ACCENT)]
CELLS = [[WHITE, BLACK, WHITE], [BLACK, GRAY, WHITE], [WHITE, WHITE, BLACK]]
for row, colours in enumerate(CELLS):
    for column, colour in enumerate(colours):
        SHAPES.append((33 + column * 66, 33 + row * 66, 58, 58, 12, colour))


def inside(shape, x, y):
    sx, sy, w, h, r, _ = shape
    if x < sx or y < sy or x >= sx + w or y >= sy + h:
        return False
    cx = min(max(x, sx + r), sx + w - r)
    cy = min(max(y, sy + r), sy + h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def maskable_shapes():
    # The launcher cuts its own shape out of a full square, so the accent fills it; the
    # field shrinks about the centre until its corners lie inside the kept circle.
    shrink = 0.7
    centre = SIZE / 2
    shapes = [(0, 0, SIZE, SIZE, 0, ACCENT)]
    for x, y, w, h, r, colour in SHAPES[1:]:
        shapes.append((centre + (x - centre) * shrink, centre + (y - centre) * shrink, w * shrink, h * shrink, r * shrink,
                       colour))
    return shapes


def png(size=SIZE, shapes=SHAPES):
    samples = 4
    scale = SIZE / size
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = None
                    for shape in shapes:
                        if inside(shape, x, y):
                            colour = shape[5]
                    if colour:
                        for i in range(3):
                            acc[i] += colour[i]
                        acc[3] += 255
            n = samples * samples
            alpha = acc[3] / n
            pixel = [round(acc[i] / (acc[3] / 255)) if acc[3] else 0 for i in range(3)]
            row += bytes(pixel + [round(alpha)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")


def svg():
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">']
    for x, y, w, h, r, (cr, cg, cb) in SHAPES:
        parts.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="#{cr:02X}{cg:02X}{cb:02X}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


if __name__ == "__main__":
    with open("resources/icon.png", "wb") as f:
        f.write(png())
    with open("resources/icon.svg", "w") as f:
        f.write(svg())
    os.makedirs("packaging/web/icons", exist_ok=True)
    for name, size, shapes in [("icon-192.png", 192, SHAPES), ("icon-512.png", 512, SHAPES),
                               ("icon-maskable-512.png", 512, maskable_shapes())]:
        with open("packaging/web/icons/" + name, "wb") as f:
            f.write(png(size, shapes))
