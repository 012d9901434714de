"""What the browser tests share: reading Chromium's PNG screenshots, and finding where a
sliding object has come to rest before tapping it.

    from pagetools import decode_png, png_size, at_rest, parse_dump
"""
import re
import struct
import time
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def decode_png(data):
    """The pixels of an 8-bit RGB or RGBA PNG (as Chromium writes them) as rows of (r, g, b).
    Anything else is a ValueError naming what it is."""
    if data[:8] != SIGNATURE:
        raise ValueError("the screenshot is not a PNG")
    pos, idat = 8, b""
    width = height = channels = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unexpected PNG format (depth %d, colour type %d, interlace %d)" %
                                 (depth, colour, interlace))
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if not channels:
        raise ValueError("the PNG has no header")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return rows


def png_size(path):
    """(width, height) of the PNG file, or None when it is no PNG."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != SIGNATURE:
        return None
    return struct.unpack(">II", head[16:24])


def at_rest(wait, what, lookup, pause=0.2):
    """The rectangle lookup() gives once two looks `pause` seconds apart agree. A sheet or
    window slides in: a tap at the first place it is seen lands where it was on a slow
    machine. wait(what, test) is the page's own deadline loop."""
    last = [None]

    def settled():
        found = lookup()
        if found is not None and found == last[0]:
            return found
        last[0] = found
        time.sleep(pause)
        return None

    return wait(what + " at rest", settled)


LINE = re.compile(r'^( *)(\S+)( \[inactive\])?(?: \(([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+)\))?(?: "(.*))?$')


def parse_dump(text):
    """Every object of the game's dump (Module._QuendaDump, as the desktop's `dump`), in
    order: (names from the root, active with all its parents, (x, y, w, h) or None, text or
    None). A label's text may run over several lines; they belong to its object."""
    found, stack = [], []
    lines = text.split("\n")
    i = 0
    while i < len(lines):
        m = LINE.match(lines[i])
        i += 1
        if not m:
            continue
        label = m.group(8)
        if label is not None:
            # Up to the closing quote, which ends the line (a quote inside stays).
            while not label.endswith('"') and i < len(lines):
                label += "\n" + lines[i]
                i += 1
            label = label[:-1] if label.endswith('"') else label
        depth = len(m.group(1)) // 2
        del stack[depth:]
        stack.append((m.group(2), m.group(3) is None))
        rect = tuple(float(m.group(k)) for k in range(4, 8)) if m.group(4) else None
        found.append(([name for name, _ in stack], all(active for _, active in stack), rect, label))
    return found
