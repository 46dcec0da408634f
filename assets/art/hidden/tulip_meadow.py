"""Tulip Meadow's hidden-object scenes: the miller's kitchen, and the flower stall."""
import _fixtures as fixtures
import _indoors as indoors
import buildings
import landscapes
import plants
import props
import skies
import terrain
from _clutter import hang, row, strew
from _scenes import room_pictures
from primitives import polar, polygon, spread
from svg import darker, lighter

OBJECTS = {"books": "📚", "teapot": "🫖", "cheese": "🧀", "alarm_clock": "⏰", "yarn": "🧶", "cat": "🐈", "key": "🔑",
           "honey": "🍯", "sun_hat": "👒", "snail": "🐌", "rabbit": "🐇", "butterfly": "🦋", "bucket": "🪣", "ladybug": "🐞",
           "boot": "🥾", "kite": "🪁"}


def kitchen(p):
    indoors.wallpaper(p, "#FFD9C8", "#F5529C")
    indoors.wainscot(p, 380, "#FFF0DC")
    indoors.floor(p, ("#FFF0D8", "#E89A78"))
    indoors.ceiling_beam(p)
    indoors.window(p, 500, 110, 780, 335, landscapes.tulip_meadow)
    indoors.curtains(p, 500, 110, 780, 335, "#F570A8")
    indoors.shelf(p, 470, 810, 352, "#FFF0DC")
    row(p, 490, 790, 352, "tulips 🐦 posy _ tulips", 48)
    indoors.shelving(p, 60, 410, 120, (210, 300, 392), "#5CBCB0")
    indoors.cupboard(p, 50, 420, 392, 545, "#5CBCB0")
    row(p, 76, 394, 210, "plate tin 🍐 plate 🧂 jar", 48)
    row(p, 76, 394, 300, "jar _ 🥫 bowls bottle 🍶", 48)
    row(p, 66, 404, 392, "🍞 bowls plate 🥚 _ tin", 52)
    for y, items in ((175, "plant 📻 jar _ tin 🕯️"), (275, "bottle 🧅 bowls 🍋 jar 🍅")):
        indoors.shelf(p, 870, 1220, y)
        row(p, 878, 1212, y, items)
    indoors.cupboard(p, 860, 1240, 400, 545, "#F590B0")
    row(p, 866, 1234, 400, "🥖 tin _ 🍲 bottle 🥕 plant", 52)
    for x, palette in ((880, plants.WISTERIA), (130, plants.GREEN), (215, plants.OLIVE), (395, plants.BLOSSOM)):
        indoors.dried_herbs(p, x, 48, palette)
    indoors.rug(p, 640, 650, 400, 66, ("#D8507C", "#FFD070", "#5CBCB0", "#F590B0"))
    indoors.table(p, 430, 850, 520, 672, "#F2604D")
    row(p, 452, 828, 524, "🥐 🍰 tulips _ 🍓 🧁", 54)
    indoors.stool(p, 350, 600, 680, "#FFC85A")
    indoors.armchair(p, 1060, 700, 0.95, "#8CB4F0")
    fixtures.sack(p, 60, 660, 120)
    props.basket(p, 150, 700, 105, "#9CD83A")
    strew(p, (350, 600, "🧺", 58), (900, 690, "🐁", 42), (1225, 700, "plant", 105), (560, 690, "🦴", 42),
          (730, 694, "🧸", 56), (250, 655, "_"))
    indoors.light_shaft(p, 540, 740, 250, -230)


def striped_stall(p, left, right, top, counter, bottom, colour):
    fixtures.booth(p, left, right, top + 40, counter, bottom)
    planks = spread(left, right, round((right - left) / 38))
    for index, (start, end) in enumerate(zip(planks, planks[1:])):
        p.box(start, counter + 8, end - start, bottom - counter - 8, lighter(colour, 0.25 + index % 2 * 0.4), 2, 1.3)
    fixtures.countertop(p, left, right, counter)
    upper, lower = spread(left + 20, right - 20, 12), spread(left - 30, right + 30, 12)
    with p.raised(9, 6):
        for index in range(11):
            stripe, width = "#FFFAF0" if index % 2 else colour, lower[1] - lower[0]
            p.shape(f"M{lower[index]:.1f} {top + 62}v8a{width / 2:.1f} 18 0 0 0 {width:.1f} 0v-8Z",
                    darker(stripe, 0.06), 1.2)
            p.shape(polygon([(upper[index], top), (upper[index + 1], top), (lower[index + 1], top + 62),
                             (lower[index], top + 62)]), stripe, 1.2)


def rose_arch(p, x, y):
    """Over a garden gate."""
    for dx in spread(-40, 40, 7):
        p.box(x + dx - 5, y - 78 + dx ** 2 / 90, 10, 76 - dx ** 2 / 90, "#6CB8E8", 5, 1.2)
    p.rod(f"M{x - 46} {y - 16}h92M{x - 46} {y - 48}h92", "#6CB8E8", 6)
    p.rod(f"M{x - 58} {y}v-110a58 58 0 0 1 116 0v110", "#FFF8EE", 9)
    climb = [(side * 62, rise) for side in (-1, 1) for rise in (96, 68, 40, 16)]
    for dx, dy in climb + [polar(62, turn) for turn in range(-90, 91, 22)]:
        plants.crown(p, x + dx, y - 110 + dy, 21, 19, plants.HEDGE, 5)
        for spot in p.scatter(2, x + dx - 14, y - 122 + dy, x + dx + 14, y - 98 + dy):
            p.stamp(plants.bloom, *spot, p.between(0.17, 0.23), 0, p.pick(("#F2453D", "#F5529C")))


