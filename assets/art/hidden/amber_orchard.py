"""Amber Orchard's hidden-object scenes: the harvest picnic, and the barn."""
import _fixtures as fixtures
import _indoors as indoors
import buildings
import landscapes
import plants
import props
import terrain
import wildlife
from _clutter import hang, row, strew
from _scenes import room_pictures

OBJECTS = {"pie": "🥧", "squirrel": "🐿️", "pear": "🍐", "hedgehog": "🦔", "backpack": "🎒", "grapes": "🍇", "chestnut": "🌰",
           "owl": "🦉", "rooster": "🐓", "axe": "🪓", "corn": "🌽", "mouse": "🐁", "banjo": "🪕", "milk": "🥛", "hammer": "🔨",
           "piglet": "🐖"}


def picnic(p):
    landscapes.autumn_fields(p, 310)
    buildings.barn(p, 640, 352, 0.55)
    for x, height, palette in ((430, 210, plants.OLIVE), (880, 230, plants.AMBER)):
        plants.tree(p, x, 380, height, palette, fruit="#E02A28")
    for x in (505, 545, 770, 805):
        wildlife.sunflower(p, x, 425, p.between(110, 135))
    terrain.rail_fence(p, -10, 1290, 432, 66)
    plants.tree(p, 110, 520, 540, plants.AMBER, fruit="#E02A28")
    fixtures.bough(p, 134, 340, 200, palette=plants.AMBER)
    plants.tree(p, 1190, 510, 530, plants.RUSSET, fruit="#FFD23E")
    fixtures.bough(p, 1166, 322, -190, palette=plants.RUSSET)
    plants.loose_leaves(p, 330, plants.AMBER, 0, 450, 1280, 720, size=8)
    indoors.table(p, 300, 690, 475, 570)
    row(p, 318, 672, 480, "jar 🍎 bottle _ 🥖 🧀 jar", 48)
    row(p, 800, 1060, 472, "🥬 🍎 _ 🍠 🥕", 52)
    fixtures.cart(p, 795, 1065, 466, "#4A9C8C")
    fixtures.blanket(p, 400, 860, 598, 700, "#F2453D")
    row(p, 450, 810, 640, "🧺 🥪 _ 🍯 bottle 🍩", 50)
    row(p, 480, 780, 688, "🍏 🥨 🧃 🍪", 40)
    props.hay_bale(p, 190, 610, 130)
    fixtures.stump(p, 1010, 670, 104)
    props.basket(p, 1180, 590, 100, "#FFD23E")
    props.basket(p, 330, 700, 96, "#E8302C")
    for x, y, width in ((730, 560, 66), (55, 640, 84), (100, 712, 112), (1220, 712, 120), (910, 700, 62)):
        wildlife.pumpkin(p, x, y, width)
    hang(p, 730, 130, "🪁", 56)
    strew(p, (160, 540, "👒", 50), (1010, 620, "🍄", 44), (940, 382, "🐦", 40), (275, 342, "🐦", 40), (1090, 700, "🍂", 44),
          (215, 690, "🐌", 40), (660, 384, "🐈", 50), (240, 490, "🪣", 48))
    plants.loose_leaves(p, 24, plants.RUSSET, 0, 100, 1280, 420, size=9)


def orchard_view(p):
    landscapes.autumn_fields(p, 420)
    for across, y, height, palette in ((0.55, 520, 300, plants.OLIVE), (0.12, 620, 500, plants.AMBER),
                                       (0.92, 610, 470, plants.RUSSET)):
        plants.tree(p, p.width * across, y, height, palette, fruit="#E02A28")


def barn(p):
    indoors.boards(p, "#C8683C", 46)
    indoors.floorboards(p, "#C99858", "#8A5128")
    for x, y in p.scatter(420, 0, 505, 1280, 720):
        p.line(f"M{x:.0f} {y:.0f}l{p.between(10, 28):.0f} {p.between(-6, 6):.0f}", p.pick(("#FFE58A", "#E8B83A")), 1.8)
    indoors.window(p, 540, 100, 780, 290, orchard_view, "#E8BE80")
    p.rod("M470 150L370 36M470 150L540 60M850 150L950 36M850 150L780 60", "#8A5128", 16)
    for x in (470, 850):
        p.box(x - 17, 0, 34, 520, "#8A5128", across=True)
    indoors.ceiling_beam(p, "#74421F")
    props.fairy_lights(p, 480, 44, 840, 44, 14, 9)
    indoors.shelf(p, 515, 805, 306)
    row(p, 520, 800, 306, "jar 🥚 _ 🧅 bottle", 46)
    props.hay_bale(p, 70, 215, 120)
    wildlife.pumpkin(p, 170, 215, 62)
    props.bunting(p, -10, 52, 380, 46, 26, 10, colours=plants.AMBER[1:] + plants.OLIVE[1:3])
    indoors.shelf(p, -20, 455, 215, "#A9662F")
    row(p, 210, 440, 215, "🪣 _ 🧺 🪺", 52)
    indoors.shelf(p, 30, 330, 335)
    row(p, 36, 324, 335, "jar jar 🍯 _ tin 🥫", 46)
    indoors.ladder(p, 375, 222, 545, 22)
    for y, items in ((190, "tin 🪚 bottle 📻 _ jar"), (295, "🧤 jar _ 🧲 tin 🔦")):
        indoors.shelf(p, 895, 1240, y)
        row(p, 900, 1234, y, items)
    indoors.cupboard(p, 890, 1245, 415, 555, "#5C9460")
    row(p, 896, 1240, 415, "🧰 🪵 bottle 🔧 ⚙️ plant", 52)
    for x, palette in ((1010, plants.OLIVE), (1070, plants.AMBER), (1140, plants.GREEN)):
        indoors.dried_herbs(p, x, 52, palette)
    for x, y in ((585, 540), (735, 540), (660, 460)):
        props.hay_bale(p, x, y, 150)
    fixtures.barrel(p, 85, 570, 130)
    fixtures.sack(p, 200, 560, 112)
    fixtures.sack(p, 275, 575, 92)
    fixtures.crate(p, 420, 690, 170, 80)
    row(p, 338, 502, 612, "🥔 🥕 🥬", 50)
    indoors.stool(p, 900, 615, 690)
    props.basket(p, 1190, 700, 120, "#E8302C")
    fixtures.woodpile(p, 90, 705, 4)
    wildlife.pumpkin(p, 780, 700, 96)
    strew(p, (85, 442, "🍎", 42), (660, 378, "🐈", 58), (545, 458, "👢", 48), (900, 615, "🪣", 52), (660, 680, "🐑", 92),
          (560, 640, "🐤", 36), (545, 695, "🐤", 38), (1090, 690, "🐇", 54), (275, 708, "🪵", 46))
    indoors.light_shaft(p, 560, 760, 200, -250)


def pictures():
    return room_pictures("amber_orchard", (picnic, barn), OBJECTS)
