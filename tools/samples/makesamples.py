#!/usr/bin/env python3
"""Writes the sample models that come beside the program (samples/*.pic).

Each model is laid out here box by box on the work area's 19 columns by 13 rows, with the part
numbers of the catalogue and the shapes of the drawing program's table (tools/partart/shapes.txt),
and written in the model file format: one record per box, boxes 0..246 row by row, each
"back,front,reserved" ended by CR LF.

    python3 tools/samples/makesamples.py [samples folder]
"""

import os
import sys

COLUMNS, ROWS = 19, 13
SHAPES_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "partart", "shapes.txt")


def read_shapes(path):
    """The lines of the table of shapes by name: rows of part numbers, 0 for an empty box."""
    shapes = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            kind, _, rest = line.partition(" ")
            name, colon, parts = rest.partition(":")
            if kind not in ("shape", "assembly") or not colon:
                raise ValueError(f"{path}, line {number}: not a shape")
            shapes[name.strip()] = [[int(n) for n in row.split()] for row in parts.split("/")]
    return shapes


SHAPES = read_shapes(SHAPES_FILE)


def shape_named(name):
    if name not in SHAPES:
        raise ValueError(f"{SHAPES_FILE} has no shape {name!r}")
    return SHAPES[name]


class Model:
    def __init__(self):
        self.boxes = [[0, 0, 0] for _ in range(COLUMNS * ROWS)]

    def put(self, row, column, part):
        """Places a part as the work area does: into the back layer when it is empty, else in front."""
        if not (0 <= row < ROWS and 0 <= column < COLUMNS):
            raise ValueError(f"box {row},{column} is outside the work area")
        if not 1 <= part <= 240:
            raise ValueError(f"{part} is not a part")
        box = self.boxes[row * COLUMNS + column]
        box[0 if box[0] == 0 else 1] = part

    def group(self, row, column, rows):
        """Places an assembly: rows of part numbers in neighbouring boxes, 0 for none."""
        for dr, parts in enumerate(rows):
            for dc, part in enumerate(parts):
                if part:
                    self.put(row + dr, column + dc, part)

    def shape(self, row, column, name):
        """Places a shape of the table with its top-left box at row, column."""
        self.group(row, column, shape_named(name))

    def stretch(self, row, column, length, name, middle=None):
        """Places a straight shape stretched to `length` boxes: its first and last pieces at the
        ends and, between them, its middle piece (or `middle`) repeated; lying or upright as the
        shape is."""
        rows = shape_named(name)
        if len(rows) > 1 and any(len(r) > 1 for r in rows):
            raise ValueError(f"{name} is not a straight shape")
        pieces = rows[0] if len(rows) == 1 else [r[0] for r in rows]
        if middle is None:
            if len(pieces) != 3:
                raise ValueError(f"{name} has no middle piece")
            middle = pieces[1]
        line = [pieces[0]] + [middle] * (length - 2) + [pieces[-1]]
        self.group(row, column, [line] if len(rows) == 1 else [[part] for part in line])

    def fill(self, row, column, height, width, part):
        for r in range(row, row + height):
            for c in range(column, column + width):
                self.put(r, c, part)

    def text(self):
        return b"".join(b"%d,%d,%d\r\n" % tuple(box) for box in self.boxes)


# Kid's Corner: the letters, digits and signs read left to right, top to bottom, while the part
# numbers run down the page's columns.
KIDS = {}
for r, line in enumerate(["abcd", "efgh", "ijkl", "mnop", "qrst", "uvwx", "yz+-", "1234", "5678", "90=/"]):
    for c, ch in enumerate(line):
        KIDS[ch] = 121 + 10 * c + r


def write(model, row, column, text, behind=0):
    """Writes Kid's Corner characters from the box on; a tile number puts a tile behind each."""
    for i, ch in enumerate(text):
        if ch == " ":
            continue
        if behind:
            model.put(row, column + i, behind)
        model.put(row, column + i, KIDS[ch])


