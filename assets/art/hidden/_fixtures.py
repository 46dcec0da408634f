"""Barrels, booths, boats and other big things to hide small ones on. (x, y) is the middle of the base."""
import math

import plants
from primitives import circle_outline, polygon, rectangle, spread
from props import IRON, WOOD
from svg import darker, lighter


def barrel(p, x, y, height):
    with p.at(x, y, height / 100):
        p.ground_shadow(0, 0, 56, 0.45)
        p.shape("M-34-100Q-50-50-34-2Q0 7 34-2Q50-50 34-100Z", WOOD, 1.5, across=True)
        p.line("M-20-98Q-29-50-20 0M-7-98Q-10-50-7 2M7-98Q10-50 7 2M20-98Q29-50 20 0", darker(WOOD, 0.35), 1)
        p.line("M-38-78Q0-69 38-78M-38-25Q0-16 38-25", "#6A6488", 6)
        p.spot(0, -100, 34, 8, lighter(WOOD, 0.25), stroke=darker(WOOD, 0.45), stroke_width=1.8)


def crate(p, x, y, width, height, colour="#D9A05A"):
    left, top = x - width / 2, y - height
    p.ground_shadow(x, y, width * 0.66, 0.45, 0.12)
    for plank in range(3):
        p.box(left, top + plank * height / 3, width, height / 3, darker(colour, 0.1), 1, 1.4)
    p.rod(f"M{left + 10} {y - 9}L{left + width - 10} {top + 9}", colour, 10)
    for edge in (left, left + width - 14):
        p.box(edge, top, 14, height, colour, 2, 1.5)
        p.line(f"M{edge + 7} {top + 8}v0M{edge + 7} {y - 8}v0", IRON, 3.5)


def sack(p, x, y, height, colour="#E8CFA0"):
    with p.at(x, y, height / 100, p.between(-5, 5)):
        p.ground_shadow(0, 0, 52, 0.45)
        p.shape("M-12-78L-24-98Q-10-94 0-101Q10-94 24-98L12-78C46-60 46-20 40 0Q0 6-40 0C-46-20-46-60-12-78Z", colour,
                1.6, across=True)
        p.rod("M-13-78H13l7 12", "#A9662F", 2.5)
        for grain in range(4):
            for side in (-1, 1):
                plants.small_leaf(p, side * 6, -22 - grain * 9, 7, -side * 0.8, "#C98A22")


def chest(p, x, y, width, colour="#A9562F"):
    """Its lid is 0.62 of its width above the ground."""
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 66, 0.5, 0.12)
        p.box(-50, -40, 100, 40, colour, 2, 1.2)
        p.shape("M-51-38Q-52-62-38-62H38Q52-62 51-38Z", lighter(colour, 0.08), 1.2)
        p.line("M-49-13H49M-49-26H49M-48-50H48", darker(colour, 0.35), 0.8)
        for strap in (-37, 28):
            p.box(strap, -62, 9, 62, "#FFC526", 1, 0.9)
        p.box(-8, -46, 16, 18, "#FFC526", 3, 0.9)
        p.line("M0-39v5", "#48240D", 3)


def booth(p, left, right, top, counter, bottom, wall=WOOD):
    """A market booth without its roof and front: back wall, posts, and a shelf 88 above its counter."""
    p.ground_shadow((left + right) / 2, bottom, (right - left) * 0.64, 0.4, 0.07)
    p.fill(rectangle(left + 14, top, right - left - 28, counter - top), p.linear(darker(wall, 0.62), darker(wall, 0.18)))
    p.line("".join(f"M{x} {top}V{counter}" for x in range(left + 50, right - 20, 38)), darker(wall, 0.62), 1.4, 0.5)
    p.box(left + 14, counter - 90, right - left - 28, 11, "#D9A05A", 2, 1.4)
    for x in (left + 4, right - 20):
        p.box(x, top - 10, 16, bottom - top + 10, WOOD, across=True)


def countertop(p, left, right, y):
    with p.raised():
        p.box(left - 14, y - 4, right - left + 28, 18, "#D9A05A", 5)


