#!/usr/bin/env python3
"""Draws the 16 x 16 file-type icons of the owner-drawn lists (PNG, clear
background). Run once from this folder; the pictures are committed with it."""
import struct
import zlib

S = 16
CLEAR = (0, 0, 0, 0)


def rgb(h):
    return ((h >> 16) & 255, (h >> 8) & 255, h & 255, 255)


INK = rgb(0x303030)
PAPER = rgb(0xFFFFFF)
FOLD = rgb(0xC8C8C8)


class Icon:
    def __init__(self):
        self.px = [[CLEAR] * S for _ in range(S)]

    def set(self, x, y, c):
        if 0 <= x < S and 0 <= y < S:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, fill, edge=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                border = x in (x0, x1) or y in (y0, y1)
                self.set(x, y, edge if (edge and border) else fill)

    def hline(self, x0, x1, y, c):
        for x in range(x0, x1 + 1):
            self.set(x, y, c)

    def page(self, fill=PAPER):
        """A sheet with a folded corner."""
        self.rect(2, 0, 13, 15, fill, INK)
        for i in range(4):
            for j in range(4 - i):
                self.set(13 - j, i, CLEAR)
        for i in range(4):
            self.set(10 + i, i, INK)
            self.set(10, i, INK)
            self.set(10 + i, 3, INK)
        for i in range(1, 3):
            for j in range(1, i + 1):
                self.set(10 + j, i, FOLD)

    def lines(self, colour, rows=(6, 8, 10, 12), x0=4, x1=11):
        for y in rows:
            self.hline(x0, x1, y, colour)

    def badge(self, colour, y0=9, y1=14):
        self.rect(1, y0, 14, y1, colour, colour)

    def folder(self, body, tab, open_=False):
        self.rect(1, 2, 6, 4, tab, INK)
        self.rect(1, 4, 14, 13, body, INK)
        if open_:
            self.rect(3, 7, 15, 13, tab, INK)

    def save(self, name):
        raw = b"".join(b"\x00" + b"".join(bytes(c) for c in row) for row in self.px)
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", S, S, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(name, "wb") as f:
            f.write(png)


def letters(icon, text, colour, y=10):
    """3 x 4 capitals on a badge."""
    glyphs = {
        'P': ["##.", "#.#", "##.", "#.."], 'D': ["##.", "#.#", "#.#", "##."],
        'F': ["###", "#..", "##.", "#.."], 'S': [".##", "#..", "..#", "##."],
        'W': ["#.#", "#.#", "###", "#.#"], 'X': ["#.#", ".#.", ".#.", "#.#"],
        'T': ["###", ".#.", ".#.", ".#."], 'E': ["###", "##.", "#..", "###"],
    }
    x = 8 - (len(text) * 4 - 1) // 2
    for ch in text:
        for r, line in enumerate(glyphs[ch]):
            for c, m in enumerate(line):
                if m == '#':
                    icon.set(x + c, y + r, colour)
        x += 4