def panels():
    """Every shape that spans several boxes, whole, with the notable single parts between them,
    page by page: page 1 in the top rows, page 2 below and to the right of it, page 3 at the bottom
    left and page 6 at the bottom right.

    There is no room for an empty box round every shape, so shapes stand box to box only where
    their pictures leave a wide black margin on the touching sides (thin strips, rods, cables and
    bars next to each other or next to a plate), so that no two shapes seem to join."""
    m = Model()
    # Page 1, Mechanical Parts: the dome, the lying strips and the H-frame down the left edge,
    # the frames along the top, and at the top right the plates and strips that stand side by side.
    m.shape(0, 0, "dome")
    m.shape(1, 0, "long lying strip")
    m.shape(2, 0, "short lying strip")
    m.shape(3, 0, "H frame")
    m.shape(0, 4, "square frame")
    m.shape(0, 7, "diamond frame")
    m.shape(0, 10, "diamond plate")  # a triangle on the inverted triangle
    m.shape(0, 13, "gable on the square plate")
    m.shape(0, 14, "short upright strip")
    m.shape(0, 15, "rectangular plate")
    m.shape(0, 16, "long upright strip")
    m.shape(0, 17, "frame of strips")
    m.shape(3, 17, "narrow plates")
    m.put(2, 2, 26)                           # disc
    m.put(2, 6, 27)                           # wheel
    m.put(2, 9, 23)                           # cross-shaped plate
    # Page 2, Building Materials.
    m.shape(3, 3, "slab")
    m.shape(4, 3, "short red bar")
    m.shape(3, 7, "roof truss")
    m.shape(3, 11, "pyramid plate")
    m.shape(3, 14, "brick diamond")
    m.shape(5, 0, "railing")
    m.shape(5, 4, "tiled roof")
    m.shape(5, 17, "stone arch")
    m.group(6, 7, [[68], [69]])               # pipe with its nozzle
    m.put(5, 8, 52)                           # double window
    m.put(4, 18, 78)                          # thin red bar
    # Page 3, Tube Fittings.
    m.shape(7, 1, "lying tube frame")
    m.shape(7, 5, "diamond with upright stripes")
    m.shape(7, 8, "diamond with lying stripes")
    m.shape(8, 0, "small diamond with upright stripes")
    m.shape(9, 1, "small diamond with lying stripes")
    m.shape(9, 4, "diamond tube frame")
    m.shape(9, 7, "flared cap on the cross")  # the flared cap on the four-way cross,
    m.group(10, 8, [[86, 117]])               # a tee down and a coupling to the right,
    m.shape(11, 7, "joined uprights")         # the two tees that join,
    m.group(12, 7, [[108, 87, 97]])           # the flared end and the elbow into a lying tube
    m.shape(10, 0, "upright tube frame")
    m.stretch(10, 6, 3, "red rod", middle=116)
    m.shape(11, 2, "square tube frame")
    m.put(12, 4, 120)                         # tube end fitting with a red rod
    m.put(12, 5, 107)                         # straight upright tube
    # Page 6, Misc.
    m.shape(5, 10, "brick block")
    m.shape(5, 12, "lying cable")
    m.shape(6, 12, "lying coil")
    m.shape(6, 15, "lattice diamond")
    m.stretch(7, 10, 3, "red bars", middle=208)  # two long red bars
    m.shape(7, 17, "pointed arch")
    m.shape(8, 12, "rails")
    m.shape(8, 13, "upright coil")
    m.shape(8, 14, "upright cable")
    m.shape(9, 10, "tube fittings flange to flange")
    m.shape(9, 17, "double door")
    m.shape(11, 16, "water")
    m.put(8, 15, 239)                         # lever pointing left
    m.put(10, 15, 238)                        # lever pointing right
    m.put(10, 18, 212)                        # flame jet
    m.put(11, 10, 215)                        # flame
    m.put(11, 13, 240)                        # question mark
    m.put(12, 12, 209)                        # ring target
    m.put(12, 14, 224)                        # circuit board
    return m


def house():
    """A brick house with a tiled roof, windows and a door, on a slab, between trees."""
    m = Model()
    # The roof: rows of tiles, each one box narrower at both ends than the row below.
    for row, (left, right) in zip(range(3, 7), [(8, 10), (7, 11), (6, 12), (5, 13)]):
        m.stretch(row, left, right - left + 1, "tiled roof")
    # Walls of brick, with windows and a door in front of them.
    m.fill(7, 5, 4, 9, 71)
    for column in (6, 12):
        m.put(8, column, 73)
        m.put(10, column, 70)
    m.put(8, 9, 52)
    m.shape(10, 8, "double door")
    # The slab it stands on, a railing beside it and the garden.
    m.stretch(11, 4, 11, "slab")
    m.stretch(10, 15, 3, "railing")
    m.fill(12, 0, 1, 19, 179)
    for column in (1, 3):
        m.put(11, column, 176)
    m.put(11, 16, 165)
    m.put(1, 2, 184)   # the sun
    m.put(1, 15, 192)  # balloons
    return m