def wheel(p, x, y, radius):
    with p.at(x, y, radius / 42):
        p.rod("M-40 0H40M0-40V40M-28-28L28 28M28-28L-28 28", "#E8B86A", 4)
        p.rod(circle_outline(0, 0, 42), "#A9662F", 8)
        p.oval(0, 0, 9, 9, IRON)


def rope_coil(p, x, y, width):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, -4, 64)
        for level in range(4):
            radius = 46 - level * 3
            p.rod(f"M{-radius} {-14 - level * 8}a{radius} 12 0 1 0 {2 * radius} 0a{radius} 12 0 1 0 {-2 * radius} 0", "#E8CFA0", 7)


def tracks(p, colour, *points):
    """Footprints from each point to the next."""
    for (x, y), (next_x, next_y) in zip(points, points[1:]):
        steps = round(math.dist((x, y), (next_x, next_y)) / 20)
        for step, (px, py) in enumerate(zip(spread(x, next_x, steps + 1), spread(y, next_y, steps + 1)[:-1])):
            p.spot(px, py + step % 2 * 9, 7, 2.8, colour, 0.55)


def signpost(p, x, y, height, colours):
    with p.at(x, y, height / 150):
        p.ground_shadow(0, 0, 32)
        p.box(-5, -150, 10, 150, WOOD, 4, 1.4, across=True)
        for index, colour in enumerate(colours):
            with p.at(0, index * 28 - 128, 1, p.between(-7, 7), flip=index % 2 == 1):
                p.shape("M-34-11H28L42 0L28 11H-34Z", colour, 1.4)
                p.line("M-24 0H22", "#FFFAF0", 4, 0.85, stroke_dasharray="12 8 4 8")


def bench(p, left, right, seat, colour=WOOD):
    p.ground_shadow((left + right) / 2, seat + 54, (right - left) * 0.62, 0.35, 0.1)
    for x in (left + 18, right - 30):
        p.box(x, seat - 76, 12, 130, IRON, 5, 1.4, across=True)
    for slat in (72, 50, 28):
        p.box(left + 6, seat - slat, right - left - 12, 16, colour, 5, 1.5)
    p.box(left - 4, seat - 4, right - left + 8, 18, lighter(colour, 0.12), 6)


def cart(p, left, right, top, colour):
    p.ground_shadow((left + right) / 2, top + 112, (right - left) * 0.62, 0.4, 0.09)
    p.rod(f"M{right - 10} {top + 40}l62 -14M{right - 34} {top + 60}v50", WOOD, 8)
    for plank in range(3):
        p.box(left + plank * 5, top + plank * 22, right - left - plank * 10, 22, colour, 3, 1.5)
    wheel(p, left + (right - left) * 0.32, top + 68, 42)


def blanket(p, left, right, top, bottom, colour):
    outline = polygon([(left + 50, top), (right - 50, top), (right, bottom), (left, bottom)])
    with p.raised(3, 2):
        p.fill(outline, "#FFFAF0", stroke=darker(colour, 0.3), stroke_width=2, stroke_linejoin="round")
    far, near, rows = spread(left + 50, right - 50, 16), spread(left, right, 16), spread(top, bottom, 8)
    with p.inside(outline):
        for index in range(0, 15, 2):
            p.fill(polygon([(far[index], top), (far[index + 1], top), (near[index + 1], bottom),
                            (near[index], bottom)]), colour, 0.45)
        for y in rows[::2]:
            p.fill(rectangle(left, y, right - left, rows[1] - top), colour, 0.45)


def stump(p, x, y, width, colour=plants.BARK):
    """Its top is half its width above the ground."""
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 76)
        p.shape("M-44-50Q-42-14-60 0Q-42 5-30-1Q-8 10 12 1Q38 7 60 0Q42-14 44-50Z", colour, 1.6, across=True)
        p.line("M-26-36V-10M-6-32V-4M16-34V-14M30-36L34-8", darker(colour, 0.35), 1.5, 0.7)
        p.spot(0, -50, 44, 12, lighter(colour, 0.55), stroke=darker(colour, 0.45), stroke_width=1.8)
        for ring in (0.68, 0.36):
            p.spot(0, -50, 44 * ring, 12 * ring, "none", stroke=lighter(colour, 0.2), stroke_width=1.2)


