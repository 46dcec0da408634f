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
from primitives import rectangle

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
          (215, 690, "🐌", 40), (660, 384, "🐈", 50), (262, 600, "🪣", 48), (930, 628, "_", 42),
          (1115, 650, "_"))
    plants.loose_leaves(p, 24, plants.RUSSET, 0, 100, 1280, 420, size=9)


def orchard_view(p):
    landscapes.autumn_fields(p, 420)
    for across, y, height, palette in ((0.55, 520, 300, plants.OLIVE), (0.12, 620, 500, plants.AMBER),
                                       (0.92, 610, 470, plants.RUSSET)):
        plants.tree(p, p.width * across, y, height, palette, fruit="#E02A28")


def rafters(p):
    """The underside of a gambrel roof."""
    for x, flip in ((0, False), (1280, True)):
        with p.at(x, 0, flip=flip):
            slope = "M-10-10H470L170 56L-10 170Z"
            with p.inside(slope):
                for along in range(-140, 500, 34):
                    p.shape(f"M{along} -10h34l110 190h-34Z", p.pick(("#5E3418", "#6A3C1C")), 1.2)
            with p.raised(9, 7):
                p.rod("M-10 170L170 56L490-14", "#8A5128", 20)


def horse_box(p, left, right, top, bottom):
    door = top + 96
    p.fill(rectangle(left, top, right - left, bottom - top), p.linear("#2A1410", "#6A3418"))
    hang(p, (left + right) / 2, door - 38, "🐴", 104)
    p.box(left, door, right - left, bottom - door, "#B8382C", 2)
    p.rod(f"M{left} {door}L{right} {bottom}M{right} {door}L{left} {bottom}M{left} {door}H{right}"
          f"M{left} {top}H{right}V{bottom}H{left}Z", "#FFF0DC", 9)


def pitchfork(p, x, y, lean):
    with p.at(x, y, 1, lean):
        p.rod("M0 0V-150", "#D9A05A", 6)
        p.rod("M-17-196V-166Q-17-150 0-150Q17-150 17-166V-196M0-150V-200", "#9AA0B8", 3)


def straw(p, x, y, width):
    """A loose heap."""
    p.ground_shadow(x, y, width * 0.62)
    p.shape(f"M{x - width / 2} {y}q{width * 0.2} {-width * 0.3} {width / 2} {-width * 0.3}t{width / 2} {width * 0.3}Z", "#E8B83A", 0)
    for across, up in p.scatter(width * 2, -1, 0, 1, 1):
        p.line(f"M{x + across * width / 2:.0f} {y - up * (1 - across ** 2) * width * 0.3:.0f}"
               f"l{p.between(-15, 15):.0f} {p.between(-8, 5):.0f}", p.pick(("#FFEE9A", "#F2C24A", "#C98A22")), 1.6)


def barn(p):
    indoors.boards(p, "#B9683C", 46)
    indoors.floorboards(p, "#C99858", "#8A5128")
    for x, y in p.scatter(420, 0, 505, 1280, 720):
        p.line(f"M{x:.0f} {y:.0f}l{p.between(10, 28):.0f} {p.between(-6, 6):.0f}", p.pick(("#FFE58A", "#E8B83A")), 1.8)
    indoors.window(p, 540, 70, 780, 260, orchard_view, "#E8BE80", radius=60)
    for x in (470, 850):
        p.box(x - 17, 0, 34, 520, "#8A5128", across=True)
    rafters(p)
    props.fairy_lights(p, 480, 14, 840, 14, 14, 9)
    indoors.shelf(p, 515, 805, 276)
    row(p, 520, 800, 276, "jar 🥚 _ 🧅 bottle", 46)
    props.hay_bale(p, 85, 215, 110)
    straw(p, 290, 215, 190)
    wildlife.pumpkin(p, 175, 215, 62)
    props.bunting(p, 130, 92, 452, 60, 20, 9, colours=plants.AMBER[1:] + plants.OLIVE[1:3])
    indoors.shelf(p, -20, 455, 215, "#A9662F")
    row(p, 210, 440, 215, "🪣 _ 🧺 🪺", 52)
    horse_box(p, 24, 184, 285, 500)
    for y, items in ((320, "🍯 _ tin"), (405, "jar 🥫 bottle")):
        indoors.shelf(p, 196, 340, y)
        row(p, 198, 338, y, items, 44)
    indoors.ladder(p, 385, 222, 545, 22)
    for y, items in ((190, "tin 🪚 bottle 📻 _ jar"), (295, "🧤 jar _ 🧲 tin 🔦")):
        indoors.shelf(p, 895, 1240, y)
        row(p, 900, 1234, y, items)
    indoors.cupboard(p, 890, 1245, 415, 555, "#5C9460")
    row(p, 896, 1240, 415, "🧰 🪵 bottle 🔧 ⚙️ plant", 52)
    for x, palette in ((910, plants.OLIVE), (965, plants.AMBER), (1020, plants.GREEN)):
        indoors.dried_herbs(p, x, 62, palette)
    pitchfork(p, 515, 520, -7)
    with p.raised():
        fixtures.wheel(p, 790, 385, 46)
    for x, y in ((585, 540), (735, 540), (660, 460)):
        props.hay_bale(p, x, y, 150)
    fixtures.sack(p, 235, 560, 112)
    fixtures.sack(p, 310, 575, 92)
    fixtures.barrel(p, 50, 625, 110)
    fixtures.crate(p, 420, 700, 170, 80)
    row(p, 338, 502, 622, "🥔 🥕 🥬", 50)
    fixtures.stump(p, 255, 700, 100)
    fixtures.woodpile(p, 135, 712, 4)
    indoors.stool(p, 850, 600, 675)
    straw(p, 1060, 660, 290)
    strew(p, (945, 665, "🐐", 78), (1135, 665, "🐑", 80), (1040, 640, "_", 70))
    terrain.rail_fence(p, 895, 1290, 722, 62)
    props.basket(p, 1225, 640, 96, "#E8302C")
    wildlife.pumpkin(p, 770, 706, 96)
    wildlife.pumpkin(p, 700, 712, 58)
    straw(p, 625, 640, 150)
    strew(p, (50, 517, "🍎", 42), (660, 378, "🐈", 58), (550, 458, "👢", 48), (850, 600, "🪣", 52), (625, 625, "🦃", 72),
          (555, 665, "🐤", 36), (600, 700, "🐤", 38), (755, 600, "🐇", 54), (228, 655, "🪵", 40))
    indoors.light_shaft(p, 560, 760, 170, -250)


def pictures():
    return room_pictures("amber_orchard", (picnic, barn), OBJECTS)
