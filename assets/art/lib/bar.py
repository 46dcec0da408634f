"""The cocktail bar's motifs, which both its scene and its event content draw: the strawberry that is poured,
the check mark of a full cocktail and the party's gift."""
from candy import dome, face, gloss, shine
from primitives import WHITE, around, disc, line, oval, path, place
from prizes import gift_base, gift_lid
from svg import HUES


def strawberry(p):
    """A strawberry: one unit poured into a cocktail."""
    red, green = HUES["red"], HUES["green"]
    berry = "M0 46C-26 32-44 6-40-16C-36-34-16-38 0-30C16-38 36-34 40-16C44 6 26 32 0 46Z"
    seeds = "".join(oval(x, y, 2.2, 3.4, "#FFE38A") for x, y in ((-20, -10), (0, -14), (20, -10), (-12, 8),
                                                                   (12, 8), (0, 24), (-26, -22), (26, -22)))
    leaves = around(5, path("M0 0C-8-6-6-18 0-24C6-18 8-6 0 0Z", face(p, green), green.outline, 2), start=0)
    return place(0, 4, path(berry, dome(p, red), red.outline, 3), seeds, place(0, -30, leaves),
                 shine("M-28-14C-26-24-18-28-10-28", 4))


def check_mark(p):
    green = HUES["green"]
    return (disc(0, 0, 46, face(p, green), green.outline, 4) + oval(0, -20, 30, 16, gloss(p))
            + line("M-22 0L-6 18L24-16", green.outline, 16) + line("M-22 0L-6 18L24-16", WHITE, 9))


def party_gift(p, open_):
    hue = HUES["pink"]
    if not open_:
        return place(0, 6, gift_base(p, hue), gift_lid(p, hue), scale=1.05)
    glow = disc(0, -10, 46, p.radial((0, "#FFF6C0", 1), (1, "#FFF6C0", 0)))
    return place(0, 10, glow, gift_base(p, hue), place(-14, -30, gift_lid(p, hue), turn=-22), scale=0.9)
