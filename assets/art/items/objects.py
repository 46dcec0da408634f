"""Rewards, boosters and the emblems of the lobby's features."""
from _containers import chest, open_chest
from candy import CREAM, GOLD, SILVER, block, cord, dome, face, gloss, orb, rays, shine, solid
from primitives import WHITE, around, both_sides, box, disc, emblem, group, line, oval, path, place, polar
from prizes import card, gift, gift_base, gift_lid, rosette, xp_star
from svg import HUES, tag
from tokens import bolt, coin, flower, sparkles, star

RED, ORANGE, GREEN, BLUE, PURPLE, PINK, WOOD = (
    HUES[name] for name in ("red", "orange", "green", "blue", "purple", "pink", "wood"))


def gift_box_open(p):
    light = place(0, 0, rays(p, 50, 10, 1), disc(0, 0, 34, p.radial((0, "#FFF6B0", 1), (1, "#FFF6B0", 0))))
    return (light + place(0, 9, solid(p, "M-35-4L-27-13H27L35-4Z", GOLD), gift_base(p, RED), scale=0.85)
            + place(12, -15, gift_lid(p, RED), scale=0.7, turn=22) + sparkles(p, (-28, -22, 15), (-10, -36, 9)))


def hidden_object(p):
    glass = p.radial(WHITE, BLUE.light, BLUE.mid, cx=0.38, cy=0.28, r=0.85)
    return (cord("M12 12L24 24", GOLD, 8) + cord("M25 25L40 40", RED, 13)
            + disc(-11, -11, 36, face(p, GOLD), GOLD.outline) + disc(-11, -11, 28, glass, GOLD.outline, 2)
            + place(-10, -10, flower(p), scale=0.36) + shine("M-33-15A23 23 0 0 1-17-33", 4, 0.9))


def auto_daub(p):
    marker = (solid(p, "M-9 22H9V31Q0 40-9 31Z", PINK) + block(p, -13, 13, 26, 11, 3, SILVER)
              + block(p, -17, -42, 34, 57, 12, PURPLE) + box(-16, -24, 32, 24, 0, CREAM.mid, PURPLE.outline, 1.5)
              + place(0, -12, bolt(p), scale=0.24) + shine("M-10-34V-29M-10 4V8"))
    return (place(-15, 23, rosette(p), scale=0.52) + place(10, -9, marker, turn=34)
            + sparkles(p, (-30, -18, 15), (34, 26, 12)))


def hint(p):
    bulb = "M-13 24C-13 10-29 5-29-13a29 28 0 0 1 58 0C29 5 13 10 13 24Z"
    beams = "".join(place(0, -11, cord("M0-37V-42", GOLD, 3), turn=turn) for turn in (-105, -70, -35, 35, 70, 105))
    return (beams + oval(0, 42, 8, 6, SILVER.outline)
            + path(bulb, dome(p, GOLD._replace(light="#FFFDE0")), GOLD.outline)
            + line("M-5 23V4C-18-4-6-14 0-2C6-14 18-4 5 4V23", GOLD.dark) + block(p, -15, 23, 30, 19, 5, SILVER)
            + line("M-14 30H14M-14 36H14", SILVER.outline, 1.5) + shine("M-21-14A21 21 0 0 1-8-33", 4, 0.9))


def booster(p):
    hull = "M0-56C22-38 22-2 14 22H-14C-22-2-22-38 0-56Z"
    rocket = (solid(p, "M-11 24Q-15 42 0 58Q15 42 11 24Z", ORANGE, 2) + path("M-5 24Q-7 36 0 45Q7 36 5 24Z", GOLD.light)
              + both_sides(solid(p, "M16-4Q34 8 31 34L13 20Z", RED)) + block(p, -11, 20, 22, 8, 2, GOLD)
              + path(hull, p.linear(WHITE, WHITE, SILVER.dark, x2=1, y2=0), SILVER.outline)
              + solid(p, "M0-56Q11-47 15-33Q0-38-15-33Q-11-47 0-56Z", RED)
              + disc(0, -13, 12, face(p, GOLD), GOLD.outline, 2) + orb(p, 0, -13, 8, BLUE, 1.5))
    return place(0, 0, rocket, turn=42, scale=1.05) + sparkles(p, (-30, -30, 13), (34, 30, 10))


def booster_off(p):
    return group(booster(p), filter=p.filter(tag("feColorMatrix", type="saturate", values=0.1)))


def card_pack(p):
    fan = ((-13, -1, -17), (13, -1, 17), (0, 5, 0))
    return "".join(place(x, y, card(p), scale=0.74, turn=turn) for x, y, turn in fan)


def calendar(p):
    days = "".join(box(-33 + 17.3 * column, -8 + 16 * row, 14, 13, 3, GREEN.mid if row * 4 + column < 5 else CREAM.dark)
                   for row in range(3) for column in range(4))
    return (block(p, -41, -36, 82, 82, 10, CREAM) + solid(p, "M-41-14V-28q0-10 10-10H31q10 0 10 10V-14Z", RED)
            + box(-35, -35, 70, 8, 4, gloss(p)) + both_sides(cord("M21-44V-30", SILVER, 5)) + days
            + place(22, 25, star(p), scale=0.48, turn=12))