def beehive(p, x, y):
    for radius, height in ((14, 62), (25, 52), (32, 39), (36, 26), (36, 13)):
        p.box(x - radius, y - height, radius * 2, 15, "#F2B83A", 7.5, 1.4)
    p.spot(x, y - 8, 8, 8, "#5C3314")


def birdhouse(p, x, y):
    """Hangs from (x, y)."""
    with p.at(x, y):
        p.line("M0 0V18", "#8A6A4A", 2)
        p.shape("M-17 62L-22 34L0 16L22 34L17 62Z", "#FFE08A", 1.4)
        p.rod("M-27 37L0 15L27 37", "#F2604D", 6)
        p.spot(0, 42, 7, 7, "#5C3314")


def watering_can(p, x, y, colour):
    with p.at(x, y):
        p.ground_shadow(0, 0, 44)
        p.rod("M20-38Q48-40 42-20Q38-10 22-10M-20-12L-46-42", colour, 6)
        p.shape("M-58-42L-45-54L-41-39Z", "#FFC526", 1.2)
        p.shape("M-20-46H20L25 0H-25Z", colour, 1.5, across=True)
        p.stamp(plants.floret, 0, -22, 1.1, 0, "#FFFFFF")


def flower_stall(p):
    skies.sky(p, 340)
    skies.sun_rays(p, 760, 250, 800)
    with p.blurred(1.5):
        skies.clouds(p, (420, 120, 0.8), (860, 90, 0.7))
        terrain.hills(p, (290, 255, 285, 260, 290), ("#A5DCC0", "#7CC79A"))
        terrain.hills(p, (320, 305, 315, 295, 320), ("#B5E47E", "#6CC23A"))
        buildings.windmill(p, 880, 312, 0.55)
        for y, colour in ((328, "#FFC526"), (342, "#F5529C"), (358, "#F2453D")):
            plants.tulip_row(p, 0, y, 1280, y, 0.3, (colour,))
    terrain.hills(p, (362, 358, 362), terrain.LAWN)
    plants.grass(p, 600, 0, 455, 1280, 720)
    terrain.footpath(p, 750, 372, 690, 330, 50, 20)
    for left, right in ((0, 660), (850, 1280)):
        terrain.picket_fence(p, left - 20, right + 20, 420, 76)
        plants.hedge(p, left, right, 452, 92, blooms=plants.WILDFLOWERS)
    rose_arch(p, 755, 455)
    plants.tree(p, 1150, 520, 520, plants.BLOSSOM)
    birdhouse(p, 1062, 342)
    fixtures.bough(p, 1126, 338, -190, palette=plants.BLOSSOM)
    plants.tree(p, 20, 480, 460)
    striped_stall(p, 170, 620, 150, 420, 535, "#F5529C")
    props.bunting(p, 596, 160, 1030, 90, 14, 10)
    row(p, 194, 596, 330, "posy 🌻 tin _ plant 🌵 posy", 50)
    row(p, 176, 614, 420, "tulips 💐 posy 🌹 _ tulips ✂️ plant", 52)
    plants.hedge(p, 215, 575, 548, 120, blooms=("#F2453D", "#F2453D", "#FFFFFF"))
    fixtures.bench(p, 880, 1110, 520, "#6CB8E8")
    row(p, 888, 1102, 520, "🧺 _ 🧤 posy")
    fixtures.crate(p, 100, 590, 120, 76)
    beehive(p, 82, 514)
    row(p, 254, 496, 604, "tulips posy tulips 🌼 tulips", 54)
    fixtures.cart(p, 250, 500, 598, "#5CBCB0")
    terrain.rock(p, 880, 668, 96)
    fixtures.barrel(p, 1205, 620, 105)
    watering_can(p, 1085, 648, "#A673E8")
    plants.bush(p, 565, 608, 104, blooms=("#FFFFFF",))
    for x, y, character in ((668, 262, "🐝"), (1030, 320, "🐦"), (1200, 170, "🐝"), (90, 200, "🐛"), (130, 440, "🐝")):
        hang(p, x, y, character, 42)
    strew(p, (140, 516, "🌱", 42), (1205, 518, "tulips", 58), (668, 535, "🐓", 62), (740, 570, "🐤", 36),
          (700, 590, "🐤", 34), (985, 630, "🍄", 40), (780, 670, "⚽", 46), (200, 610, "plant", 62), (600, 642, "_"),
          (845, 545, "tulips", 56), (590, 712, "🥕", 44), (950, 700, "🦔", 48))
    plants.tulip_row(p, -10, 715, 210, 745, 0.95)
    plants.flower_bed(p, 1000, 1300, 745, 0.9, ("#FFFFFF", "#F5529C", "#FFC526", "#9D55EA"))
    plants.loose_leaves(p, 24, plants.BLOSSOM, 850, 250, 1280, 600)


def pictures():
    return room_pictures("tulip_meadow", (kitchen, flower_stall), OBJECTS)
