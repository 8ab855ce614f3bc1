#!/usr/bin/env python3
"""Draws the game's pictures into the folder of this script. Run it after changing a drawing, and commit the result.

A shape is a function that tells whether it covers the point (x, y). A drawing is a list of (shape, colour) layers from
back to front, where a colour is (red, green, blue) or a function of the point that gives one.
"""

import math
import struct
from pathlib import Path

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
NIGHT = (20, 40, 84)
BLUE = (44, 86, 156)
AMBER = (255, 190, 60)


def mix(first, second, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


# Shapes


def everywhere(_x, _y):
    return True


def union(*shapes):
    return lambda x, y: any(shape(x, y) for shape in shapes)


def box(left, top, right, bottom, corner=0):
    def covers(x, y):
        beyond_x = max(left + corner - x, x - right + corner, 0)
        beyond_y = max(top + corner - y, y - bottom + corner, 0)
        return math.hypot(beyond_x, beyond_y) <= corner

    return covers


def ring(centre_x, centre_y, diameter, stroke):
    return lambda x, y: 0 <= diameter / 2 - math.hypot(x - centre_x, y - centre_y) <= stroke


def cross(centre_x, centre_y, length, stroke):
    def bar(width, height):
        return box(centre_x - width / 2, centre_y - height / 2, centre_x + width / 2, centre_y + height / 2)

    return union(bar(length, stroke), bar(stroke, length))


def pen(points, stroke):
    """The line through the points, with round ends and corners."""
    xs, ys = zip(*points)
    near = box(min(xs) - stroke, min(ys) - stroke, max(xs) + stroke, max(ys) + stroke)

    def touches(point, start, end):
        along = ((point - start) / (end - start)).real
        return abs(start + (end - start) * min(max(along, 0), 1) - point) <= stroke / 2

    corners = [complex(*point) for point in points]
    segments = [(start, end) for start, end in zip(corners, corners[1:]) if start != end]
    return lambda x, y: near(x, y) and any(touches(complex(x, y), *segment) for segment in segments)


def arc(centre_x, centre_y, radius_x, radius_y, start, end):
    """Points for the pen. Angles are in degrees, clockwise from three o'clock."""
    angles = (math.radians(start + (end - start) * step / 16) for step in range(17))
    return [(centre_x + radius_x * math.cos(angle), centre_y + radius_y * math.sin(angle)) for angle in angles]


# Lettering: each letter is its width and its pen strokes, 30 units high.

LETTERS = {
    "З": (19, [arc(9, 7, 8.5, 7, -160, 90) + [(7, 14)], arc(9, 22, 9.5, 8, -90, 160)]),
    "У": (22, [[(0, 0), (12, 20)], [(22, 0)] + arc(4.5, 24, 6, 6, 25, 105)]),
    "Л": (24, [[(0, 30), (12, 0), (24, 30)]]),
    "Ь": (18, [[(0, 0), (0, 30)] + arc(9, 21, 9, 9, 90, -90) + [(0, 12)]]),
    "В": (19, [[(0, 14), (0, 0)] + arc(9, 7, 7, 7, -90, 90), [(0, 14), (0, 30)] + arc(10, 22, 8, 8, 90, -90) + [(0, 14)]]),
    "А": (24, [[(0, 30), (12, 0), (24, 30)], [(4, 21), (20, 21)]]),
    "Р": (16, [[(0, 30), (0, 0)] + arc(9, 9, 9, 9, -90, 90) + [(0, 18)]]),
}


def lettering(text, left, top, scale):
    strokes = []
    for letter in text:
        width, paths = LETTERS[letter]
        strokes += [pen([(left + x * scale, top + y * scale) for x, y in path], 4.6 * scale) for path in paths]
        left += (width + 10) * scale
    return union(*strokes)


# Pixels and files


def render(layers, size, shown_at=None, samples=4):
    """Gives rows of colours, with None where nothing is drawn.

    A picture that its window stretches is drawn in the coordinates in which it is seen, so that its rings come out
    round there.
    """
    width, height = size
    step_x, step_y = (shown / own for shown, own in zip(shown_at or size, size))
    offsets = [(i + 0.5) / samples for i in range(samples)]

    def colour_at(x, y):
        colour = next((colour for shape, colour in reversed(layers) if shape(x, y)), None)
        return colour(x, y) if callable(colour) else colour

    def pixel(column, row):
        colours = [colour_at((column + dx) * step_x, (row + dy) * step_y) for dx in offsets for dy in offsets]
        drawn = [colour for colour in colours if colour]
        if 2 * len(drawn) < len(colours):
            return None
        return tuple(round(sum(channel) / len(drawn)) for channel in zip(*drawn))

    return [[pixel(column, row) for column in range(width)] for row in range(height)]


def bitmap_header(width, height, depth, pixels):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, len(pixels), 0, 0, 0, 0)