def machine():
    """A tower crane of strips, plates and frames on a carriage with four wheels."""
    m = Model()
    # The carriage on its wheels.
    m.stretch(10, 2, 10, "long lying strip")
    for column in (3, 5, 8, 10):
        m.put(11, column, 27)
    # The cab: plates either side of a frame, under a dome.
    m.shape(8, 2, "rectangular plate")
    m.shape(8, 3, "frame of strips")
    m.shape(8, 4, "rectangular plate")
    m.shape(7, 2, "dome")
    # The tower stands on the carriage, the jib lies across its top; a gable caps it.
    m.stretch(2, 8, 9, "long upright strip")
    m.stretch(2, 4, 13, "long lying strip")
    m.put(1, 8, 34)
    m.group(2, 4, [[35, 35]])  # the counterweight, bolted over the jib's end
    # A diamond frame braces the tower.
    m.shape(4, 8, "diamond frame")
    # The hook hangs from the jib and holds a frame.
    m.shape(2, 15, "short upright strip")
    m.shape(4, 14, "H frame")
    # Ground.
    m.fill(12, 0, 1, 19, 178)
    return m


def tubes():
    """A scaffold of tubes joined by crosses, with braces, couplings and rods."""
    m = Model()
    for column in (3, 9, 15):
        m.put(1, column, 102)    # flared caps on the top crosses
    for row in (2, 7):
        for column in range(3, 16):
            m.put(row, column, 103 if column in (3, 9, 15) else 97)
    for column in (3, 9, 15):
        for row in (3, 4, 5, 6, 8, 9, 10):
            m.put(row, column, 107)
        m.put(11, column, 108)   # flared ends stand on the ground
    for column in (6, 12):
        m.put(7, column, 117)    # couplings
    m.shape(3, 5, "diamond tube frame")  # braces
    m.shape(3, 11, "diamond with upright stripes")
    m.shape(8, 5, "square tube frame")
    for row in (8, 9, 10):
        m.put(row, 12, 116)      # red rods
    m.fill(12, 0, 1, 19, 189)
    return m


def words():
    """Words and sums from Kid's Corner."""
    m = Model()
    write(m, 1, 5, "gridcraft", behind=168)
    write(m, 3, 2, "1+2=3")
    write(m, 3, 12, "9-4=5")
    write(m, 5, 2, "6/2=3")
    write(m, 5, 12, "3+4=7")
    write(m, 7, 2, "a cat and a dog")
    write(m, 9, 2, "8-5=3", behind=178)
    write(m, 9, 12, "7+1=8", behind=178)
    write(m, 11, 7, "hello", behind=170)
    return m


def garden():
    """A sunny day in the park, from Kid's Fun Shapes."""
    m = Model()
    pond = {(8, 7), (8, 8), (8, 9), (9, 7), (9, 8), (9, 9)}
    m.fill(0, 0, 7, 19, 168)   # the sky
    for row in range(7, 12):   # the grass, round the pond
        for column in range(COLUMNS):
            m.put(row, column, 169 if (row, column) in pond else 179)
    m.fill(12, 0, 1, 19, 178)  # the road
    # In the sky.
    m.put(1, 2, 184)
    m.put(1, 9, 192)
    m.put(1, 16, 186)
    m.put(2, 14, 195)
    m.put(3, 5, 195)
    m.put(4, 11, 196)
    # Trees on the skyline.
    for column in (1, 4, 17):
        m.put(6, column, 176)
    m.put(6, 13, 165)
    # On the pond and round it.
    m.put(8, 8, 166)
    m.put(9, 8, 173)
    m.put(9, 10, 163)
    # On the grass.
    m.put(8, 2, 171)
    m.put(10, 4, 164)
    m.put(8, 12, 185)
    m.put(8, 14, 181)
    m.put(10, 13, 183)
    m.put(10, 15, 172)
    m.put(8, 17, 187)
    m.put(10, 10, 177)
    m.put(10, 1, 174)
    # On the road.
    m.put(12, 4, 191)
    m.put(12, 10, 193)
    m.put(12, 15, 194)
    return m


MODELS = {
    "Panels.pic": panels,
    "House.pic": house,
    "Machine.pic": machine,
    "Tubes.pic": tubes,
    "Words.pic": words,
    "Garden.pic": garden,
}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "samples")
    os.makedirs(folder, exist_ok=True)
    for name, build in MODELS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(build().text())


if __name__ == "__main__":
    main()
