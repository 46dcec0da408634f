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
          (730, 694, "🧸", 56))
    indoors.light_shaft(p, 540, 740, 250, -230)


def flower_stall(p):
    skies.sky(p, 340)
    skies.sun_rays(p, 760, 250, 800)
    with p.blurred(1.5):
        skies.clouds(p, (420, 120, 0.8), (860, 110, 0.7))
        terrain.hills(p, (290, 255, 285, 260, 290), ("#A5DCC0", "#7CC79A"))
        terrain.hills(p, (320, 305, 315, 295, 320), ("#B5E47E", "#6CC23A"))
        buildings.windmill(p, 800, 312, 0.62)
        for y, colour in ((328, "#FFC526"), (342, "#F5529C"), (358, "#F2453D")):
            plants.tulip_row(p, 0, y, 1280, y, 0.3, (colour,))
    terrain.hills(p, (362, 358, 362), terrain.LAWN)
    terrain.picket_fence(p, 0, 1280, 420, 76)
    plants.hedge(p, 0, 1280, 452, 92, blooms=plants.WILDFLOWERS)
    plants.grass(p, 600, 0, 455, 1280, 720)
    terrain.footpath(p, 780, 452, 690, 330, 90, 20)
    plants.tree(p, 1150, 520, 520, plants.BLOSSOM)
    fixtures.bough(p, 1126, 338, -190, palette=plants.BLOSSOM)
    plants.tree(p, 20, 480, 460)
    fixtures.stall(p, 170, 620, 150, 420, 535, "#F5529C")
    props.bunting(p, 640, 205, 1010, 165, 36, 9)
    row(p, 194, 596, 330, "posy 🌻 tin _ plant 🌵 posy", 50)
    row(p, 176, 614, 420, "tulips 💐 posy 🌹 _ tulips ✂️ plant", 52)
    fixtures.bench(p, 880, 1110, 520, "#6CB8E8")
    row(p, 888, 1102, 520, "🧺 _ 🧤 posy")
    fixtures.crate(p, 110, 590, 110, 76)
    fixtures.cart(p, 250, 500, 580, "#5CBCB0")
    row(p, 254, 496, 582, "tulips posy tulips 🌼 tulips", 54)
    terrain.rock(p, 880, 668, 96)
    fixtures.barrel(p, 1205, 620, 105)
    for x, y, character in ((690, 300, "🐝"), (1030, 320, "🐦"), (1200, 170, "🐝"), (90, 200, "🐛")):
        hang(p, x, y, character, 42)
    strew(p, (85, 516, "posy"), (135, 516, "🌱", 42), (1205, 518, "tulips", 58), (670, 520, "🐓", 62),
          (740, 570, "🐤", 36), (700, 590, "🐤", 34), (990, 630, "🍄", 40), (780, 670, "⚽", 46), (215, 560, "plant", 56))
    plants.tulip_row(p, -10, 715, 210, 745, 0.95)
    plants.flower_bed(p, 980, 1300, 745, 0.9, ("#FFFFFF", "#F5529C", "#FFC526", "#9D55EA"))
    plants.loose_leaves(p, 24, plants.BLOSSOM, 850, 250, 1280, 600)


def pictures():
    return room_pictures("tulip_meadow", (kitchen, flower_stall), OBJECTS)
