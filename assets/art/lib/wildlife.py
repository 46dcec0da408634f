"""What lives in one landscape only: the pond, the orchard, the shore, the snows and the night wood."""
import math

from plants import BARK, GREEN, crown, small_leaf, tone
from primitives import curve, polygon, spread
from svg import darker, lighter


def willow(p, x, y, height, palette=GREEN):
    with p.at(x, y, height / 300):
        p.shape("M-30 2Q-8-30-16-110L-24-220H16Q8-120 16-60Q18-14 36 2Z", BARK, 1.2, across=True)
        crown(p, 0, -240, 112, 62, palette, 7)
        for across in sorted((p.between(-1, 1) for _ in range(46)), key=abs):
            hanging_vine(p, across * 112, -250 + 22 * abs(across), p.between(80, 130) + 50 * abs(across), palette, 6)


def hanging_vine(p, x, y, length, palette=GREEN, leaf=9):
    light, sway = p.between(0.35, 0.85), p.between(0, math.tau)
    for index, drop in enumerate(spread(0, length, round(length / leaf * 1.25))):
        side = 1 if index % 2 else -1
        small_leaf(p, x + math.sin(sway + drop / 45) * 3 + side * leaf * 0.35, y + drop,
                   leaf * (1.1 - 0.4 * drop / length), math.pi / 2 - side * 0.55,
                   tone(palette, light + p.between(-0.15, 0.15)))


def lily_pad(p, x, y, width):
    with p.at(x, y, width / 100, flip=p.pick((True, False))):
        p.spot(0, 4, 58, 19, "#0B5E86", 0.22)
        p.shape("M4 0L42 10A50 18 0 1 1 50 0Z", p.pick(("#58BA34", "#43A838", "#74C83C")), 150 / width)
        p.line("M0 0L-38-6M0 0L-30 10M0 0L-10-14M0 0L22-12M0 0L6 14", "#C4EE62", 1.2, 0.6)


def lotus(p, x, y, width, colour="#FF8AC0"):
    lily_pad(p, x, y, width * 1.35)
    with p.at(x, y, width / 100):
        for turns, size, shade in (((-28, 28, 0), 1.05, darker(colour, 0.1)), ((-76, 76, -50, 50), 0.95, colour),
                                   ((-24, 24, 0), 0.76, lighter(colour, 0.35))):
            for turn in turns:
                with p.at(0, 0, size, turn):
                    p.fill("M0 0C-20-14-16-40 0-56C16-40 20-14 0 0Z", p.linear(shade, lighter(shade, 0.7)),
                           stroke=darker(colour, 0.3), stroke_width=1.4)


def reeds(p, x, y, height):
    with p.at(x, y, height / 100):
        for lean in (p.between(-42, 42) for _ in range(13)):
            p.shape(f"M{lean / 3 - 3:.0f} 0Q{lean / 2:.0f} -50 {lean:.0f} {-p.between(55, 90):.0f}Q{lean / 2 + 4:.0f} -40 {lean / 3 + 3:.0f} 0Z",
                    p.pick(GREEN[1:3]), 0.5)
        for lean in (-13, 2, 15):
            with p.at(lean / 2, 0, p.between(0.85, 1.1), lean * 0.7):
                p.line("M0 0V-104", "#4C8A26", 1.6)
                p.box(-3.5, -96, 7, 26, "#8A4A22", 3.5, 0.7, across=True)


def swan(p, x, y, scale):
    plumage = dict(paint=p.linear("#FFFFFF", "#FFFFFF", "#CBDDF2"), stroke="#6F8FB8", stroke_width=1.8,
                   stroke_linejoin="round")
    with p.at(x, y, scale):
        p.spot(4, 2, 74, 11, "#FFFFFF", 0.3, stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.6)
        p.shape("M-50-88L-70-76L-47-78Z", "#FF961F", 1.2)
        p.fill("M-28 2C-62-2-58-34-40-54C-28-68-26-80-34-81Q-40-74-50-78C-58-96-36-106-23-97C-6-84-20-62-28-46"
               "C-32-36-24-32-14-34Q30-30 64-48C66-14 46 4 16 4Z", **plumage)
        p.fill("M-18-22C-14-52 22-50 50-66Q52-52 42-45Q50-44 54-46Q50-32 36-29Q42-26 44-26C28-4-14-2-18-22Z", **plumage)
        p.line("M2-20Q18-18 32-28M4-31Q22-31 38-44", "#A9C0DE", 1.6)
        p.spot(-41, -89, 2.3, 2.3, "#26304E")


