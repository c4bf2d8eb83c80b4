#!/usr/bin/env python3
"""Draws the program's cursor pictures (32 x 32 PNG, transparent) and their hot
spots. Run once from this folder; the pictures are committed with the script."""
import math
import struct
import zlib

SIZE = 32
BLACK, WHITE, CLEAR = (0, 0, 0, 255), (255, 255, 255, 255), (0, 0, 0, 0)

# A 3 x 5 font for the marks that tell the cursors apart.
GLYPHS = {
    '0': ["###", "#.#", "#.#", "#.#", "###"], '1': [".#.", "##.", ".#.", ".#.", "###"],
    '2': ["###", "..#", "###", "#..", "###"], '3': ["###", "..#", ".##", "..#", "###"],
    '4': ["#.#", "#.#", "###", "..#", "..#"], '5': ["###", "#..", "###", "..#", "###"],
    '6': ["###", "#..", "###", "#.#", "###"], '7': ["###", "..#", ".#.", ".#.", ".#."],
    '8': ["###", "#.#", "###", "#.#", "###"], '9': ["###", "#.#", "###", "..#", "###"],
    'A': [".#.", "#.#", "###", "#.#", "#.#"], 'C': ["###", "#..", "#..", "#..", "###"],
    'D': ["##.", "#.#", "#.#", "#.#", "##."], 'G': ["###", "#..", "#.#", "#.#", "###"],
    'L': ["#..", "#..", "#..", "#..", "###"], 'M': ["#.#", "###", "###", "#.#", "#.#"],
    'O': ["###", "#.#", "#.#", "#.#", "###"], 'P': ["###", "#.#", "###", "#..", "#.."],
    'R': ["##.", "#.#", "##.", "#.#", "#.#"],
}


class Picture:
    def __init__(self):
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def set(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def outlined(self, points):
        """White pixels with a black rim, so the cursor shows on any background."""
        pts = set(points)
        for (x, y) in pts:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if (x + dx, y + dy) not in pts:
                        self.set(x + dx, y + dy, BLACK)
        for (x, y) in pts:
            self.set(x, y, WHITE)

    def text(self, s, x, y):
        pts = []
        for i, ch in enumerate(s):
            for row, line in enumerate(GLYPHS[ch]):
                for col, mark in enumerate(line):
                    if mark == '#':
                        pts.append((x + i * 4 + col, y + row))
        self.outlined(pts)

    def png(self):
        raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *c) for c in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', SIZE, SIZE, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def crosshair(k):
    """Drawing tools: a cross on the hot spot, the tool number in a corner."""
    p = Picture()
    pts = [(16, y) for y in range(6, 27) if abs(y - 16) > 1] + [(x, 16) for x in range(6, 27) if abs(x - 16) > 1]
    p.outlined(pts)
    p.text(str(k), 20, 22)
    return p, (16, 16)


def airbrush(k):
    """Spray tools: a dotted ring whose size grows with the number."""
    p = Picture()
    r = 3 + k
    pts = []
    for i in range(0, 360, 30):
        a = math.radians(i)
        pts.append((16 + round(r * math.cos(a)), 16 + round(r * math.sin(a))))
    pts += [(16, 16)]
    p.outlined(pts)
    return p, (16, 16)


def drop(mark):
    """Colour drops: a drop hanging from its mark, its tip the hot spot."""
    p = Picture()
    pts = []
    for y in range(20):
        # Round at the top, narrowing to the tip at the bottom.
        half = max(0, 4 - y // 2) if y < 8 else (19 - y) // 3
        half = min(half, 4)
        if y < 8:
            half = [2, 3, 4, 4, 4, 4, 4, 3][y]
        for x in range(6 - half, 7 + half):
            pts.append((x, 8 + y))
    p.outlined(pts)
    p.text(mark, 14, 2)
    return p, (6, 27)


def main():
    spots = []
    pictures = {}
    for k in range(1, 23):
        pictures['CURSEUR%d' % k] = crosshair(k)
    for k in range(1, 11):
        pictures['AER%d' % k] = airbrush(k)
    for name in ['G', 'P', 'CAR', 'LD', 'LG', 'DD', 'DG', 'CR', 'MO']:
        pictures['GOUT_' + name] = drop(name)
    for name, (pic, (hx, hy)) in sorted(pictures.items()):
        with open(name + '.png', 'wb') as f:
            f.write(pic.png())
        spots.append('%s %d %d' % (name, hx, hy))
    with open('hotspots.txt', 'w') as f:
        f.write('\n'.join(spots) + '\n')
    with open('../cursors.qrc', 'w') as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/cursors">\n')
        for name in sorted(pictures):
            f.write('  <file alias="%s.png">cursors/%s.png</file>\n' % (name, name))
        f.write('  <file alias="hotspots.txt">cursors/hotspots.txt</file>\n')
        f.write('</qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
