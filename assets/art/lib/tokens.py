"""The game's small recurring objects, each drawn round the origin within 50 units of it."""
from candy import GOLD, SILVER, cord, dome, face, gloss, puffy, shine, slab, solid
from primitives import WHITE, around, disc, group, lettering, line, oval, path, place, star_outline
from svg import HUES, Hue, mix

PLUM = Hue("#E3A4F5", "#A548CF", "#62209A", "#35105C")
SPARK = "M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z"
HEART = "M0 38C-16 27-41 10-41-13C-41-38-10-42 0-20C10-42 41-38 41-13C41 10 16 27 0 38Z"
PLUM_BODY = "M0-36C14-47 46-37 46 1C46 29 22 46 0 46C-22 46-46 29-46 1C-46-37-14-47 0-36Z"
COLUMN_HUES = dict(B="red", I="orange", N="green", G="blue", O="purple")


def coin(p):
    mark = star_outline(22, 11)
    return (disc(0, 2.5, 45.5, "#B8650A", GOLD.outline, 4)
            + disc(0, -2.5, 45, p.linear("#FFF7B0", GOLD.mid, GOLD.dark), GOLD.outline, 3)
            + disc(0, -2.5, 34, p.linear("#F09A10", "#FFD73E"), "#C9740A", 3)
            + place(0, 1.5, path(mark, "#C9740A", "#C9740A", 6)) + place(0, -1.5, path(mark, "#FFF2A0", "#FFF2A0", 5))
            + shine("M-37-14A39 39 0 0 1-12-39", 5, 0.85))


def flower(p, hue=HUES["pink"]):
    petal = (path("M0 0C-36-18-27-50 0-50C27-50 36-18 0 0Z", face(p, hue), mix(hue.dark, hue.outline, 0.55), 2.4)
             + oval(-3, -39, 8, 4, WHITE, opacity=0.45))
    return place(0, 1, around(5, petal), disc(0, 0, 15, dome(p, GOLD), "#B1650A", 2.2), scale=0.97)


def daisy(p):
    petal = oval(0, -30, 10.5, 19, p.linear(WHITE, WHITE, "#DAD6EE"), "#9C94BC", 1.8)
    return around(10, petal) + disc(0, 0, 16, dome(p, GOLD), "#B1650A", 2.2)


def leaf(p):
    """Grows upward from the origin, 50 long."""
    green = HUES["green"]
    return (solid(p, "M0 0C-21-12-17-37 0-50C17-37 21-12 0 0Z", green, 2)
            + line("M0-3V-40M0-13L-8-22M0-13L8-22M0-25L-6-32M0-25L6-32", green.outline, 1.3, opacity=0.5))


def sprig(p):
    """A daisy and a blossom among leaves, about 160 by 90, the daisy to the right."""
    leaves = ((-30, 4, -108), (-26, -2, -58), (30, 4, 104), (26, -2, 58))
    return ("".join(place(x, y, leaf(p), turn=turn) for x, y, turn in leaves)
            + place(-34, 10, flower(p), scale=0.52, turn=15) + place(10, 0, daisy(p), scale=0.84))


def star(p, hue=GOLD):
    return place(0, 3.5, puffy(p, star_outline(44, 26), hue))


def sparkle(p):
    halo = p.radial((0, "#FFF6B0", 0.8), (0.5, "#FFF6B0", 0.36), (1, "#FFF6B0", 0))
    return disc(0, 0, 48, halo) + place(0, 0, path(SPARK, WHITE), scale=0.85)


def sparkles(p, *spots):
    """A sparkle at each (x, y, radius)."""
    return "".join(place(x, y, sparkle(p), scale=radius / 50) for x, y, radius in spots)


def lock(p):
    body = (place(-44, -13, slab(p, 88, 70, 16, GOLD))
            + path("M0 8a9 9 0 0 1 5 16l2 14h-14l2-14a9 9 0 0 1 5-16", GOLD.outline))
    return place(0, 0, cord("M-22-7V-25a22 22 0 0 1 44 0V-7", SILVER, 12), body, scale=0.87)


def bolt(p):
    return (path("M20-48L-32 9H-6L-20 48L33-12H6Z", face(p, GOLD), GOLD.outline, 3.5)
            + shine("M11-33L-22 4H-8", 2.5, 0.85))


def ball(p, hue, label=""):
    shade = p.radial(hue.light, hue.mid, mix(hue.dark, hue.outline, 0.25), cx=0.38, cy=0.28, r=0.78)
    return (disc(0, 0, 49, shade, hue.outline, 2)
            + path("M-30 33A45 45 0 0 0 38 23A60 60 0 0 1-30 33", hue.light, opacity=0.6)
            + disc(0, 1, 36, "none", WHITE, 2, opacity=0.7)
            + disc(0, 1, 32, p.radial(WHITE, WHITE, "#D5D9E8", cx=0.38, cy=0.28, r=0.78))
            + place(-22, -34, oval(0, 0, 15, 6, gloss(p, 0.95, 0.3)), turn=-33)
            + (place(0, 1, lettering(label, 48, hue.dark)) if label else ""))


def plum(p):
    """The fruit with its stalk, without a leaf."""
    bounce = group(oval(6, 54, 40, 17, "#F07AC8", opacity=0.55, filter=p.blur(3)),
                   clip_path=p.clip(path(PLUM_BODY, WHITE)))
    return (cord("M0-35Q-1-43-6-47", HUES["wood"], 3) + path(PLUM_BODY, dome(p, PLUM)) + bounce
            + line(PLUM_BODY, PLUM.outline, 2.2) + line("M0-36Q5-31 5-24", PLUM.outline, 1.6, opacity=0.45)
            + place(-26, -25, oval(0, 0, 11, 5, gloss(p, 0.9, 0.35)), turn=-42)
            + disc(-37, -10, 2.2, WHITE, opacity=0.6))
