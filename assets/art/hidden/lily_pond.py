"""Lily Pond's hidden-object scenes: the jetty, and the tea house."""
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

OBJECTS = {"frog": "🐸", "duck": "🦆", "camera": "📷", "turtle": "🐢", "fishing_rod": "🎣", "nest": "🪺", "sandwich": "🥪",
           "umbrella": "🌂", "fan": "🪭", "violin": "🎻", "dumpling": "🥟", "bell": "🔔", "scroll": "📜", "glasses": "👓",
           "vase": "🏺", "paintbrush": "🖌️"}


def jetty(p):
    landscapes.dawn_pond(p, 290)
    for x in (240, 1160):
        p.oval(x, 308, 340, 24, "#7CCB44", 0)
    plants.hedge(p, 0, 520, 322, 62, blooms=plants.WILDFLOWERS)
    plants.hedge(p, 880, 1280, 322, 62, blooms=plants.WILDFLOWERS)
    buildings.arched_bridge(p, 700, 312, 0.62)
    p.oval(1230, 400, 290, 70, "#6CC23A", 0)
    p.oval(30, 400, 410, 92, "#6CC23A", 0)
    plants.grass(p, 70, 0, 365, 330, 470)
    plants.grass(p, 50, 1020, 360, 1280, 440)
    wildlife.willow(p, 30, 420, 430)
    plants.tree(p, 1210, 410, 440, plants.BLOSSOM)
    fixtures.bough(p, 1189, 268, -220, palette=plants.BLOSSOM)
    plants.bush(p, 330, 400, 120, blooms=plants.WILDFLOWERS)
    fixtures.bench(p, 100, 310, 400, "#F2604D")
    row(p, 106, 304, 400, "🎒 🧃 _ 👒", 48)
    props.lamp_post(p, 385, 440, 190)
    for x, y, width in ((960, 440, 90), (1040, 470, 104), (1140, 478, 70), (430, 462, 66)):
        terrain.rock(p, x, y, width)
    wildlife.reeds(p, 1240, 500, 140)
    wildlife.reeds(p, 485, 440, 120)
    wildlife.swan(p, 600, 410, 0.7)
    fixtures.rowing_boat(p, 790, 560, 290, "#3AA6E8")
    row(p, 700, 900, 508, "🧺 bottle _ 💐", 46)
    fixtures.jetty(p, -20, 570, 520, 630)
    for x in (290, 505):
        p.box(x - 11, 470, 22, 60, "#8A5128", 8, across=True)
    p.rod("M290 484Q398 520 505 484", "#E8CFA0", 4)
    fixtures.barrel(p, 70, 575, 92)
    fixtures.crate(p, 190, 566, 112, 62)
    fixtures.crate(p, 400, 578, 96, 44, "#5CA8B8")
    fixtures.rope_coil(p, 50, 622, 84)
    fixtures.net(p, 100, 300, 632, 50)
    fixtures.life_ring(p, 400, 662, 26)
    row(p, 136, 244, 506, "tin 🪱", 42)
    row(p, 354, 446, 536, "jar _", 42)
    for x, y, width in ((660, 620, 90), (950, 660, 90), (1090, 560, 84), (830, 385, 64), (760, 690, 100),
                        (1210, 575, 90), (740, 425, 60), (880, 700, 70), (992, 606, 70), (872, 590, 62),
                        (640, 470, 70), (1165, 520, 60)):
        wildlife.lily_pad(p, x, y, width)
    for x, y, width in ((1080, 680, 110), (990, 550, 62), (620, 700, 84), (545, 490, 52)):
        wildlife.lotus(p, x, y, width)
    wildlife.reeds(p, 1250, 740, 190)
    for x, y in ((810, 636), (1165, 632), (880, 432), (930, 590)):
        fixtures.splash(p, x, y)
    for x, y, character in ((810, 616, "🐟"), (1165, 612, "🐠"), (880, 418, "🦦"), (520, 230, "🦋"), (900, 165, "🕊️")):
        hang(p, x, y, character, 46)
    strew(p, (70, 486, "🪣", 50), (290, 618, "🥾", 44), (295, 566, "🧰", 54), (510, 606, "🐈", 58), (130, 618, "🪢", 42),
          (350, 622, "_"), (410, 622, "bottle", 44), (455, 620, "🐚", 36), (180, 620, "tin", 40), (505, 472, "🐦", 38),
          (1040, 270, "🐦", 44), (1135, 420, "🦩", 88), (1210, 574, "🐌", 38), (660, 620, "🦎", 42), (225, 618, "🍎", 34))
    plants.loose_leaves(p, 24, plants.BLOSSOM, 800, 150, 1280, 560)


