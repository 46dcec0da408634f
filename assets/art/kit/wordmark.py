"""The game's logo."""
from candy import GOLD, sticker
from primitives import WHITE, group, lettering, mirrored, place
from svg import HUES, Picture
from tokens import COLUMN_HUES, PLUM, ball, flower, leaf, plum, sparkles, sprig


def title(p):
    paint = p.linear((0, WHITE), (0.45, GOLD.light), (0.75, GOLD.mid), (1, "#FF9F1F"),
                     y1=-60, y2=54, gradientUnits="userSpaceOnUse")
    return (place(0, 7, lettering("Plumvale", 132, PLUM.outline, PLUM.outline, 0.125))
            + lettering("Plumvale", 132, PLUM.mid, PLUM.dark, 0.1)
            + place(0, -1, lettering("Plumvale", 132, PLUM.outline, PLUM.mid, 0.075))
            + place(0, 4, lettering("Plumvale", 132, "#B85A0A")) + lettering("Plumvale", 132, paint))


def crest(p):
    leaves = "".join(place(x, 14, leaf(p), turn=turn, scale=1.25) for x, turn in ((-52, -72), (52, 72), (-22, -48), (22, 48)))
    return (leaves + place(0, 0, place(0, -37, leaf(p), turn=68, scale=0.7), plum(p), scale=0.88, turn=8)
            + place(-56, 20, flower(p), scale=0.46) + place(57, 21, flower(p), scale=0.4, turn=25))


def balls(p):
    return "".join(place(76 * offset, -3 * offset * offset, ball(p, HUES[hue], letter), scale=0.8, turn=-5 * offset)
                   for offset, (letter, hue) in enumerate(COLUMN_HUES.items(), -2))


def pictures():
    p = Picture(720, 300)
    logo = group(place(360, 60, crest(p)), place(128, 218, sprig(p), scale=0.8, turn=12),
                 place(592, 218, mirrored(sprig(p)), scale=0.8, turn=-12), place(360, 134, title(p)),
                 place(360, 243, balls(p)), filter=sticker(p, WHITE, 2))
    yield "wordmark", p.add(group(logo, filter=p.shadow(5, 3.5)), sparkles(p, (72, 92, 26), (640, 122, 20))).svg()
