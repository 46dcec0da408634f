"""The marks stamped on a cell. Each keeps a calm, deep middle for the white number drawn over it."""
from candy import GOLD, cord, dome, face, orb, puffy, shine, solid, sticker
from primitives import around, both_sides, disc, emblem, group, line, oval, path, place, star_outline
from prizes import crown, gem, rosette
from svg import HUES, Hue
from tokens import HEART, leaf, plum, sparkles, star

RED, ORANGE, GREEN, BLUE, PURPLE, PINK = (HUES[name] for name in ("red", "orange", "green", "blue", "purple", "pink"))
TEAL = Hue("#9CF5E4", "#22C4B0", "#0E8A8A", "#06484F")


def heart(p):
    return place(0, 3, puffy(p, HEART, RED), scale=1.03)


def splash(p):
    blob = ("M0-42C12-42 10-30 20-30S40-34 41-20S32-8 35 2S46 18 37 27S22 25 15 33S4 47-7 42S-12 31-22 30"
            "S-42 30-42 17S-33 6-35-4S-45-20-35-28S-22-26-16-32S-10-42 0-42Z")
    return place(0, 0, puffy(p, blob, BLUE), scale=0.96)


def clover(p):
    return (around(4, place(0, -24, solid(p, HEART, GREEN, 4), scale=0.66), start=45)
            + disc(0, 0, 29, p.radial((0.6, GREEN.dark, 1), (1, GREEN.dark, 0))))


def leafy_plum(p):
    return place(0, 2, plum(p), place(0, -36, leaf(p), turn=78, scale=0.6), scale=0.98)


def pumpkin(p):
    def lobe(x, width):
        return oval(x, 6, width, 40, dome(p, ORANGE._replace(light="#FFB347")), ORANGE.outline, 2)

    return cord("M0-32Q0-42 7-45", GREEN, 6) + both_sides(lobe(23, 25)) + lobe(0, 27)


def shell(p):
    fan = ("M-16 37L-45 4Q-52-12-39-19Q-38-36-22-35Q-14-49 0-42Q14-49 22-35Q38-36 39-19Q52-12 45 4L16 37Z")
    ribs = "M-39-19L-8 32M-22-35L-4 30M0-42V30M22-35L4 30M39-19L8 32"
    return solid(p, "M-24 26H24L20 46H-20Z", TEAL) + solid(p, fan, TEAL) + line(ribs, TEAL.dark, 2, opacity=0.6)


def jewel(p):
    return place(0, 2, gem(p, PURPLE))


def ruby_crown(p):
    return place(0, -1, crown(p), scale=1) + oval(0, 8, 26, 20, face(p, RED), GOLD.outline)


def sun(p):
    return solid(p, star_outline(49, 35, 12), GOLD) + orb(p, 0, 0, 33, ORANGE._replace(light=ORANGE.mid))


def prize_medal(p):
    tails = both_sides(solid(p, "M6 20L24 49L29 37L42 38L26 10Z", RED))
    return tails + place(0, -5, path(star_outline(42, 36, 14), face(p, GOLD), GOLD.outline), orb(p, 0, 0, 30, RED))


def blossom(p):
    petal = solid(p, "M0 0C-38-14-26-44-8-48L0-41L8-48C26-44 38-14 0 0Z", PINK, 2)
    return place(0, 2, around(5, petal), disc(0, 0, 27, dome(p, PINK._replace(light=PINK.mid)), GOLD.light))


def maple_leaf(p):
    blade = ("M0-44L11-25L22-30L20-10L38-19L36-6L45 0L27 17L30 30L0 33"
             "L-30 30L-27 17L-45 0L-36-6L-38-19L-20-10L-22-30L-11-25Z")
    return cord("M0 30V46", HUES["wood"], 4) + place(0, 0, puffy(p, blade, RED), scale=0.96)


def starfish(p):
    return star(p, ORANGE) + place(0, 3.5, around(5, disc(0, -37, 2.6, GOLD.light), disc(0, -29, 2, GOLD.light)))


def shield(p):
    outline = "M0-42Q18-33 38-34Q43 24 0 43Q-43 24-38-34Q-18-33 0-42Z"
    return puffy(p, outline, GOLD) + place(0, 0, solid(p, outline, BLUE), shine("M-29-25Q-30-8-26 3"), scale=0.84)


def winning(p, motif):
    return motif(p) + sparkles(p, (34, -34, 16))


def gilded(p, motif):
    return place(0, 0, group(group(motif(p), filter=sticker(p, GOLD.mid, 2)), filter=sticker(p, GOLD.outline, 0.7)),
                 scale=0.9) + sparkles(p, (32, -32, 17), (-35, 30, 11))


# Each plain mark with the form it takes in a winning line.
DAUBERS = (
    (rosette, lambda p: star(p, RED)), (heart, ruby_crown), (splash, sun), (clover, prize_medal),
    (leafy_plum, blossom), (pumpkin, maple_leaf), (shell, starfish), (jewel, shield),
)


def pictures():
    for index, (mark, winning_mark) in enumerate(DAUBERS):
        yield f"dauber_{index}", emblem(80, mark, shadow=False)
        yield f"dauber_{index}_special", emblem(80, gilded, mark, shadow=False)
        yield f"dauber_{index}_win", emblem(80, winning, winning_mark, shadow=False)