def paper_screens(p):
    p.wash(p.linear("#FFF4DC", "#F6DDB4"))
    p.line("".join(f"M{x} 0V500" for x in range(0, 1281, 64)) + "".join(f"M0 {y}H1280" for y in range(50, 500, 75)),
           "#D8B07A", 3)
    indoors.wainscot(p, 400, "#4A94B8")
    indoors.floor(p, ("#D4D48A", "#C4C87A"), "#7A3428", width=170, rows=2, stagger=True)
    for x in (10, 330, 950, 1270):
        p.box(x - 14, 0, 28, 504, "#D8402F", 0, across=True)
    indoors.ceiling_beam(p, "#A8302A")


def tea_house(p):
    paper_screens(p)
    indoors.window(p, 372, 80, 908, 392, landscapes.lily_pond, "#A8302A", radius=70)
    props.lantern_string(p, 335, 40, 945, 40, 8, 6, size=52)
    indoors.shelf(p, 360, 920, 408, "#A85A38")
    row(p, 368, 912, 408, "posy tin 🪷 _ bowls 🎍 plate 🍊 tin plant", 46)
    for left, y, items in ((30, 150, "plant tin 🎐"), (130, 250, "_ plate 🎎"), (30, 335, "volumes 🪔 _")):
        indoors.shelf(p, left, left + 185, y, "#A85A38")
        row(p, left + 4, left + 181, y, items, 48)
    indoors.painting(p, 75, 232, 46, 56, landscapes.frost_peak)
    indoors.cupboard(p, 40, 315, 440, 570, "#3A7CA8", doors=2, worktop="#A85A38")
    row(p, 42, 313, 440, "🎋 🪘 _ 🎨 tin", 52)
    indoors.shelving(p, 975, 1250, 150, (246, 342, 438, 540), "#A85A38")
    row(p, 978, 1248, 148, "bowls 🪷 tin 🧧 plant", 48)
    for y, items in ((246, "jar _ volumes 🥢 tin"), (342, "plate 🕯️ bottle _ bowls"), (438, "tin 🫖 _ jar plate"),
                     (540, "volumes 🧺 bowls 🧮 tin")):
        row(p, 988, 1238, y, items, 46)
    indoors.rug(p, 640, 655, 370, 60, ("#2E6CA8", "#8FD0F0", "#2E6CA8", "#58A8DC"))
    indoors.table(p, 420, 860, 560, 665, colour="#A8482F")
    row(p, 440, 840, 566, "🍵 🍡 _ 🍣 🫖 🍙 🥮", 50)
    for x, y, colour in ((310, 660, "#F570A8"), (975, 660, "#FFB83A"), (640, 712, "#2EBFB0")):
        indoors.cushion(p, x, y, 140, colour)
    strew(p, (70, 710, "plant", 115), (1215, 705, "posy", 105), (975, 636, "🐩", 68), (185, 680, "🩴", 46),
          (1110, 670, "🪁", 56), (310, 636, "📖", 48))


def pictures():
    return room_pictures("lily_pond", (jetty, tea_house), OBJECTS)
