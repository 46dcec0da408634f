"""Motifs of the limited-time events: the paw hunt's paws, magnifier, bone and key, and the party's glasses."""
from candy import GOLD, SILVER, cord, dome, face, orb, shine, solid
from primitives import WHITE, box, disc, group, line, oval, path, place
from svg import HUES, mix

BROWN = HUES["wood"]
PAW_PADS = ((-30, -22, 12, -18), (-11, -38, 13, -6), (13, -38, 13, 6), (31, -22, 12, 18))


def paw(p, hue=BROWN):
    """A paw print: a heart-shaped pad and four toes."""
    palm = "M0-6C18-6 34 10 34 24C34 38 20 40 10 36C4 34-4 34-10 36C-20 40-34 38-34 24C-34 10-18-6 0-6Z"
    toes = "".join(place(x, y, oval(0, 0, r * 0.82, r, dome(p, hue), hue.outline, 2.5), turn=turn)
                   for x, y, r, turn in PAW_PADS)
    return place(0, 6, path(palm, dome(p, hue), hue.outline, 2.5), toes,
                 oval(-12, 6, 9, 4, WHITE, opacity=0.45))


def bone(p):
    ends = "".join(disc(x, y, 11, dome(p, SILVER), SILVER.outline, 2.2) for x in (-34, 34) for y in (-9, 9))
    return (ends + box(-36, -9, 72, 18, 6, face(p, SILVER), SILVER.outline, 2.2)
            + "".join(disc(x, y, 9, dome(p, SILVER)) for x in (-34, 34) for y in (-9, 9))
            + box(-36, -7, 72, 14, 5, face(p, SILVER)) + shine("M-28-3H26", 2.5, 0.8))


def magnifier(p):
    """The paw hunt's tool."""
    glass = p.radial((0, "#E8FAFF"), (0.7, "#9FDDF7"), (1, "#5AB5E0"), cx=0.35, cy=0.3, r=0.8)
    return (cord("M14 14L40 40", BROWN, 14) + disc(-8, -8, 30, glass)
            + disc(-8, -8, 30, "none", GOLD.outline, 11) + disc(-8, -8, 30, "none", GOLD.mid, 7)
            + line("M-26-14A20 20 0 0 1-14-27", WHITE, 5, opacity=0.85))


def key(p):
    """The key that ends a round."""
    bow_ring = disc(-26, 0, 18, "none", GOLD.outline, 13) + disc(-26, 0, 18, "none", GOLD.mid, 8)
    shaft = path("M-9-6H40V6H34V18H26V6H18V14H10V6H-9Z", face(p, GOLD), GOLD.outline, 2.5)
    return (shaft + bow_ring + line("M-39-8A15 15 0 0 1-28-17", GOLD.light, 3, opacity=0.9)
            + disc(-26, 0, 6, GOLD.outline) + shine("M-4-2H34", 2, 0.7))


def glass(p, fill, fruit=HUES["orange"], level=1.0):
    """A cocktail glass, full to `level`, with a straw and a slice of fruit."""
    bowl = "M-38-40H38L6 4V30H22V38H-22V30H-6V4Z"
    top = -40 + (1 - level) * 38
    drink = group(box(-40, top, 80, 44 - (1 - level) * 38, 0, p.linear(mix(fill, WHITE, 0.3), fill)), clip_path=p.clip(path(bowl, WHITE)))
    return (cord("M10-62L-2-20", HUES["red"], 4) + drink
            + path(bowl, WHITE, mix(fill, "#20304A", 0.6), 2.5, fill_opacity=0.35)
            + line("M-28-35L-4 0", WHITE, 3, opacity=0.7)
            + place(30, -42, orb(p, 0, 0, 13, fruit), disc(0, 0, 8, "none", fruit.light, 2)))


def chest(p, opened=False):
    """The round's prize chest, closed or open with its gold showing."""
    wood = BROWN
    body = (box(-46, -8, 92, 50, 8, face(p, wood), wood.outline, 3)
            + box(-46, 6, 92, 8, 0, GOLD.mid, GOLD.outline, 2) + box(-8, -2, 16, 22, 3, face(p, GOLD), GOLD.outline, 2))
    if opened:
        glow = oval(0, -14, 52, 30, p.radial((0, "#FFF8C0", 0.95), (1, "#FFE070", 0)))
        coins = "".join(disc(x, y, 9, dome(p, GOLD), GOLD.outline, 1.8) for x, y in
                        ((-28, -12), (-12, -18), (4, -14), (20, -19), (32, -11), (-2, -24), (14, -8)))
        lid = path("M-48-30Q0-60 48-30L46-40Q0-70-46-40Z", face(p, wood), wood.outline, 3)
        return glow + box(-46, -14, 92, 14, 4, mix(wood.dark, wood.outline, 0.5)) + coins + body + lid
    lid = path("M-48-8V-20Q0-50 48-20V-8Z", face(p, wood), wood.outline, 3)
    return body + lid + box(-48, -14, 96, 7, 0, GOLD.mid, GOLD.outline, 2) + shine("M-36-26Q0-42 36-26", 3, 0.5)
