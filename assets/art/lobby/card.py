"""The small bingo card that card selection fans out."""
from svg import CARD_BED, HUES, PAPER, Picture, tag

WIDTH, HEIGHT, CELL, PITCH, INSET = 132, 156, 20, 22.5, 11
COLUMN_HUES = ("red", "orange", "green", "blue", "purple")
DAUBS = ((0, 0), (1, 1), (2, 2), (3, 3), (4, 1), (0, 3), (3, 0))


def cell(column, row, fill):
    return tag("rect", x=INSET + column * PITCH, y=INSET + row * PITCH, width=CELL, height=CELL, rx=4.5, fill=fill)


def letter(column, hue):
    return tag("text", "BINGO"[column], x=INSET + column * PITCH + CELL / 2, y=INSET + 16, text_anchor="middle",
               font_family="Quicksand", font_weight="bold", font_size=17, fill="white", stroke=hue.outline,
               stroke_width=2.5, stroke_linejoin="round", paint_order="stroke")


def card():
    picture, wood, pink = Picture(WIDTH, HEIGHT), HUES["wood"], HUES["pink"]
    picture.add(tag("rect", x=3, y=3, width=WIDTH - 6, height=HEIGHT - 7, rx=13, stroke=wood.outline, stroke_width=2,
                    fill=picture.linear(wood.light, wood.mid)),
                tag("rect", x=8, y=8, width=WIDTH - 16, height=HEIGHT - 17, rx=8, fill=CARD_BED))
    for column, name in enumerate(COLUMN_HUES):
        hue = HUES[name]
        picture.add(cell(column, 0, picture.linear(hue.light, hue.mid, hue.dark)), letter(column, hue),
                    *(cell(column, row, "white" if (column + row) % 2 else PAPER) for row in range(1, 6)))
    for column, row in DAUBS:
        picture.add(tag("circle", cx=INSET + column * PITCH + CELL / 2, cy=INSET + (row + 1) * PITCH + CELL / 2, r=7.5,
                        fill=picture.linear(pink.light, pink.mid), stroke=pink.dark, stroke_width=1.5))
    return picture.svg()


def pictures():
    yield "card", card()
