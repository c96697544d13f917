#!/usr/bin/env python3
"""Writes the sample models that come beside the program (samples/*.pic).

Each model is laid out here box by box on the work area's 19 columns by 13 rows, with the part
numbers of the catalogue, and written in the model file format: one record per box, boxes 0..246
row by row, each "back,front,reserved" ended by CR LF.

    python3 tools/samples/makesamples.py [samples folder]
"""

import os
import sys

COLUMNS, ROWS = 19, 13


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


def strip(model, row, column, length, left, middle, right):
    """A lying piece of `length` boxes: its left end, middles, right end."""
    model.group(row, column, [[left] + [middle] * (length - 2) + [right]])


def upright(model, row, column, length, top, middle, bottom):
    model.group(row, column, [[top]] + [[middle]] * (length - 2) + [[bottom]])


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
    m.group(0, 0, [[1, 11, 21]])              # dome
    m.group(1, 0, [[2, 12, 22]])              # long lying strip
    m.group(2, 0, [[5, 15]])                  # short lying strip
    m.group(3, 0, [[8, 18]])                  # H-shaped frame
    m.group(0, 4, [[3, 13], [4, 14]])         # square frame
    m.group(0, 7, [[6, 16], [7, 17]])         # diamond frame
    m.group(0, 10, [[9, 19], [10, 20]])       # triangle on the inverted triangle: a diamond plate
    m.group(0, 13, [[34], [35]])              # gable plate on the square plate
    m.group(0, 14, [[24], [25]])              # short upright strip
    m.group(0, 15, [[36], [37]])              # rectangular plate
    m.group(0, 16, [[31], [32], [33]])        # long upright strip
    m.group(0, 17, [[38], [39]])              # frame of strips
    m.group(3, 17, [[30, 40]])                # narrow upright plates
    m.put(2, 2, 26)                           # disc
    m.put(2, 6, 27)                           # wheel
    m.put(2, 9, 23)                           # cross-shaped plate
    # Page 2, Building Materials.
    m.group(3, 3, [[41, 51, 61]])             # slab
    m.group(4, 3, [[79, 80]])                 # short red bar
    m.group(3, 7, [[44, 54, 64], [45, 55, 65]])  # roof truss
    m.group(3, 11, [[47, 57], [48, 58]])      # pyramid plate
    m.group(3, 14, [[49, 59], [50, 60]])      # brick diamond
    m.group(5, 0, [[43, 53, 63]])             # railing
    m.group(5, 4, [[56, 66, 76]])             # tiled roof
    m.group(5, 17, [[67, 77]])                # arch
    m.group(6, 7, [[68], [69]])               # pipe with its nozzle
    m.put(5, 8, 52)                           # double window
    m.put(4, 18, 78)                          # thin red bar
    # Page 3, Tube Fittings.
    m.group(7, 1, [[81, 91, 101]])            # lying tube frame
    m.group(7, 5, [[82, 92], [83, 93]])       # diamond with upright stripes
    m.group(7, 8, [[84, 94], [85, 95]])       # diamond with lying stripes
    m.group(8, 0, [[89], [90]])               # small diamond with upright stripes
    m.group(9, 1, [[88, 98]])                 # small diamond with lying stripes
    m.group(9, 4, [[99, 109], [100, 110]])    # diamond tube frame
    m.group(9, 7, [[102, 0, 0],               # the flared cap on the four-way cross,
                   [103, 86, 117],            # a tee down and a coupling to the right,
                   [96, 106, 0],              # the two tees that join,
                   [108, 87, 97]])            # the flared end and the elbow into a lying tube
    m.group(10, 0, [[111], [112], [113]])     # upright tube frame
    m.group(10, 6, [[118], [116], [119]])     # red rod
    m.group(11, 2, [[104, 114], [105, 115]])  # square tube frame
    m.put(12, 4, 120)                         # tube end fitting with a red rod
    m.put(12, 5, 107)                         # straight upright tube
    # Page 6, Misc.
    m.group(5, 10, [[201], [202]])            # brick block
    m.group(5, 12, [[211, 221, 231]])         # cable
    m.group(6, 12, [[222, 223]])              # lying coil
    m.group(6, 15, [[219, 229], [220, 230]])  # lattice diamond
    m.group(7, 10, [[207, 208, 206]])         # two long red bars
    m.group(7, 17, [[226, 236]])              # arch
    m.group(8, 12, [[203], [204], [205]])     # rails
    m.group(8, 13, [[213], [214]])            # upright coil
    m.group(8, 14, [[232], [233], [234]])     # upright cable
    m.group(9, 10, [[210, 216]])              # tube fittings, flange to flange
    m.group(9, 17, [[225, 235]])              # double door
    m.group(11, 16, [[217, 227, 237], [218, 228, 0]])  # water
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
        strip(m, row, left, right - left + 1, 56, 66, 76)
    # Walls of brick, with windows and a door in front of them.
    m.fill(7, 5, 4, 9, 71)
    for column in (6, 12):
        m.put(8, column, 73)
        m.put(10, column, 70)
    m.put(8, 9, 52)
    m.group(10, 8, [[225, 235]])
    # The slab it stands on, a railing beside it and the garden.
    strip(m, 11, 4, 11, 41, 51, 61)
    strip(m, 10, 15, 3, 43, 53, 63)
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
    strip(m, 10, 2, 10, 2, 12, 22)
    for column in (3, 5, 8, 10):
        m.put(11, column, 27)
    # The cab: plates either side of a frame, under a dome.
    m.group(8, 2, [[36, 38, 36], [37, 39, 37]])
    m.group(7, 2, [[1, 11, 21]])
    # The tower stands on the carriage, the jib lies across its top; a gable caps it.
    upright(m, 2, 8, 9, 31, 32, 33)
    strip(m, 2, 4, 13, 2, 12, 22)
    m.group(1, 8, [[34]])
    m.group(2, 4, [[35, 35]])  # the counterweight, bolted over the jib's end
    # A diamond frame braces the tower.
    m.group(4, 8, [[6, 16], [7, 17]])
    # The hook hangs from the jib and holds a frame.
    m.group(2, 15, [[24], [25]])
    m.group(4, 14, [[8, 18]])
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
    m.group(3, 5, [[99, 109], [100, 110]])   # braces
    m.group(3, 11, [[82, 92], [83, 93]])
    m.group(8, 5, [[104, 114], [105, 115]])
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
