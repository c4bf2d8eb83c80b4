#!/usr/bin/env python3
"""Draws the program's stamp pictures (24-bit BMP, white background): the drops and
airbrush sprays at 32 x 32 and the eraser point at 16 x 16. Run once from this
folder; the pictures are committed with the script."""
import math
import random
import struct

WHITE, INK = (255, 255, 255), (0, 0, 0)


def bmp(name, px):
    h, w = len(px), len(px[0])
    stride = (w * 3 + 3) // 4 * 4
    data = b''
    for row in reversed(px):
        line = b''.join(bytes((b, g, r)) for (r, g, b) in row)
        data += line + b'\0' * (stride - len(line))
    head = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(name + '.bmp', 'wb') as f:
        f.write(head + info + data)


def blank(size):
    return [[WHITE] * size for _ in range(size)]


def drop(shape):
    px = blank(32)
    for y in range(32):
        for x in range(32):
            if shape(x - 15.5, y - 15.5):
                px[y][x] = INK
    return px


def tear(dx, dy, size):
    # A drop whose point looks along (dx, dy).
    def inside(x, y):
        a = math.atan2(y - dy * 4, x - dx * 4)
        r = math.hypot(x - dx * 4, y - dy * 4)
        lim = size * (0.55 + 0.45 * max(0.0, -math.cos(a - math.atan2(dy, dx))))
        return r < lim
    return inside


shapes = {
    'GOUTE_G': lambda x, y: math.hypot(x, y * 0.8) < 13,
    'GOUTE_P': lambda x, y: math.hypot(x, y * 0.8) < 6,
    'GOUTE_CAR': lambda x, y: abs(x) < 9 and abs(y) < 9,
    'GOUTE_LD': tear(1, 0, 11),
    'GOUTE_LG': tear(-1, 0, 11),
    'GOUTE_DD': tear(1, 1, 11),
    'GOUTE_DG': tear(-1, 1, 11),
    'GOUTE_MO': lambda x, y: (math.hypot(x + 6, y) < 6 or math.hypot(x - 6, y) < 6
                              or math.hypot(x, y + 6) < 6),
    'GOUTE_CR': lambda x, y: abs(x) < 3 or abs(y) < 3,
}
for name, shape in shapes.items():
    bmp(name, drop(shape))

for n in range(1, 11):
    rnd = random.Random(n)
    px = blank(32)
    radius = 4 + n * 1.1
    for _ in range(40 + n * 18):
        a, r = rnd.uniform(0, 2 * math.pi), radius * math.sqrt(rnd.random())
        x, y = int(15.5 + r * math.cos(a)), int(15.5 + r * math.sin(a))
        if 0 <= x < 32 and 0 <= y < 32:
            px[y][x] = INK
    bmp('AERO%d' % n, px)

point = blank(16)
for y in range(16):
    for x in range(16):
        if math.hypot(x - 7.5, y - 7.5) < 5:
            point[y][x] = INK
bmp('POINTC', point)