def make():
    icons = []

    i = Icon(); i.folder(rgb(0x4A7BD0), rgb(0x7FA7E8), open_=True); icons.append(i)      # 0 open blue folder
    i = Icon()                                                                            # 1 film strip
    i.rect(1, 1, 14, 14, rgb(0x202020), INK)
    for y in (2, 5, 8, 11):
        i.rect(2, y, 3, y + 1, PAPER); i.rect(12, y, 13, y + 1, PAPER)
    i.rect(5, 3, 10, 6, rgb(0x6FB0E0)); i.rect(5, 9, 10, 12, rgb(0xE0A040)); icons.append(i)
    i = Icon(); i.page(); i.lines(rgb(0x2B5797), rows=(5, 7, 9, 11, 13)); icons.append(i)  # 2 word document
    i = Icon(); i.page(); icons.append(i)                                                 # 3 blank page
    i = Icon(); i.page(); icons.append(i)                                                 # 4 blank page
    i = Icon(); i.page()                                                                  # 5 spreadsheet
    for y in range(5, 14, 2):
        i.hline(4, 11, y, rgb(0x1E7145))
    for x in (4, 7, 11):
        for y in range(5, 14):
            i.set(x, y, rgb(0x1E7145))
    icons.append(i)
    for n in (6, 7):                                                                      # 6, 7 archive volumes
        i = Icon()
        for k, c in enumerate((0xB03060, 0x3060B0, 0x30A060)):
            i.rect(1 + k * 2, 1 + k * 4, 12 + k * 2, 5 + k * 4, rgb(c), INK)
            i.hline(5 + k * 2, 8 + k * 2, 3 + k * 4, rgb(0xF0D060))
        icons.append(i)
    i = Icon()                                                                            # 8 installation box
    i.rect(1, 5, 14, 14, rgb(0xC89650), INK); i.rect(1, 2, 14, 5, rgb(0xE0B878), INK)
    i.rect(6, 2, 9, 14, rgb(0x8060C0)); icons.append(i)
    i = Icon()                                                                            # 9 landscape picture
    i.rect(0, 1, 15, 14, rgb(0x9FD0FF), INK)
    for x in range(1, 15):
        h = 4 + abs(7 - x) // 2
        for y in range(14 - h, 14):
            i.set(x, y, rgb(0x3C9A3C))
    i.rect(10, 3, 12, 5, rgb(0xFFD020)); icons.append(i)
    i = Icon(); i.page(); i.lines(INK, rows=(5, 7, 9, 11, 13), x1=10); icons.append(i)   # 10 text page
    i = Icon(); i.page(); i.badge(rgb(0xC81E1E)); letters(i, "PDF", PAPER); icons.append(i)  # 11 PDF
    i = Icon(); i.page()                                                                  # 12 settings page
    for (x, y) in [(7, 6), (8, 6), (6, 7), (9, 7), (6, 8), (9, 8), (7, 9), (8, 9),
                   (7, 5), (8, 10), (5, 8), (10, 7)]:
        i.set(x, y, rgb(0x606060))
    i.lines(rgb(0x909090), rows=(12,)); icons.append(i)
    i = Icon(); i.page(); i.rect(4, 5, 11, 11, rgb(0xD24726), rgb(0xD24726))               # 13 presentation
    i.rect(5, 6, 8, 8, PAPER); icons.append(i)
    i = Icon()                                                                            # 14 web page
    for y in range(S):
        for x in range(S):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if d <= 56:
                i.set(x, y, rgb(0x2E8BD8) if d < 44 else INK)
    for y in range(2, 14):
        i.set(7, y, rgb(0xB0E0FF))
    for x in range(1, 15):
        i.set(x, 7, rgb(0xB0E0FF))
    i.hline(3, 12, 4, rgb(0xB0E0FF)); i.hline(3, 12, 11, rgb(0xB0E0FF)); icons.append(i)
    i = Icon(); i.rect(0, 3, 15, 13, rgb(0xFFF4D0), INK)                                  # 15 envelope
    for k in range(8):
        i.set(k, 3 + k // 1 if k < 6 else 9, INK); i.set(15 - k, 3 + k // 1 if k < 6 else 9, INK)
    icons.append(i)
    i = Icon()                                                                            # 16 layered picture
    i.rect(4, 0, 15, 11, rgb(0x9090D0), INK); i.rect(2, 2, 13, 13, rgb(0x6070C0), INK)
    i.rect(0, 4, 11, 15, rgb(0x31A8FF), INK); letters(i, "PS"[:1], PAPER, y=8); icons.append(i)
    i = Icon()                                                                            # 17 mail store
    i.rect(1, 6, 14, 15, rgb(0x707070), INK); i.rect(3, 1, 12, 9, rgb(0xFFF4D0), INK)
    i.hline(4, 11, 4, INK); i.hline(4, 11, 6, INK); icons.append(i)
    i = Icon(); i.folder(rgb(0xE8C040), rgb(0xF4DC80)); icons.append(i)                   # 18 yellow folder
    i = Icon(); i.folder(rgb(0x3B6CC4), rgb(0x6F98E0)); icons.append(i)                   # 19 closed blue folder
    i = Icon()                                                                            # 20 paper clip
    clip = [(5, 2), (6, 1), (7, 1), (8, 1), (9, 2), (9, 3), (9, 4), (9, 5), (9, 6), (9, 7), (9, 8),
            (9, 9), (9, 10), (9, 11), (8, 12), (7, 12), (6, 11), (6, 10), (6, 9), (6, 8), (6, 7),
            (6, 6), (6, 5), (5, 3), (5, 4), (5, 5), (5, 6), (5, 7), (5, 8), (5, 9), (5, 10), (5, 11),
            (5, 12), (6, 13), (7, 14), (8, 14), (9, 13), (10, 12)]
    for (x, y) in clip:
        i.set(x, y, rgb(0x505870))
    icons.append(i)

    assert len(icons) == 21
    entries = []
    for n, icon in enumerate(icons):
        name = "fichier%02d.png" % n
        icon.save(name)
        entries.append('  <file alias="%s">icons/%s</file>' % (name, name))
    with open("../icons.qrc", "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/icons">\n')
        f.write("\n".join(entries) + "\n</qresource>\n</RCC>\n")


if __name__ == "__main__":
    make()
