"""The things that a mission asks for, each found on the cards, and the basket that gathers them."""
from candy import CREAM, GOLD, SILVER, block, cord, dome, face, orb, shine, solid
from primitives import WHITE, around, both_sides, disc, emblem, line, oval, path, place
from svg import HUES, Hue
from tokens import flower, leaf, sparkles

RED, ORANGE, GREEN, BLUE, PURPLE, PINK, WOOD = (
    HUES[name] for name in ("red", "orange", "green", "blue", "purple", "pink", "wood"))
INK = "#2A1A30"
NUT = Hue("#F2C98A", "#D9984A", "#A8642A", "#5A3212")


def strawberry(p):
    body = "M0 44C-26 36-40 8-36-14C-32-30-14-30 0-24C14-30 32-30 36-14C40 8 26 36 0 44Z"
    seeds = "".join(oval(x, y, 1.8, 3, "#FFF2A8") for x, y in
                    ((-18, -10), (0, -8), (18, -10), (-24, 6), (-8, 8), (8, 8), (24, 6), (-14, 22), (0, 24),
                     (14, 22), (-4, 36), (6, 36)))
    crown = "".join(place(0, -24, path("M0 0Q-8-10-20-8Q-10 0 0 4Z", face(p, GREEN), GREEN.outline, 1.8), turn=turn)
                    for turn in (-60, -20, 20, 60, 100))
    return (path(body, dome(p, RED), RED.outline, 2.5) + seeds + crown + cord("M0-26Q2-36 8-42", GREEN, 3)
            + shine("M-26-12Q-28 4-20 18", 3.5, 0.6))


def acorn(p):
    nut = "M-26-6C-28 20-14 38 0 44C14 38 28 20 26-6Z"
    cap = "M-34-4C-36-24-18-34 0-34C18-34 36-24 34-4C20 2-20 2-34-4Z"
    hatch = "".join(line(f"M{x}-30L{x + 8}-2", WOOD.outline, 1.2, opacity=0.45) for x in range(-28, 30, 9))
    return (path(nut, dome(p, NUT), NUT.outline, 2.5) + shine("M-16 4Q-16 22-6 32", 3.5, 0.6)
            + path(cap, face(p, WOOD), WOOD.outline, 2.5) + hatch + cord("M0-34Q2-44 10-46", WOOD, 4))


def mushroom(p):
    cap = "M-44 6C-44-26-22-42 0-42C22-42 44-26 44 6C22 12-22 12-44 6Z"
    spots = "".join(oval(x, y, r, r * 0.8, WHITE) for x, y, r in ((-22, -18, 7), (4, -30, 6), (24, -12, 7),
                                                                    (-2, -6, 5), (-32, -2, 4)))
    return (path("M-16 6Q-20 34-14 42H14Q20 34 16 6Z", face(p, CREAM), CREAM.outline, 2.5)
            + line("M-8 14Q-10 28-6 36", CREAM.dark, 2, opacity=0.6)
            + path(cap, dome(p, RED), RED.outline, 2.5) + spots + shine("M-34-14Q-26-32-8-36", 3.5, 0.6))


def ladybug(p):
    shell = "M0-26C26-26 40-6 40 14C40 34 22 44 0 44C-22 44-40 34-40 14C-40-6-26-26 0-26Z"
    dots = "".join(disc(x, y, r, INK) for x, y, r in ((-20, 0, 6), (20, 0, 6), (-22, 24, 5), (22, 24, 5),
                                                       (-8, 34, 4), (8, 34, 4)))
    legs = both_sides(line("M32 2L46-6M36 20L50 20M32 34L44 44", INK, 3))
    return (legs + path(shell, dome(p, RED), RED.outline, 2.5) + line("M0-24V44", INK, 2.5) + dots
            + path("M-22-22C-22-44 22-44 22-22Z", INK) + both_sides(disc(9, -32, 4, WHITE))
            + both_sides(line("M6-40Q10-52 18-54", INK, 2)) + shine("M-30 4Q-30-12-16-20", 3, 0.55))


def butterfly(p):
    upper = "M2-4C10-40 44-48 46-24C48-6 26 4 2 2Z"
    lower = "M2 4C20 8 38 18 32 36C26 50 8 40 2 12Z"
    wing = (path(upper, dome(p, PURPLE), PURPLE.outline, 2.2) + path(lower, dome(p, PINK), PINK.outline, 2.2)
            + disc(28, -22, 7, GOLD.light, GOLD.outline, 1.5) + disc(20, 26, 5, WHITE, PINK.outline, 1.2))
    return (both_sides(wing) + path("M-5-18Q0-24 5-18V34Q0 40-5 34Z", INK)
            + both_sides(line("M2-20Q8-36 16-40", INK, 2) + disc(16, -40, 2.5, INK)))


def honey_pot(p):
    pot = "M-34-14C-46 8-38 40 0 40C38 40 46 8 34-14Z"
    return (path(pot, dome(p, GOLD), GOLD.outline, 2.5) + block(p, -36, -26, 72, 14, 6, WOOD)
            + path("M-24-12Q-22 6-12 4Q-6 18 2 6Q10 12 14 0Q22 8 26-12Z", GOLD.light, opacity=0.9)
            + line("M-30 16Q0 26 30 16", GOLD.dark, 2, opacity=0.5) + cord("M10-30L28-44", WOOD, 5)
            + oval(28, -44, 8, 5, face(p, WOOD), WOOD.outline, 2) + shine("M-28 0Q-28 20-14 30", 3.5, 0.6))


