"""Coral Cove's hidden-object scenes: the beach bar, and the captain's cabin."""
import _fixtures as fixtures
import _indoors as indoors
import buildings
import landscapes
import props
import skies
import terrain
import wildlife
from _clutter import hang, row, strew
from _scenes import room_pictures

OBJECTS = {"crab": "🦀", "pineapple": "🍍", "sunglasses": "🕶️", "parrot": "🦜", "seashell": "🐚", "ice_cream": "🍨",
           "sandal": "🩴", "volleyball": "🏐", "compass": "🧭", "anchor": "⚓", "map": "🗺️", "crown": "👑", "telescope": "🔭",
           "hourglass": "⌛", "lobster": "🦞", "diamond_ring": "💍"}


def beach_bar(p):
    landscapes.tropical_sea(p, 260)
    fixtures.splash(p, 270, 358)
    p.spot(420, 300, 74, 9, "#FFFFFF", 0.55)
    terrain.rock(p, 420, 300, 110, "#B49A8C")
    buildings.lighthouse(p, 420, 252, 0.48)
    buildings.sailboat(p, 610, 310, 0.62)
    hang(p, 270, 330, "🐬", 58)
    terrain.shore(p, (400, 425, 430, 395, 370, 365))
    wildlife.palm(p, 1275, 470, 440, flip=True)
    fixtures.stall(p, 760, 1180, 150, 410, 515, "#1FB8A0")
    row(p, 784, 1156, 320, "bottle 🍌 jar _ 🍋 bottle 🥭", 48)
    row(p, 766, 1174, 410, "🍹 🥥 _ 🍉 bowls 🥤 🍊", 52)
    fixtures.life_ring(p, 970, 470, 28)
    for x, colour in ((830, "#FFB83A"), (1110, "#F570A8")):
        indoors.stool(p, x, 495, 565, colour)
    fixtures.surfboard(p, 700, 510, 220, "#FF8A3A", -6)
    fixtures.surfboard(p, 640, 505, 180, "#A673E8", -12)
    wildlife.palm(p, 20, 520, 470)
    fixtures.blanket(p, 170, 540, 520, 615, "#3AA6E8")
    props.parasol(p, 380, 535, 190, "#F5529C")
    row(p, 205, 505, 580, "👒 🧴 _ 📻 🧺", 48)
    fixtures.sandcastle(p, 690, 680, 0.95)
    fixtures.chest(p, 1010, 680, 120)
    for x, y, width in ((90, 600, 130), (160, 690, 90), (1215, 610, 110)):
        terrain.rock(p, x, y, width, "#A8918E")
    for x, y, height, colour in ((50, 715, 115, "#FF6E8A"), (1150, 715, 96, "#FFB03A"), (1235, 720, 120, "#B57AF4"),
                                 (250, 715, 70, "#FF8A5A")):
        wildlife.coral(p, x, y, height, colour)
    for x, y, width in ((450, 675, 52), (560, 470, 34), (900, 690, 40)):
        wildlife.starfish(p, x, y, width)
    skies.birds(p, 4, 500, 90, 700, 170)
    strew(p, (575, 712, "🪣", 46), (200, 480, "🐢", 56), (830, 495, "🧢", 44), (1010, 608, "🤿", 46), (88, 532, "🦭", 68),
          (815, 690, "🧃", 42), (1215, 552, "🐙", 50), (620, 570, "🥏", 42), (480, 490, "🥥", 38))


def open_sea(p):
    landscapes.tropical_sea(p, 400)
    buildings.sailboat(p, p.width / 2, 540, 2.6)


def cabin(p):
    indoors.boards(p, "#3C9C9C", 42)
    indoors.wainscot(p, 385, "#A9662F")
    indoors.floorboards(p, "#C98A4A", "#74421F")
    indoors.ceiling_beam(p, "#74421F")
    for left, view in ((60, open_sea), (270, landscapes.coral_cove)):
        indoors.window(p, left, 125, left + 160, 285, view, "#E8AC34", radius=80)
    fixtures.net(p, -10, 500, 40, 52)
    wildlife.starfish(p, 245, 72, 44)
    wildlife.starfish(p, 120, 60, 32, "#FFC526")
    indoors.bunk(p, 40, 450, 425, "#E0483A")
    row(p, 70, 340, 412, "🪗 🐈 _ 📖", 54)
    indoors.shelving(p, 520, 870, 135, (227, 319, 411, 520), "#A9662F")
    row(p, 526, 864, 133, "bottle ⛵ 🪸 tin 🐡", 50)
    row(p, 535, 855, 227, "volumes 🌍 _ bottle volumes 🏺", 47)
    row(p, 535, 855, 319, "🗝️ jar volumes ⏰ _ bottle", 47)
    row(p, 535, 855, 411, "🕯️ 📻 volumes 🤿 tin 🔔", 48)
    row(p, 535, 855, 520, "🪢 tin bottle 🧺 volumes jar", 50)
    fixtures.ships_wheel(p, 965, 135, 62)
    indoors.pendant_lamp(p, 1150, 120, "#F2604D")
    indoors.shelf(p, 905, 1250, 285)
    row(p, 910, 1244, 285, "bottle 🪙 volumes _ plate 🪸")
    fixtures.barrel(p, 1200, 560, 135)
    fixtures.crate(p, 1050, 545, 150, 100)
    row(p, 978, 1122, 447, "bottle _ 🐟", 50)
    indoors.rug(p, 600, 660, 330, 54, ("#B8302C", "#FFD070", "#1F5C8C", "#D8503F"))
    indoors.table(p, 760, 1180, 605, 716, colour="#9A5428")
    row(p, 780, 1160, 610, "🪶 📜 🕯️ _ 🔍 🍺 🧮", 50)
    fixtures.chest(p, 200, 708, 160)
    fixtures.sack(p, 60, 700, 100)
    fixtures.barrel(p, 400, 700, 84)
    strew(p, (1200, 428, "🐒", 66), (162, 611, "💰", 52), (400, 619, "🍌", 46), (310, 708, "🪙", 34), (520, 690, "👢", 58),
          (660, 680, "🐢", 56), (1235, 712, "plant", 84))
    indoors.light_shaft(p, 90, 400, 190, 230)


def pictures():
    return room_pictures("coral_cove", (beach_bar, cabin), OBJECTS)
