"""Rings that lie over a portrait, which fills the central 80%."""
from candy import GOLD, SILVER, face, orb, shine, solid
from primitives import WHITE, around, both_sides, disc, emblem, line, path, place, polar
from prizes import bow, crown, gem
from svg import HUES, Hue
from tokens import HEART, daisy, flower, leaf, plum, sparkles, star

RADIUS = 43
ICE = Hue("#FFFFFF", "#A8E6FF", "#4FB0F0", "#1B5BA8")
NIGHT = Hue("#8C7BF0", "#4B38B8", "#2A1C7A", "#160D45")


def band(p, hue, pattern=""):
    return (disc(0, 0, RADIUS, "none", hue.outline, 10.5) + disc(0, 0, RADIUS, "none", face(p, hue), 7) + pattern
            + shine("M-40-19A44 44 0 0 1-14-42", 1.6))


def along(degrees, motif, scale, radius=RADIUS - 1):
    """The motif, upright, at each of those angles on the ring."""
    return "".join(place(*polar(radius, angle), motif, scale=scale) for angle in degrees)


def plain(p):
    return band(p, GOLD)


def daisies(p):
    return (band(p, HUES["green"]) + along(range(30, 360, 60), flower(p), 0.15)
            + along(range(0, 360, 60), daisy(p), 0.2, 40))


def vine(p):
    leaves = "".join(place(0, 0, place(0, -RADIUS, place(0, 0, leaf(p), turn=-72, scale=0.3),
                                       place(0, 0, leaf(p), turn=-122, scale=0.26)), turn=angle)
                     for angle in range(40, 180, 19))
    return band(p, HUES["wood"]) + both_sides(leaves) + along((168, 192), plum(p), 0.2, 41)


def candy(p):
    stripes = around(14, path("M-5-46.2L3-46.4L7-38.9L-1-39.5Z", WHITE, opacity=0.95))
    return band(p, HUES["red"], stripes) + place(0, 45, bow(p, HUES["green"]), scale=0.62)


def ice(p):
    arm = "M0 0V-46M0-24L-13-36M0-24L13-36"
    flake = around(6, line(arm, ICE.outline, 19)) + around(6, line(arm, WHITE, 9))
    return (around(16, solid(p, "M-6-44L0-49.8L6-44Z", ICE, 1.3)) + band(p, ICE)
            + along((-45, 135), flake, 0.24) + along((-72, -18, 108, 162), flake, 0.12))


def hearts(p):
    heart = solid(p, HEART, HUES["red"], 8) + disc(-19, -16, 8, WHITE, opacity=0.7)
    pearls = around(24, disc(0, -RADIUS, 1.9, WHITE))
    return (band(p, HUES["pink"], pearls) + along((-45, 45, -100, 100, 150, 210), heart, 0.17)
            + along((180,), heart, 0.29, 38))


def night(p):
    moon = solid(p, "M10-44A45 45 0 1 0 44 14A36 36 0 0 1 10-44Z", GOLD, 6)
    return (band(p, NIGHT, around(15, disc(0, -RADIUS, 1, SILVER.light))) + along((-48,), moon, 0.3)
            + along((20, 75, 250), star(p), 0.15) + along((135,), star(p), 0.25)
            + sparkles(p, (*polar(RADIUS, 200), 9), (*polar(RADIUS, 48), 7)))


def royal(p):
    jewels = along((-60, 60, -120, 120), orb(p, 0, 0, 40, HUES["red"], 10), 0.12, RADIUS)
    return (band(p, GOLD, around(24, disc(0, -RADIUS, 1.3, GOLD.outline, opacity=0.45))) + jewels
            + along((-90, 90), orb(p, 0, 0, 40, HUES["green"], 10), 0.09, RADIUS)
            + along((180,), gem(p, HUES["blue"]), 0.22, 40) + place(0, -35.5, crown(p), scale=0.33))


def pictures():
    for index, ring in enumerate((plain, daisies, vine, candy, ice, hearts, night, royal)):
        yield f"frame_{index}", emblem(120, ring, shadow=False)