def pumpkin(p, x, y, width, colour="#FF8A1A"):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, -2, 62)
        p.shape("M-7-64Q-6-80 2-90L13-85Q6-78 8-64Z", "#5E8A22", 1.6)
        for dx, rx, ry in ((-27, 23, 31), (27, 23, 31), (-13, 21, 35), (13, 21, 35), (0, 14, 35)):
            p.oval(dx, -35, rx, ry, colour, 1.6)


def sunflower(p, x, y, height):
    with p.at(x, y, height / 200, p.between(-6, 6)):
        p.rod("M0 0Q6-80 0-160", "#4C9A2A", 4)
        for side, base in ((1, -50), (-1, -76), (1, -104)):
            p.shape(f"M2 {base}q{side * 14} -30 {side * 44} -14q{side * -18} 26 {side * -44} 14Z", "#4DA52E", 1.2)
        for turn in range(0, 360, 24):
            with p.at(0, -165, 1, turn):
                p.shape("M0-12Q-11-26 0-40Q11-26 0-12Z", "#FFC526", 0.9)
        p.oval(0, -165, 17, 17, "#7A4218", 1.2)
        p.spot(0, -165, 10, 10, "none", stroke="#48240D", stroke_width=2.5, stroke_dasharray="2 3")


def palm(p, x, y, height, flip=False):
    with p.at(x, y, height / 300, flip=flip):
        p.ground_shadow(16, 0, 70, 0.25)
        for along in spread(0, 0.93, 13):
            with p.at(58 * along ** 2, -250 * along, 1 - 0.35 * along, 25 * along):
                p.shape("M-13 0Q0 7 13 0L16-30H-16Z", "#B9824A", 1.2, across=True)
        for turn, flipped, size, light in ((-52, False, 0.8, 0.3), (52, True, 0.8, 0.3), (34, False, 0.85, 0.2),
                                           (-34, True, 0.85, 0.2), (-24, False, 1, 0.62), (24, True, 1, 0.68),
                                           (6, False, 1, 0.48), (-6, True, 1, 0.52)):
            with p.at(58, -256, size, turn, flipped):
                frond(p, GREEN, light)
        for dx, dy in ((48, -246), (68, -244), (58, -236)):
            p.oval(dx, dy, 9, 9.5, "#7A4A22", 1)


def frond(p, palette, light):
    """An arching palm or fern leaf, 130 long, that grows to the right."""
    spine = [(128 * along, -95 * along + 112 * along ** 2) for along in spread(0, 1, 21)]
    for index, (x, y) in enumerate(spine[1:]):
        size = 5 + 11 * math.sin(math.pi * (index + 3) / 24)
        for side in (-1, 1):
            turn = index / 13 - 0.62 + side * 0.85
            with p.at(x, y, 1, math.degrees(turn)):
                p.fill(f"M0 0Q{size:.1f} -6 {size * 2:.1f} 0Q{size:.1f} 6 0 0",
                       tone(palette, light - side * 0.14 + p.between(-0.07, 0.07)))
    p.line(curve(*spine[::4]), tone(palette, light + 0.3), 1.6)


def fern(p, x, y, height, palette=GREEN):
    for turn, light in ((-66, 0.45), (-42, 0.6), (-16, 0.75)):
        for flip in (False, True):
            with p.at(x, y, height / 125 * p.between(0.8, 1), -turn if flip else turn, flip):
                frond(p, palette, light)


