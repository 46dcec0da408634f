"""The game's logo."""
from candy import GOLD, sticker
from primitives import WHITE, both_sides, box, group, lettering, mirrored, place
from svg import HUES, Picture
from tokens import COLUMN_HUES, PLUM, ball, flower, leaf, plum, sparkles, sprig


def title(p):
    paint = p.linear((0, WHITE), (0.45, GOLD.light), (0.75, GOLD.mid), (1, "#FF9F1F"),
                     y1=-60, y2=54, gradientUnits="userSpaceOnUse")
    layers = ((5, PLUM.outline, 0.13), (0, PLUM.outline, 0.125), (0, PLUM.mid, 0.1), (0, PLUM.dark, 0.045))
    return ("".join(place(0, drop, lettering("Plumvale", 132, colour, colour, edge)) for drop, colour, edge in layers)
            + place(0, 4, lettering("Plumvale", 132, "#B85A0A")) + lettering("Plumvale", 132, paint))


def crest(p):
    leaves = both_sides(place(52, 22, leaf(p), turn=72, scale=1.25), place(22, 18, leaf(p), turn=48, scale=1.25))
    return (leaves + place(0, 0, place(0, -37, leaf(p), turn=68, scale=0.7), plum(p), scale=0.88, turn=8)
            + place(-56, 20, flower(p), scale=0.46) + place(57, 21, flower(p), scale=0.4, turn=25))


def balls(p):
    return "".join(place(76 * offset, -3 * offset * offset, ball(p, HUES[hue], letter), scale=0.8, turn=-5 * offset)
                   for offset, (letter, hue) in enumerate(COLUMN_HUES.items(), -2))


def pictures():
    p = Picture(720, 300)
    backing = box(110, 100, 500, 130, 40, PLUM.outline)
    logo = group(place(360, 54, crest(p)), backing, place(360, 136, title(p)),
                 place(128, 230, sprig(p), scale=0.8, turn=8), place(592, 230, mirrored(sprig(p)), scale=0.8, turn=-8),
                 place(360, 245, balls(p)), filter=sticker(p, WHITE, 2))
    yield "wordmark", p.add(group(logo, filter=p.shadow(5, 3.5)), sparkles(p, (72, 92, 26), (640, 122, 20))).svg()
