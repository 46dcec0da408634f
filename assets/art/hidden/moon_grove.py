"""Moon Grove's hidden-object scenes: the camp in the glade, and the wizard's study."""
import _fixtures as fixtures
import _indoors as indoors
import buildings
import landscapes
import plants
import props
import skies
import terrain
import wildlife
from _clutter import hang, row, strew
from _scenes import room_pictures

OBJECTS = {"guitar": "🎸", "bat": "🦇", "blueberries": "🫐", "diamond": "💎", "raccoon": "🦝", "feather": "🪶", "lizard": "🦎",
           "lollipop": "🍭", "crystal_ball": "🔮", "broom": "🧹", "dice": "🎲", "top_hat": "🎩", "magic_wand": "🪄",
           "mirror": "🪞", "envelope": "✉️", "test_tube": "🧪"}
NIGHT_BARK = "#7A54A0"


def camp(p):
    landscapes.night_wood(p, 350, 700)
    buildings.toadstool_house(p, 850, 404, 0.62, "#2EB4E8")
    plants.hedge(p, 0, 560, 410, 120, plants.TEAL, ("#7FD8FF", "#FFA3D0"))
    landscapes.night_tree(p, 70, 510, 540, plants.WISTERIA)
    landscapes.night_tree(p, 1190, 500, 520, plants.TEAL)
    fixtures.hollow(p, 1190, 430, NIGHT_BARK)
    fixtures.bough(p, 1167, 340, -180, "#4E3478", plants.TEAL)
    props.lantern_string(p, 270, 150, 1030, 130, 44, 7, size=42)
    p.glow(640, 580, 460, "#FFB060", 0.4, 0.35)
    fixtures.tent(p, 370, 500, 290, "#E8609C")
    indoors.table(p, 740, 1080, 470, 560, colour="#A8703F")
    row(p, 756, 1064, 475, "bottle 🫖 jar _ 🍞 🍇", 47)
    fixtures.crate(p, 590, 480, 110, 60)
    row(p, 536, 644, 422, "🔦 tin", 44)
    indoors.flames(p, 630, 600, 96)
    for x, y in ((565, 606), (695, 606), (600, 622), (660, 622)):
        terrain.rock(p, x, y, 44)
    fixtures.fallen_log(p, 220, 500, 570, NIGHT_BARK)
    row(p, 230, 476, 573, "🎒 ☕ _ 🍡 📖", 46)
    fixtures.blanket(p, 700, 1020, 608, 700, "#7B4BD0")
    row(p, 730, 990, 652, "🧺 🍪 🧁 _ 🧸", 46)
    fixtures.stump(p, 130, 590, 104, NIGHT_BARK)
    terrain.rock(p, 1150, 600, 120, "#7C78B4")
    for x, y, height, colour in ((1235, 620, 96, "#6FE0FF"), (1075, 625, 56, "#F0A0FF"), (500, 712, 62, "#6FE0FF")):
        wildlife.crystals(p, x, y, height, colour)
    for x in (0, 1280):
        wildlife.fern(p, x, 735, 150, plants.TEAL)
    for x, y, height, colour in ((140, 712, 96, "#2ECBF2"), (225, 705, 56, "#FF6EC0"), (1130, 712, 80, "#FFB03A"),
                                 (700, 450, 52, "#FF7A5A"), (195, 480, 58, "#FFB03A")):
        wildlife.toadstool(p, x, y, height, colour)
    hang(p, 560, 310, "🦋", 42)
    strew(p, (1060, 342, "🦉", 56), (130, 542, "🐿️", 50), (310, 700, "🦔", 50), (610, 700, "🪵", 48), (370, 498, "🐇", 50),
          (140, 624, "🐌", 32), (495, 534, "_", 60))
    skies.motes(p, 34, 0, 200, 1280, 690, colour="#F4FF9A", size=11)


def study(p):
    indoors.stonework(p, 0, 0, 1280, 500, "#7462B8", 46)
    indoors.floor(p, ("#7A66BC", "#54449C"), "#4E3478")
    indoors.ceiling_beam(p, "#4E3060")
    indoors.window(p, 960, 100, 1200, 335, landscapes.moon_grove, "#C8B8E8", radius=50)
    indoors.curtains(p, 950, 100, 1210, 340, "#1F8C9C")
    indoors.shelving(p, 45, 415, 150, (242, 336, 430, 530), "#9A5A48")
    row(p, 50, 410, 148, "bottle 🌍 _ volumes 🕯️ jar", 48)
    row(p, 60, 400, 242, "volumes 📜 bottle jar ⌛ volumes bottle", 46)
    row(p, 60, 400, 336, "jar _ volumes 🧿 bottle 🐚 tin", 46)
    row(p, 60, 400, 430, "volumes volumes 🗝️ bottle 🧲 🏺 jar", 46)
    row(p, 60, 400, 530, "🧺 volumes 🪔 tin 🎭 volumes", 52)
    for left, right, y, items in ((470, 760, 190, "jar 🦉 _ volumes 🍄"), (560, 860, 292, "bottle _ 🕰️ jar ⚗️"),
                                  (450, 620, 394, "🕯️ tin bottle")):
        indoors.shelf(p, left, right, y, "#9A5A48")
        p.glow((left + right) / 2, y - 30, 170, "#FFC8F0", 0.3, 0.5)
        row(p, left + 6, right - 6, y, items)
    indoors.painting(p, 825, 140, 56, 70, landscapes.golden_pavilion)
    indoors.cupboard(p, 865, 1240, 425, 555, "#2E7C8C", worktop="#9A5A48")
    row(p, 870, 1234, 425, "plant 🔭 volumes 🕯️ _ bottle", 54)
    for x, palette in ((520, plants.TEAL), (600, plants.OLIVE), (690, plants.BLOSSOM), (450, plants.GREEN)):
        indoors.dried_herbs(p, x, 50, palette)
    indoors.rug(p, 600, 655, 270, 56, ("#2A1E6E", "#FFC526", "#C83C8C", "#2A1E6E"))
    fixtures.cauldron(p, 610, 668, 215)
    indoors.table(p, 850, 1230, 600, 716, "#9D55EA", "#9A5A48")
    p.glow(1040, 570, 200, "#FFD866", 0.3)
    row(p, 868, 1212, 605, "🕯️ 📖 _ 🃏 🫖 jar", 50)
    fixtures.chest(p, 200, 705, 160, "#7A4498")
    wildlife.crystals(p, 55, 708, 110, "#F0A0FF")
    wildlife.toadstool(p, 790, 712, 70, "#2ECBF2")
    strew(p, (160, 608, "🕷️", 44), (450, 660, "🐈", 64), (440, 560, "📚", 54), (340, 700, "bottle", 56),
          (715, 708, "🐁", 42), (815, 545, "_", 60), (765, 560, "jar", 52))
    indoors.light_shaft(p, 990, 1170, 200, -420, "#D8E4FF")
    skies.stars(p, 46, 420, 300, 860, 640)


def pictures():
    return room_pictures("moon_grove", (camp, study), OBJECTS)