def coral(p, x, y, height, colour="#FF7A8A"):
    with p.at(x, y, height / 100, flip=p.pick((True, False))):
        p.ground_shadow(0, 2, 40)
        p.rod("M0 0Q-4-40 4-92M-1-20Q-34-26-36-66M-26-34Q-48-34-54-48M0-30Q30-36 34-76M26-46Q46-44 52-58"
              "M0-56Q-18-62-18-84M2-64Q16-68 19-86", colour, 10)


def starfish(p, x, y, width, colour="#FF7A45"):
    with p.at(x, y, width / 100, p.between(-30, 30)):
        p.shape(curve(*((math.sin(step * math.pi / 5) * (20 if step % 2 else 50),
                         -math.cos(step * math.pi / 5) * (20 if step % 2 else 50))
                        for step in range(1, 12))) + "Z", colour, 3)
        for step in range(5):
            for reach in (12, 24, 36):
                p.spot(math.sin(step * math.tau / 5) * reach, -math.cos(step * math.tau / 5) * reach, 2.6, 2.6,
                       "#FFF0C8")


def fir(p, x, y, height, colour="#1F7A5C"):
    with p.at(x, y, height / 300):
        p.spot(10, 0, 85, 11, "#7FA4E0", 0.4)
        p.box(-11, -45, 22, 45, "#7A4626", 3, 1.2, across=True)
        p.fill("M-40 6Q-16-12 2-8Q20-11 42 6Q0 11-40 6Z", p.linear("#FFFFFF", "#CFE0FA"))
        for tier in range(6):
            half, base = 92 - tier * 14, -34 - tier * 41
            tips = [(dx, base - abs(dx) * 0.14 - index % 2 * 12 + p.between(-2, 2))
                    for index, dx in enumerate(spread(half, -half, 15 - tier // 2 * 4))]
            p.shape(polygon([(0, base - 78 + tier * 3), (half * 0.9, base - 24), *tips, (-half * 0.9, base - 24)]),
                    darker(colour, 0.2 - tier * 0.035), 1)
            drift = [(dx, base - 19 - abs(dx) * 0.08 - index % 2 * 10 + p.between(-3, 3))
                     for index, dx in enumerate(spread(half * 0.76, -half * 0.76, 9 - tier // 2 * 2))]
            p.fill(curve(*drift) + f"L0 {base - 80 + tier * 3}Z",
                   p.linear("#FFFFFF", "#F4F9FF", "#B4CFF4", x2=1, y2=0.4))


def toadstool(p, x, y, height, colour="#F2453D", glowing=True):
    with p.at(x, y, height / 100, p.between(-7, 7)):
        if glowing:
            p.glow(0, -58, 115, colour, 0.6)
        p.shape("M-10-56Q-10-28-18-6Q-18 2 0 2Q18 2 18-6Q10-28 10-56Z", "#F6E6DC", 1.3, across=True)
        p.spot(0, -54, 46, 9, lighter(colour, 0.65), stroke=darker(colour, 0.3), stroke_width=1)
        p.shape("M-52-56C-50-112 50-112 52-56Q50-50 40-54Q0-64-40-54Q-50-50-52-56Z", colour, 1.5)
        for dx, dy, size in ((-30, -72, 7), (-6, -86, 8), (22, -78, 7.5), (-4, -68, 4.5), (39, -64, 4)):
            p.spot(dx, dy, size, size * 0.72, "#FFFDF0", 0.92)


def crystals(p, x, y, height, colour="#6FE0FF"):
    with p.at(x, y, height / 100):
        p.glow(0, -36, 95, colour, 0.55)
        for dx, size, turn in ((-12, 0.7, -28), (14, 0.76, 22), (0, 1, -3), (22, 0.4, 52), (-20, 0.38, -55)):
            with p.at(dx, 0, size, turn):
                p.shape("M-11 0L-16-74L0-100L16-74L11 0Z", colour, 1.5)
                p.fill("M-10 0L-15-74L0-98L-2-70L-1 0Z", "#FFFFFF", 0.45)
