"""Trees, flowers and grass. A plant is placed by the point where it meets the ground."""
import math

from primitives import spread
from svg import darker, lighter, mix

# Foliage, from its deepest shade to its highlight.
GREEN = ("#17602B", "#2F8F33", "#6CC23A", "#C4EE62")
HEDGE = ("#14562A", "#237A32", "#45A636", "#8FD648")
BLOSSOM = ("#C2478A", "#EC74AE", "#FBA6CD", "#FFE3F0")
AMBER = ("#9C3A0C", "#E0610A", "#FF9F24", "#FFDD66")
RUSSET = ("#6E1A18", "#B92F22", "#F0602C", "#FFA850")
OLIVE = ("#3D5A17", "#6F8F1E", "#B4BE30", "#F2E568")
NIGHT = ("#16114A", "#2C2580", "#4B44B4", "#8C86EE")
WISTERIA = ("#35156E", "#6A2CBC", "#A067EC", "#E0BCFF")
TEAL = ("#0B2C48", "#12506A", "#1F8288", "#58CDB4")

TULIPS = ("#F5529C", "#FFC526", "#F2453D", "#FF8AC0")
WILDFLOWERS = ("#FFFFFF", "#FFC526", "#F5529C", "#FFFFFF")
BARK = "#8A5128"


def tone(palette, light):
    """The foliage's colour at a brightness between 0 and 1."""
    place = min(max(light, 0), 0.999) * (len(palette) - 1)
    return mix(palette[int(place)], palette[int(place) + 1], place % 1)


def small_leaf(p, x, y, size, turn, colour):
    dx, dy = size * math.cos(turn), size * math.sin(turn)
    p.fill(f"M{x - dx:.1f} {y - dy:.1f}Q{x - dy:.1f} {y + dx:.1f} {x + dx:.1f} {y + dy:.1f}"
           f"Q{x + dy:.1f} {y - dx:.1f} {x - dx:.1f} {y - dy:.1f}", colour)


def crown(p, x, y, rx, ry, palette=GREEN, leaf=11):
    """A mass of leaves in clumps, each lit from the upper left."""
    radius = min(rx * 0.42, ry * 0.42, leaf * 4.2)
    count = round(rx * ry / radius ** 2 * 2.6)
    p.spot(x, y, rx - radius * 0.7, ry - radius * 0.7, palette[0])
    reaches = ((math.sqrt((index + 0.5) / count), index * 2.4) for index in range(count))
    clumps = sorted(((reach * math.sin(turn), reach * math.cos(turn)) for reach, turn in reaches), reverse=True)
    for down, across in clumps:
        cx, cy = x + across * (rx - radius * 0.7), y + down * (ry - radius * 0.7)
        size, light = radius * p.between(0.85, 1.1), round(0.47 - 0.25 * down - 0.08 * across, 1)
        p.spot(cx, cy, size * 0.92, size * 0.86,
               p.radial(tone(palette, light + 0.15), tone(palette, light - 0.28), cx=0.42, cy=0.25, r=0.75))
        for _ in range(round(2.3 * (size / leaf) ** 2) + 5):
            turn, reach = p.between(0, math.tau), p.between(0.01, 1) ** 0.38
            dx, dy = reach * math.cos(turn), reach * math.sin(turn)
            small_leaf(p, cx + dx * size, cy + dy * size * 0.92, leaf * p.between(0.7, 1.15),
                       turn + p.between(-0.9, 0.9),
                       tone(palette, light + 0.07 - 0.3 * dy - 0.08 * dx + p.between(-0.12, 0.16)))


def tree(p, x, y, height, palette=GREEN, leaf=None, fruit=None, bark=BARK):
    scale = height / 300
    with p.at(x, y, scale):
        p.ground_shadow(0, 0, 105, 0.3, 0.15)
        p.shape("M-32 2Q-14-10-15-60Q-15-95-52-140L-38-148Q-14-122-5-108L-6-170H10L9-112Q26-128 42-152L54-142"
                "Q16-98 16-60Q15-10 34 2Q16 5 8 0Q0 8-10 1Q-20 5-32 2Z", bark, 1.2, across=True)
        p.line("M-7-12Q-4-40-7-70M5-22Q8-50 4-88M-1-60V-96M11-8Q9-20 10-34", darker(bark, 0.35), 1.3, 0.6)
        crown(p, 0, -200, 122, 102, palette, (leaf or 3 + height / 60) / scale)
        for index in range(17 if fruit else 0):
            reach, turn = math.sqrt((index + 0.5) / 17), index * 2.4 + x
            p.stamp(apple, 104 * reach * math.cos(turn), -196 + 82 * reach * math.sin(turn), 0.62, p.between(-20, 20),
                    fruit)


def apple(p, colour):
    p.line("M0-8Q0-14 3-17", "#5C3314", 2)
    p.shape("M0-9C14-18 19 6 6 13Q0 11-6 13C-19 6-14-18 0-9Z", colour, 1.3)
    p.shape("M2-13Q7-22 15-17Q10-9 2-13Z", "#62B82E", 0.9)
    p.line("M-9-1Q-9-6-5-7", "#FFFFFF", 2.2, 0.6)