def watering_can(p):
    body = "M-30-16H22L26 34Q-2 42-34 34Z"
    return place(-6, 4, cord("M22 6L46-22", SILVER, 6) + path("M40-30L54-30L50-16Z", face(p, SILVER), SILVER.outline, 2)
            + cord("M-26-14Q-6-46 16-14", BLUE, 5) + path(body, face(p, BLUE), BLUE.outline, 2.5)
            + place(-4, 12, flower(p), scale=0.26) + shine("M-24-8V26", 3.5, 0.55)
            + "".join(disc(x, y, 2.5, BLUE.light, BLUE.mid, 1) for x, y in ((56, -22), (60, -12), (54, -6))),
                 scale=0.85)


def carrot(p):
    root = "M-16-18C-18 10-6 36 4 46C10 30 22 6 18-18C8-24-6-24-16-18Z"
    rings = "".join(line(f"M{-14 + k}{-4 + 12 * k // 4}Q0 {-2 + 12 * k // 4} {12 - k} {-6 + 12 * k // 4}",
                         ORANGE.dark, 1.5, opacity=0.6) for k in range(0, 12, 4))
    tops = "".join(place(0, -20, path("M0 0Q-6-18 0-34Q6-18 0 0Z", face(p, GREEN), GREEN.outline, 1.8), turn=turn)
                   for turn in (-34, -8, 18, 42))
    return place(0, 0, tops + path(root, face(p, ORANGE), ORANGE.outline, 2.5) + rings
                 + shine("M-10-8Q-10 12-2 28", 3, 0.55), turn=-18)


def cherries(p):
    return (cord("M-16 14Q-10-20 8-40", GREEN, 3) + cord("M18 18Q16-16 8-40", GREEN, 3)
            + place(16, -38, leaf(p), scale=0.42, turn=60) + orb(p, -18, 22, 20, RED) + orb(p, 20, 24, 20, RED))


def bell_flower(p):
    bell = "M-26 10C-28-22-14-38 0-38C14-38 28-22 26 10L34 22Q16 16 12 26Q4 14 0 26Q-4 14-12 26Q-16 16-34 22Z"
    return (cord("M0-38Q2-46 -6-52", GREEN, 3) + place(-16, -44, leaf(p), scale=0.4, turn=-70)
            + path(bell, dome(p, BLUE), BLUE.outline, 2.5) + line("M0 24V38", GOLD.outline, 2.5)
            + disc(0, 40, 4, GOLD.mid, GOLD.outline, 1.5) + shine("M-18 0Q-20-18-8-28", 3.5, 0.6))


def bee(p):
    wings = both_sides(oval(12, -22, 13, 18, WHITE, BLUE.outline, 1.8, opacity=0.85))
    body = "M-34 8C-34-14-16-24 6-24C28-24 40-8 40 8C40 24 28 36 6 36C-16 36-34 28-34 8Z"
    stripes = "".join(path(f"M{x} -22Q{x + 8} 6 {x} 34", "none", INK, 7) for x in (-6, 12))
    return place(-4, 6, place(4, 0, wings) + path(body, dome(p, GOLD), GOLD.outline, 2.5) + stripes
            + path(body, "none", GOLD.outline, 2.5) + disc(28, 0, 4, INK) + disc(29.5, -1.5, 1.4, WHITE)
            + path("M-34 8L-46 4L-34 0Z", INK) + line("M24-22Q28-36 36-40M32-20Q40-30 48-30", INK, 2))


def snail(p):
    shell_turns = "M4 2A6 6 0 1 1 -4 -6A14 14 0 1 1 18 4A22 22 0 1 1 -16 -20"
    return (path("M-44 36C-44 20-30 22-20 24H30C38 24 46 16 46 4Q52 2 52 10C52 30 40 40 24 40H-36Z",
                 face(p, PINK._replace(mid="#F7A9C8")), PINK.outline, 2.5)
            + line("M40 8Q40-8 34-14M46 6Q52-8 52-14", INK, 2) + disc(34, -14, 3, INK) + disc(52, -14, 3, INK)
            + place(-4, 2, disc(0, 0, 30, dome(p, WOOD), WOOD.outline, 2.5)
                    + path(shell_turns, "none", WOOD.outline, 3) + shine("M-20-14Q-12-26 4-26", 3, 0.5)))


def basket(p):
    weave = "".join(line(f"M-38 {y}H38", WOOD.dark, 2, opacity=0.6) for y in (6, 18, 30))
    return (cord("M-30-4Q0-58 30-4", WOOD, 5) + place(-16, -12, strawberry(p), scale=0.42, turn=-18)
            + place(14, -14, acorn(p), scale=0.4, turn=16) + place(0, -4, mushroom(p), scale=0.36)
            + path("M-44-6H44L34 40H-34Z", face(p, WOOD), WOOD.outline, 2.5) + weave
            + block(p, -48, -10, 96, 12, 6, WOOD) + sparkles(p, (-40, -36, 12), (40, -30, 10)))


ITEMS = (strawberry, acorn, mushroom, ladybug, butterfly, honey_pot, watering_can, carrot, cherries, bell_flower,
         bee, snail)


def pictures():
    for motif in ITEMS + (basket,):
        yield motif.__name__, emblem(128, motif)