def fallen_log(p, left, right, top, colour=plants.BARK):
    p.ground_shadow((left + right) / 2, top + 52, (right - left) * 0.6, 0.45, 0.1)
    p.box(left, top, right - left, 52, colour, 20)
    for x, y in p.scatter(12, left + 14, top + 10, right - 90, top + 44):
        p.line(f"M{x:.0f} {y:.0f}h{p.between(24, 60):.0f}", darker(colour, 0.35), 1.5, 0.7)
    for ring in (1, 0.62, 0.26):
        p.spot(right - 16, top + 26, 18 * ring, 26 * ring, lighter(colour, 0.55), stroke=darker(colour, 0.3),
               stroke_width=1.8)


def woodpile(p, x, y, rows):
    p.ground_shadow(x, y, rows * 22, 0.45)
    for level in range(rows):
        for dx in spread(-15 * (rows - level - 1), 15 * (rows - level - 1), rows - level):
            p.oval(x + dx, y - 15 - level * 26, 15, 15, "#8A5128", 1.4)
            p.spot(x + dx, y - 15 - level * 26, 11, 11, "#E8BE80")
            p.spot(x + dx, y - 15 - level * 26, 5.5, 5.5, "none", stroke="#B9824A", stroke_width=1.3)


def bough(p, x, y, reach, colour=plants.BARK, palette=plants.GREEN):
    """A level branch to perch on, growing `reach` to the right (to the left when negative)."""
    with p.at(x, y, flip=reach < 0):
        length = abs(reach)
        outline = f"M4 19Q28 0 70 0H{length - 40}Q{length - 14} 0 {length} -16Q{length - 6} 9 {length - 42} 11L72 17Q30 20 6 47"
        p.fill(outline + "L-12 50V24Z",
               p.linear((0, colour, 0), (0.1, colour, 1), (1, lighter(colour, 0.12), 1), x2=1, y2=0))
        p.line(outline, darker(colour, 0.48), 1.8)
        plants.crown(p, length + 4, -22, 34, 24, palette, 8)


def hollow(p, x, y, colour):
    """A hole in a tree's trunk."""
    p.oval(x, y, 27, 32, lighter(colour, 0.2))
    p.spot(x, y + 1, 21, 26, darker(colour, 0.75))


def splash(p, x, y):
    """Rings on the water around something that swims there."""
    for radius, opacity in ((28, 0.75), (42, 0.4)):
        p.spot(x, y, radius, radius * 0.27, "#FFFFFF", 0.12, stroke="#FFFFFF", stroke_width=2, stroke_opacity=opacity)


def jetty(p, left, right, far, near):
    for x in spread(left + 30, right - 30, 5):
        p.spot(x, near + 62, 30, 7, "#FFFFFF", 0.35)
        p.box(x - 12, near, 24, 62, darker(WOOD, 0.25), 6, across=True)
    p.box(left, near - 2, right - left, 18, darker(WOOD, 0.1))
    backs, fronts = spread(left, right - 50, 15), spread(left, right, 15)
    for index in range(14):
        p.shape(polygon([(backs[index], far), (backs[index + 1], far), (fronts[index + 1], near),
                         (fronts[index], near)]),
                p.pick(("#DCA462", "#D39A58", "#E4B070")), 1.3)


def rowing_boat(p, x, y, width, colour):
    """Its seats are 0.2 of its width above the water."""
    with p.at(x, y, width / 200):
        p.spot(0, 0, 104, 9, "#FFFFFF", 0.4)
        p.shape("M-100-46Q0-62 96-42Q0-16-100-46Z", "#9A5E30", 1.2)
        p.shape("M-100-46Q0-24 96-42Q94-14 80 0H-60Q-90-14-100-46Z", colour, 1.4)
        p.line("M-90-28Q0-12 91-26M-76-13Q0-2 86-12", darker(colour, 0.3), 1)
        p.rod("M-100-46Q0-24 96-42", "#FFF6E8", 3)
        p.rod("M12-40L-30 2", "#E8B86A", 2.5)


