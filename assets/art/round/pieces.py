"""What a round is played with: balls, cells and the power-up meter."""
from candy import GOLD, SILVER, edges, face, gloss, hollow, knob, puffy, sides, slab, sliced
from primitives import WHITE, box, disc, emblem, place, star_outline
from svg import HUES, Hue, mix
from tokens import COLUMN_HUES, ball

BRONZE = Hue("#FFC493", "#E07B39", "#A8481A", "#5E260C")

# The top and bottom of the face, the lip, and the inner rim.
CELLS = {
    "cell": ("#FFF3D6", "#FFE9BC", "#DCB97C", WHITE),
    "cell_alt": ("#FFFFFF", "#FFF6E0", "#DCC79C", WHITE),
    "cell_loot": ("#E6F6FF", "#C2E6FF", "#8DBDE0", WHITE),
    "cell_hint": ("#E9FFC4", "#B9F07A", "#4DB31A", "#62C81E"),
    "cell_win": ("#FFF3A0", "#FFC93A", "#DB8E14", "#FFFBD8"),
}


def cell(p, w, h, top, bottom, lip, rim):
    return (box(0, 0, w, h, 14, lip) + box(1, 1, w - 2, h - 5, 13, p.linear(top, bottom))
            + box(2.5, 2.5, w - 5, h - 8, 12, "none", rim, 2, opacity=0.7))


def rail(p, w, h):
    return slab(p, w, h, h / 2, HUES["wood"]) + place(10, 7, hollow(p, w - 20, h - 16, h))


def charge_on(p, w, h):
    return (box(1, 1, w - 2, h - 2, h, face(p, GOLD), HUES["purple"].outline, 2)
            + box(10, 4, w - 20, h * 0.34, h, gloss(p, 0.75, 0.15)))


def charge_off(p, w, h):
    return hollow(p, w, h, h, "#1F0B40", "#391470")


def win_star(p):
    return place(0, 4, puffy(p, star_outline(45, 27), HUES["red"]))


def rank(p, hue):
    return knob(p, hue) + disc(0, -2, 34, "none", mix(hue.dark, hue.mid, 0.3), 3, opacity=0.7)


def pictures():
    for hue in COLUMN_HUES.values():
        yield f"ball_{hue}", emblem(106, ball, HUES[hue], shadow=False)
    for name, colours in CELLS.items():
        yield name, sliced(86, 80, edges(16), cell, *colours)
    for position, hue in enumerate((GOLD, SILVER._replace(mid="#B4B8D6", dark="#7F84AD"), BRONZE), 1):
        yield f"rank_{position}", emblem(48, rank, hue)
    yield "rail", sliced(140, 94, sides(54), rail, shadow=8)
    yield "charge_on", sliced(62, 38, sides(22), charge_on)
    yield "charge_off", sliced(62, 38, sides(22), charge_off)
    yield "win_star", emblem(80, win_star, shadow=False)