def wheel(p):
    x, y = polar(38, 45)
    hues = (RED, GOLD, GREEN, BLUE, PURPLE, PINK, ORANGE, BLUE)
    wedges = "".join(place(0, 0, path(f"M0 0V-38A38 38 0 0 1 {x:.2f} {y:.2f}Z", face(p, hue), WHITE, 1.2),
                           turn=45 * index - 22.5) for index, hue in enumerate(hues))
    return (place(0, 3, disc(0, 0, 45.5, face(p, GOLD), GOLD.outline), wedges,
                  disc(0, 0, 38, "none", GOLD.outline, 1.8), around(12, disc(0, -41.8, 1.9, WHITE)),
                  orb(p, 0, 0, 10, GOLD, 2))
            + solid(p, "M0-22L-9-37a9.5 8 0 1 1 18 0Z", RED))


def shop(p):
    def stripe(index):
        top, bottom = -36 + 14.4 * index, -47 + 18.8 * index
        return path(f"M{top:.1f}-40h14.4L{bottom + 18.8:.1f}-14a9.4 9.4 0 0 1-18.8 0Z",
                    face(p, CREAM if index % 2 else RED), RED.outline, 2)

    return (box(-36, -20, 72, 44, 0, p.linear(WOOD.outline, WOOD.dark)) + both_sides(block(p, 33, -20, 7, 44, 1, WOOD))
            + place(-14, 8, coin(p), scale=0.3) + place(14, 8, flower(p), scale=0.32)
            + block(p, -41, 22, 82, 24, 4, WOOD) + line("M-40 36H40", WOOD.outline, 1.4, opacity=0.5)
            + block(p, -46, 18, 92, 9, 4, GOLD) + "".join(map(stripe, range(5))) + block(p, -39, -46, 78, 8, 4, GOLD))


def trophy(p):
    polish = p.linear(GOLD.mid, "#FFF7B8", GOLD.mid, GOLD.dark, x2=1, y2=0)
    return (both_sides(cord("M26-33H42Q44-6 18-3", GOLD, 4.5))
            + path("M-6 8H6Q5 22 16 29H-16Q-5 22-6 8Z", polish, GOLD.outline)
            + path("M-29-41H29C30-8 18 12 0 12C-18 12-30-8-29-41Z", polish, GOLD.outline)
            + block(p, -33, -46, 66, 9, 4, GOLD) + block(p, -26, 28, 52, 19, 4, PURPLE)
            + box(-13, 34, 26, 8, 2, face(p, GOLD)) + place(0, -16, star(p, RED), scale=0.32))


def video(p):
    play = "M-9-10L15 4L-9 18Z"
    return (cord("M-16-44L0-28L18-45", SILVER, 1.5) + both_sides(cord("M26 36L30 44", WOOD, 4))
            + block(p, -46, -30, 92, 69, 15, PURPLE) + box(-38, -22, 76, 52, 10, dome(p, BLUE), PURPLE.outline, 2)
            + box(-34, -19, 68, 18, 8, gloss(p))
            + path(play, BLUE.outline, BLUE.outline, 10) + path(play, WHITE, WHITE, 5))


def chest_open(p):
    return open_chest(p, oval(0, 2, 36, 9, p.linear(WHITE, GOLD.light))) + sparkles(p, (-18, -16, 13), (20, -24, 10))


HEART = "M0 15C-14 5-17-5-10-10C-5-13 0-9 0-5C0-9 5-13 10-10C17-5 14 5 0 15Z"


def envelope(p):
    """A letter that waits to be opened, sealed with a heart."""
    body = "M-44-22q0-8 8-8H36q8 0 8 8V26q0 8-8 8H-36q-8 0-8-8Z"
    return (path(body, face(p, CREAM), CREAM.outline, 3)
            + line("M-41 31L-9 4M41 31L9 4", CREAM.dark, 2.5)
            + path("M-42-26L-4 6Q0 9 4 6L42-26Q40-30 36-30H-36Q-40-30-42-26Z", p.linear(WHITE, CREAM.mid),
                   CREAM.outline, 2.5)
            + place(0, 2, path(HEART, dome(p, RED), RED.outline, 2.5), scale=0.95)
            + shine("M-34-24H-8", 3, 0.9) + sparkles(p, (-40, -40, 13), (42, -36, 10)))


def envelope_read(p):
    """An opened letter, its page pulled half out."""
    back = "M-44-14L0-46L44-14V26q0 8-8 8H-36q-8 0-8-8Z"
    page = (box(-30, -40, 60, 52, 5, WHITE, SILVER.outline, 2)
            + line("M-20-28H20M-20-18H20M-20-8H8", SILVER.dark, 3))
    pocket = "M-44-14L-4 14Q0 17 4 14L44-14V26q0 8-8 8H-36q-8 0-8-8Z"
    return (path(back, p.linear(CREAM.dark, CREAM.mid), CREAM.outline, 3) + page
            + path(pocket, face(p, CREAM), CREAM.outline, 3) + line("M-41 31L-10 8M41 31L10 8", CREAM.dark, 2.5)
            + place(0, 17, path(HEART, RED.mid, RED.outline, 2), scale=0.45))


def pictures():
    yield "gift_box", emblem(128, gift)
    yield "xp", emblem(128, xp_star)
    for motif in (gift_box_open, hidden_object, auto_daub, hint, booster, booster_off, card_pack, chest, chest_open,
                  calendar, wheel, shop, trophy, video, envelope, envelope_read):
        yield motif.__name__, emblem(128, motif)
