"""Frost Peak's hidden-object scenes: the chalet's fireside, and the winter market."""
import _fixtures as fixtures
import _indoors as indoors
import buildings
import landscapes
import plants
import props
import skies
import terrain
import wildlife
from _clutter import row, strew
from _scenes import room_pictures

OBJECTS = {"teddy_bear": "🧸", "cocoa": "☕", "socks": "🧦", "candle": "🕯️", "toy_train": "🚂", "cookie": "🍪", "drum": "🥁",
           "radio": "📻", "sled": "🛷", "penguin": "🐧", "pretzel": "🥨", "ice_skate": "⛸️", "deer": "🦌", "gloves": "🧤",
           "trophy": "🏆", "flashlight": "🔦"}


def garland(p, *string):
    for point in props.swag(*string)[1]:
        plants.crown(p, *point, 24, 15, plants.HEDGE, 5)
    props.fairy_lights(p, *string, colours=props.FESTIVE)


def snowy_view(p):
    landscapes.snowy_range(p, 470)
    for across, y, height in ((0.7, 620, 330), (0.3, 680, 260)):
        wildlife.fir(p, p.width * across, y, height)
    skies.snowfall(p, 200, 0, 0, p.width, 720)


def fireside(p):
    indoors.boards(p, "#B9743C", 42, rounded=True)
    indoors.floorboards(p, "#A9662F", "#74421F")
    indoors.fireplace(p, 640, 300, 525)
    indoors.ceiling_beam(p, "#74421F")
    indoors.painting(p, 640, 145, 170, 105, landscapes.lily_pond)
    garland(p, 460, 322, 820, 322, 12, 13)
    row(p, 462, 818, 300, "tin 🕰️ _ plate 🪆 🔔 jar", 49)
    indoors.window(p, 100, 115, 360, 315, snowy_view)
    indoors.curtains(p, 100, 115, 360, 315, "#D8402F")
    indoors.cupboard(p, 55, 405, 400, 545, "#3C8468")
    row(p, 60, 400, 400, "plant 🫖 bowls _ 🍊 volumes", 52)
    indoors.shelving(p, 880, 1230, 135, (228, 322, 416, 520), "#C8483A")
    row(p, 886, 1224, 133, "🎁 plant ⛄ tin 🎺", 48)
    row(p, 896, 1214, 228, "volumes _ jar 🎲 volumes 🦉", 48)
    row(p, 896, 1214, 322, "plate 📷 volumes bottle _ tin", 48)
    row(p, 896, 1214, 416, "🧩 volumes _ 🪀 jar volumes", 48)
    row(p, 896, 1214, 520, "🧶 🧺 tin 🎨 volumes 🥾", 52)
    indoors.rug(p, 650, 640, 350, 66, ("#B8302C", "#FFF0DC", "#3C8468", "#FFD070"))
    p.glow(640, 550, 380, "#FFB040", 0.5, 0.35)
    fixtures.woodpile(p, 445, 560, 3)
    indoors.armchair(p, 170, 705, 1.1, "#D8503F")
    indoors.table(p, 800, 1110, 600, 705, "#3C9468")
    row(p, 818, 1092, 604, "🥧 🥛 _ 🧁 🍎", 48)
    for x, y, width, colour in ((1205, 700, 92, "#2EA6F2"), (1210, 626, 56, "#F5529C"), (345, 700, 62, "#62C81E")):
        props.present(p, x, y, width, colour)
    strew(p, (600, 660, "🐕", 84), (700, 690, "🦴", 38), (135, 622, "🧶", 46), (430, 700, "🧣", 50))


def winter_market(p):
    landscapes.snowy_range(p, 310)
    buildings.chalet(p, 930, 378, 0.6)
    for x, y, height in ((560, 390, 150), (690, 372, 170), (790, 368, 130), (1070, 400, 200), (40, 470, 420)):
        wildlife.fir(p, x, y, height)
    p.spot(850, 565, 290, 92, "#FFFFFF", stroke="#A9C6F0", stroke_width=2)
    p.spot(850, 567, 272, 80, p.linear("#7CC4F0", "#C8F0FF"), stroke="#7FA4E0", stroke_width=2)
    p.line("M660 580q80-60 170-20t160-20M720 615q120-40 90-70t-50 20t220 30", "#FFFFFF", 2, 0.7)
    wildlife.fir(p, 1220, 520, 470)
    fixtures.stall(p, 110, 520, 160, 425, 540, "#E0403A")
    terrain.snow_cap(p, 122, 508, 164, 16)
    props.fairy_lights(p, 120, 240, 510, 240, 5, 11, colours=props.FESTIVE)
    row(p, 134, 496, 335, "jar 🎁 _ tin 🔔 🪆 jar", 46)
    row(p, 116, 514, 425, "🍎 🥧 bottle _ 🍭 🧁 tin", 52)
    terrain.snow_cap(p, 100, 530, 544, 14)
    props.lamp_post(p, 590, 500, 230)
    props.fairy_lights(p, 600, 290, 1190, 170, 16, 14)
    fixtures.bench(p, 630, 850, 432, "#C8483A")
    terrain.snow_cap(p, 636, 844, 362, 8)
    row(p, 636, 844, 432, "🧣 🎒 _ 🎁", 46)
    props.snowman(p, 1150, 690, 190)
    fixtures.barrel(p, 70, 660, 100)
    fixtures.crate(p, 290, 680, 160, 70)
    row(p, 212, 368, 612, "🥾 _ 🪓", 48)
    fixtures.woodpile(p, 165, 705, 3)
    fixtures.stump(p, 560, 700, 90)
    props.present(p, 410, 700, 56, "#9D55EA")
    strew(p, (70, 562, "🦉", 52), (560, 657, "🐿️", 50), (720, 570, "🥌", 46), (810, 620, "🏒", 62), (900, 540, "🦆", 48),
          (1040, 700, "🐇", 52), (1245, 700, "🧺", 50), (700, 700, "🦔", 48), (930, 700, "🪵", 46), (1010, 600, "🥌", 42))
    skies.snowfall(p, 150, 0, 0, 1280, 720)


def pictures():
    return room_pictures("frost_peak", (fireside, winter_market), OBJECTS)