def bush(p, x, y, width, palette=HEDGE, blooms=(), leaf=None):
    p.ground_shadow(x, y, width * 0.6, 0.3, 0.14)
    crown(p, x, y - width * 0.27, width / 2, width * 0.31, palette, leaf or 3 + width / 45)
    for spot in p.scatter(9 if blooms else 0, x - width * 0.38, y - width * 0.5, x + width * 0.38, y - width * 0.1):
        p.stamp(floret, *spot, width * p.between(0.0035, 0.006), p.between(0, 72), p.pick(blooms))


def hedge(p, left, right, y, width, palette=HEDGE, blooms=()):
    """A row of bushes, each about `width` wide."""
    for x in spread(left, right, round((right - left) / (width * 0.62)) + 1):
        bush(p, x, y + p.between(-0.04, 0.04) * width, width * p.between(0.85, 1.15), palette, blooms)


def floret(p, colour):
    for turn in range(5):
        p.spot(6 * math.sin(turn * math.tau / 5), -6 * math.cos(turn * math.tau / 5), 4.4, 4.4, colour,
               stroke=darker(colour, 0.2), stroke_width=0.6)
    p.spot(0, 0, 3.2, 3.2, "#F08A0C" if colour == "#FFC526" else "#FFD23E")


def bloom(p, colour):
    """A flower seen face on, 100 across: a daisy when white, else six round petals."""
    daisy = colour == "#FFFFFF"
    for turn in range(0, 360, 30 if daisy else 60):
        with p.at(0, 0, 1, turn):
            if daisy:
                p.spot(0, -30, 9.5, 21, p.linear("#FFFFFF", "#FFFFFF", "#C9CFEA"), stroke="#8F96BE", stroke_width=1.3)
            else:
                p.shape("M0 0C-34-18-24-50 0-50C24-50 34-18 0 0Z", colour, 1.5)
                p.line("M-11-37Q-6-44 3-44", "#FFFFFF", 2.5, 0.5)
    p.oval(0, 0, 13, 13, "#FFC526", 1.5)


def tulip(p, colour):
    p.line("M0 0Q2-30 0-56", "#2F8A24", 4)
    p.shape("M0 0Q-24-14-22-50Q-4-32 0 0Z", "#4DB02E", 1)
    p.shape("M0 0Q23-10 24-42Q5-28 0 0Z", "#3C9E2C", 1)
    p.shape("M-11-78Q-7-91 0-96Q7-91 11-78L0-56Z", darker(colour, 0.16), 1)
    p.shape("M-2-52C18-50 22-72 16-92C2-86-6-70-2-52Z", colour, 1)
    p.shape("M3-52C-18-48-22-72-16-92C0-86 9-68 3-52Z", lighter(colour, 0.1), 1)
    p.line("M-13-81Q-15-70-11-62", "#FFFFFF", 2.2, 0.55)


def tulip_row(p, left, left_y, right, right_y, scale, colours=TULIPS, arch=0):
    count = round((right - left) / (31 * scale)) + 1
    for x, y, along in zip(spread(left, right, count), spread(left_y, right_y, count), spread(-1, 1, count)):
        p.stamp(tulip, x + p.between(-4, 4) * scale, y - arch * (1 - along ** 2) + p.between(-7, 7) * scale,
                scale * p.between(0.9, 1.1), p.between(-8, 8), p.pick(colours))


def broad_leaf(p, colour):
    p.shape("M0 0C-38-24-30-72 0-100C30-72 38-24 0 0Z", colour, 1.8, across=True)
    p.line("M0-4V-88M0-22L-16-40M0-22L16-40M0-44L-14-61M0-44L14-61M0-64L-8-76M0-64L8-76", lighter(colour, 0.45), 1.4,
           0.7)


def flower_bed(p, left, right, y, scale, colours, greens=("#2F9432", "#4DB02E", "#237A32")):
    """Big leaves and blooms for the very front of a picture."""
    for x, base in p.scatter(round((right - left) / (13 * scale)), left, y - 15 * scale, right, y + 45 * scale):
        p.stamp(broad_leaf, x, base, scale * p.between(0.7, 1.1), p.between(-50, 50), p.pick(greens))
    for x, colour in zip(spread(left + 35 * scale, right - 35 * scale, len(colours)), colours):
        p.stamp(bloom, x, y - p.between(12, 58) * scale, scale * p.between(0.58, 0.95), p.between(0, 60), colour)


def tuft(p, colour):
    p.fill("M-6 0Q-7-9-12-15Q-4-11-2-3Q-3-14 1-22Q3-12 2-3Q6-12 12-14Q7-8 6 0Z", colour)


def grass(p, count, left, top, right, bottom, colours=("#A4E04C", "#3C9E2C", "#82CE3E", "#2F8F33"), blooms=WILDFLOWERS):
    """Tufts and tiny flowers, growing towards the viewer."""
    for index, (x, y) in enumerate(p.scatter(count, left, top, right, bottom)):
        scale = (0.35 + 0.7 * (y - top) / (bottom - top)) * p.between(0.75, 1.15)
        if blooms and index % 8 == 0:
            p.stamp(floret, x, y, scale * 0.85, p.between(0, 72), p.pick(blooms))
        else:
            p.stamp(tuft, x, y, scale, p.between(-10, 10), p.pick(colours))


def loose_leaves(p, count, palette, *area, size=7):
    """Leaves or petals, falling or fallen."""
    for x, y in p.scatter(count, *area):
        small_leaf(p, x, y, size * p.between(0.6, 1.2), p.between(-0.9, 0.9), tone(palette, p.between(0.25, 1)))