def tent(p, x, y, width, colour):
    with p.at(x, y, width / 200):
        p.ground_shadow(0, 0, 130, 0.45, 0.1)
        p.rod("M-14-172L8-136M14-172L-8-136", WOOD, 3)
        p.shape("M0-150Q40-60 100 0H-100Q-40-60 0-150Z", colour, 1.3, across=True)
        p.line("M-78-20l11-9l11 9l11-9M78-20l-11-9l-11 9l-11-9M-20-100l10-8l10 8l10-8l10 8", "#FFE58A", 2.4)
        p.fill("M0-96Q12-36 44 0H-44Q-12-36 0-96Z", p.linear("#B8561E", "#FFE08A"), stroke=darker(colour, 0.4),
               stroke_width=1.5)


def sandcastle(p, x, y, scale, sand="#EEC474"):
    with p.at(x, y, scale):
        p.ground_shadow(0, 0, 95, 0.25)
        p.line("M0-104v-34", "#8A5128", 2)
        p.shape("M1-138l26 8l-26 9Z", "#F2453D", 1)
        for dx, height in ((0, 106), (-50, 70), (50, 70)):
            p.shape(f"M{dx - 24} 0L{dx - 20} {-height}h9v8h7v-8h8v8h7v-8h9L{dx + 24} 0Z", sand, 1.4, across=True)
            p.box(dx - 4, 24 - height, 8, 15, darker(sand, 0.4), 4, 0)
        p.shape("M-32 2V-42h10v7h8v-7h10v7h8v-7h10v7h8v-7h10V2Z", sand, 1.4)
        p.box(-10, -24, 20, 25, darker(sand, 0.4), 9, 0)


def surfboard(p, x, y, height, colour, lean):
    with p.at(x, y, height / 200, lean):
        p.ground_shadow(0, 0, 40)
        p.shape("M-18 0C-38-80-28-160 0-200C28-160 38-80 18 0Z", colour, across=True)
        p.line("M0-4V-190", "#FFFAF0", 8)
        p.stamp(plants.bloom, 0, -126, 0.34, 0, "#FFFFFF")


def life_ring(p, x, y, radius):
    with p.raised():
        for colour, width, dashes in (("#7A3440", 0.62, None), ("#FFFAF0", 0.52, None),
                                      ("#F2453D", 0.52, radius * 0.785)):
            p.spot(x, y, radius, radius, "none", stroke=colour, stroke_width=radius * width, stroke_dasharray=dashes)


def ships_wheel(p, x, y, radius):
    with p.at(x, y, radius / 60), p.raised():
        p.rod("M-60 0H60M0-60V60M-42-42L42 42M42-42L-42 42", "#E0A45C", 6)
        p.rod("M-40 0a40 40 0 1 0 80 0a40 40 0 1 0-80 0", "#C97E3A", 9)
        p.oval(0, 0, 11, 11, "#FFC526")


def net(p, left, right, top, drop):
    outline = f"M{left} {top}Q{(left + right) / 2} {top + drop * 2} {right} {top}Z"
    with p.inside(outline):
        p.line("".join(f"M{x} {top}l{drop} {drop}M{x + drop} {top}l{-drop} {drop}"
                       for x in range(left - drop, right, 24)), "#F4E2B8", 1.8, 0.85)
    p.line(outline, "#F4E2B8", 3.5)


def cauldron(p, x, y, width, brew="#7CF06A"):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 66, 0.5)
        p.rod("M-28-16L-35-2M28-16L35-2", IRON, 6)
        p.oval(0, -42, 50, 37, IRON, 1.2)
        p.oval(0, -68, 46, 11, lighter(IRON, 0.15), 1.2)
        p.oval(0, -69, 39, 7, brew, 0.6)
        p.glow(0, -84, 84, brew, 0.55)
        for dx, dy in p.scatter(9, -26, -125, 26, -72):
            size = p.between(2, 6)
            p.spot(dx, dy, size, size, brew, 0.5, stroke=lighter(brew, 0.6), stroke_width=0.8)