def pack_rows(rows):
    """Both file formats store rows from the bottom up, each padded to four bytes."""
    return b"".join(row + bytes(-len(row) % 4) for row in reversed(rows))


def pack_bits(values, depth):
    return int("".join(f"{value:0{depth}b}" for value in values), 2).to_bytes(len(values) * depth // 8, "big")


def bmp(rows):
    """A 24-bit bitmap."""
    pixels = pack_rows([b"".join(bytes(colour[::-1]) for colour in row) for row in rows])
    file_header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    return file_header + bitmap_header(len(rows[0]), len(rows), 24, pixels) + pixels


# Black is what a transparent pixel must hold; the steps between our colours smooth the edges.
PALETTE = [BLACK, NIGHT, BLUE, mix(NIGHT, BLUE, 0.5)] + [
    mix(NIGHT, colour, step / 6) for colour in (AMBER, WHITE) for step in range(1, 7)
]


def ico(rows):
    """A 32 x 32 icon of 16 colours."""

    def nearest(colour):
        return min(range(len(PALETTE)), key=lambda index: math.dist(PALETTE[index], colour or BLACK))

    pixels = pack_rows([pack_bits([nearest(colour) for colour in row], 4) for row in rows])
    pixels += pack_rows([pack_bits([colour is None for colour in row], 1) for row in rows])
    palette = b"".join(bytes(colour[::-1]) + b"\0" for colour in PALETTE)
    image = bitmap_header(32, 2 * 32, 4, pixels) + palette + pixels
    return struct.pack("<3H4B2H2I", 0, 1, 1, 32, 32, 16, 0, 1, 4, len(image), 22) + image


# The pictures


def cell(width, *marks):
    return bmp(render([(everywhere, WHITE)] + [(mark, BLACK) for mark in marks], (width, 140)))


def icon():
    layers = [
        (box(0, 0, 32, 32, 5), NIGHT),
        (cross(16, 16, 28, 2), BLUE),
        (union(ring(8, 8, 11, 2.5), ring(24, 24, 11, 2.5)), AMBER),
        (union(cross(24, 8, 10, 2), cross(8, 24, 10, 2)), WHITE),
    ]
    return ico(render(layers, (32, 32)))


def logo():
    row = 77 / 32  # the height of one pixel as it is seen; its width is 4
    layers = [
        (everywhere, BLUE),
        (box(4, 2 * row, 124, 30 * row), NIGHT),
        (ring(38, 16 * row, 52, 11), AMBER),
        (union(box(72, 14 * row, 116, 18 * row), box(88, 7 * row, 100, 25 * row)), WHITE),
    ]
    return ico(render(layers, (32, 32), shown_at=(128, 77)))


def banner():
    def centre(number):
        return 25 + 22 * ((number - 1) % 3), 18.5 + 22 * ((number - 1) // 3)

    grid = [pen([(x, 9), (x, 72)], 1.5) for x in (36, 58)] + [pen([(15.5, y), (78.5, y)], 1.5) for y in (29.5, 51.5)]
    layers = [
        (everywhere, lambda x, y: mix(NIGHT, BLUE, (x + y) / 528)),
        (union(*grid), mix(BLUE, WHITE, 0.25)),
        (union(*(ring(*centre(number), 16, 3) for number in (3, 5, 7))), AMBER),
        (union(*(cross(*centre(number), 15, 3) for number in (1, 2, 6))), WHITE),
        (lettering("ЗУЛЬВАРА", 110, 17, 1.3), WHITE),
        (pen([(109, 68), (418, 68)], 2.5), AMBER),
    ]
    return bmp(render(layers, (551, 154), shown_at=(447, 81), samples=3))


def main():
    pictures = {
        "blank.bmp": cell(141),
        "ring.bmp": cell(140, ring(70, 70, 122, 14)),
        # The bars lie on whole pixels, half a pixel off the centre where an odd size meets an even one.
        "cross.bmp": cell(141, box(8, 62, 132, 77), box(63, 8, 78, 132)),
        "icon.ico": icon(),
        "logo.ico": logo(),
        "banner.bmp": banner(),
    }
    for name, data in pictures.items():
        Path(__file__).with_name(name).write_bytes(data)


if __name__ == "__main__":
    main()
