"""Objects that both power-ups and shop goods are built from, each round the origin within 50 units of it."""
from candy import CREAM, GOLD, block, dome, face, gloss, rays, shine, solid
from primitives import WHITE, around, both_sides, box, disc, group, line, oval, path, place
from svg import HUES, mix
from tokens import COLUMN_HUES, bolt, star

BLUE, PINK, PURPLE = HUES["blue"], HUES["pink"], HUES["purple"]


def rosette(p, hue=PINK):
    petal = p.linear(mix(hue.light, hue.mid, 0.3), hue.mid)
    return (around(8, disc(0, -31, 18.5, mix(hue.dark, hue.outline, 0.25)), start=22.5)
            + around(8, disc(0, -31, 16.2, petal), start=22.5)
            + disc(0, 0, 33.5, p.linear(hue.dark, hue.mid), hue.light, 2))


def bow(p, hue):
    """Its knot is at the origin."""
    loop = (solid(p, "M0 0C6-24 30-30 31-15C32-2 14 2 0 0Z", hue) + path("M4-2Q16-13 22-10Q18-3 4-2", hue.dark)
            + shine("M13-15Q19-21 24-20", 2))
    return both_sides(loop) + block(p, -7, -9, 14, 13, 5, hue)


def gift_base(p, hue):
    return (block(p, -35, -4, 70, 50, 6, hue) + box(-33.8, -2.8, 67.6, 11, 0, hue.outline, opacity=0.3)
            + block(p, -8, -4, 16, 50, 0, GOLD) + shine("M-29 13V38", 2.5, 0.45))


def gift_lid(p, hue):
    return (block(p, -41, -19, 82, 21, 5, hue) + box(-37, -16, 74, 7, 4, gloss(p)) + block(p, -9, -19, 18, 21, 0, GOLD)
            + place(0, -21, bow(p, GOLD)))


def gift(p, hue=HUES["red"]):
    return gift_base(p, hue) + gift_lid(p, hue)


def pack(p, hue=PURPLE):
    """A foil packet of power-ups."""
    def crimp(y):
        return (block(p, -35, y, 70, 12, 3, GOLD)
                + line("".join(f"M{x} {y + 3}v6" for x in range(-28, 29, 7)), GOLD.dark, 1.5))

    body = "M-32-38H32Q38 0 32 38H-32Q-38 0-32-38Z"
    return (path(body, dome(p, hue), hue.outline) + group(rays(p, 44, 10), clip_path=p.clip(path(body, WHITE)))
            + shine("M-27-29Q-30-12-30 2", 2.5, 0.55) + crimp(-48) + crimp(36) + place(0, 0, bolt(p), scale=0.62))


def card(p):
    """A bingo card with a winning diagonal."""
    parts = [block(p, -39, -47, 78, 94, 9, HUES["wood"]), box(-35.5, -43.5, 71, 87, 6, "#6E3C18")]
    for column, hue in enumerate(COLUMN_HUES.values()):
        x = -33.5 + 13.6 * column
        parts.append(box(x, -41.5, 12.4, 13, 3, face(p, HUES[hue])))
        for row in range(5):
            y = -27 + 13.9 * row
            parts.append(box(x, y, 12.4, 12.7, 2.5, CREAM.mid))
            if row == column or (row * 3 + column * 2) % 7 == 6:
                parts.append(disc(x + 6.2, y + 6.3, 5, dome(p, PINK), PINK.dark, 1))
    return "".join(parts)


def xp_star(p):
    arrow = "M0-15L16 3H7V21H-7V3H-16Z"
    return star(p, BLUE) + path(arrow, BLUE.outline, BLUE.outline, 9) + path(arrow, WHITE, WHITE, 3)


def gem(p, hue):
    return (solid(p, "M-27-36H27L47-11L0 45L-47-11Z", hue, 3)
            + path("M-26-34L-16-11H-44ZM0-34L16-11H-16ZM-16-11H16L0 42Z", WHITE, opacity=0.3)
            + path("M16-11H45L0 43Z", hue.outline, opacity=0.2) + oval(-24, -25, 3, 3, WHITE, opacity=0.8))


def crown(p):
    tips = "".join(disc(x, y, 6, dome(p, GOLD), GOLD.outline) for x, y in ((-42, -22), (0, -38), (42, -22)))
    return (solid(p, "M-35 30L-42-20L-20 0L0-36L20 0L42-20L35 30Z", GOLD, 3) + tips + block(p, -38, 26, 76, 14, 6, GOLD)
            + disc(0, 8, 8, dome(p, HUES["red"]), GOLD.outline, 2))
