#!/usr/bin/env python3
"""Draws our own button pictures where the icon themes have no standard name
(24 x 24 PNG, clear background, drawn four times larger and averaged down).
Run once from this folder; the pictures are committed with it."""
import math
import struct
import zlib

S = 24
K = 4  # supersampling


def png(path, px):
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in px)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", S, S, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(colour_at):
    """colour_at(x, y) in picture units gives (r, g, b, a) or None."""
    px = []
    for y in range(S):
        row = []
        for x in range(S):
            acc = [0.0, 0.0, 0.0, 0.0]
            for j in range(K):
                for i in range(K):
                    c = colour_at(x + (i + 0.5) / K, y + (j + 0.5) / K)
                    if c:
                        a = c[3] / 255.0
                        for n in range(3):
                            acc[n] += c[n] * a
                        acc[3] += a
            n = K * K
            alpha = acc[3] / n
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(acc[k] / acc[3]) for k in range(3)) + (round(alpha * 255),))
        px.append(row)
    return px


def eye(x, y):
    """An eye: the preview of a file."""
    cx, cy = 12.0, 12.0
    # The almond: two circle arcs meeting at the corners of the eye.
    r = 13.0
    def inside(dy):
        return math.hypot(x - cx, y - (cy + dy)) < r
    almond_out = inside(6.4) and inside(-6.4)
    almond_in = math.hypot(x - cx, y - (cy + 7.6)) < r - 0.4 and math.hypot(x - cx, y - (cy - 7.6)) < r - 0.4
    d = math.hypot(x - cx, y - cy)
    if almond_in:
        if d < 1.6 and x < cx and y < cy:
            return (255, 255, 255, 255)  # the glint
        if d < 2.4:
            return (20, 20, 20, 255)  # pupil
        if d < 4.4:
            return (52, 101, 164, 255)  # iris
        if d < 5.1:
            return (32, 64, 110, 255)
        return (250, 250, 250, 255)
    if almond_out:
        return (46, 52, 54, 255)
    return None


if __name__ == "__main__":
    png("apercu.png", draw(eye))
