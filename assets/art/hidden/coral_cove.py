"""Coral Cove's hidden-object scenes: the beach bar, and the captain's cabin."""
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
from primitives import polygon, spread
from svg import darker

OBJECTS = {"crab": "🦀", "pineapple": "🍍", "sunglasses": "🕶️", "parrot": "🦜", "seashell": "🐚", "ice_cream": "🍨",
           "sandal": "🩴", "volleyball": "🏐", "compass": "🧭", "anchor": "⚓", "map": "🗺️", "crown": "👑", "telescope": "🔭",
           "hourglass": "⌛", "lobster": "🦞", "diamond_ring": "💍"}


def thatched_hut(p, left, right, top, counter, bottom):
    middle, eaves = (left + right) / 2, counter - 178
    fixtures.booth(p, left, right, eaves - 20, counter, bottom, "#2EA898")
    for x in range(left, right - 10, 21):
        p.box(x, counter + 8, 21, bottom - counter - 8, p.pick(("#E8C468", "#D9B04E", "#C8C060")), 7, 1.2, across=True)
        p.line(f"M{x + 2} {counter + p.between(24, 44):.0f}h17m0 44h-17", "#8A6A24", 2.2)
    fixtures.countertop(p, left, right, counter)
    for down in spread(1, 0.3, 4):
        half, y = 30 + (middle - left + 14) * down, top + (eaves - top) * down
        fringe = [(middle + dx, y + index % 2 * p.between(7, 16))
                  for index, dx in enumerate(spread(half, -half, round(half / 5)))]
        outline = polygon([(middle - 22, top), (middle + 22, top), *fringe])
        with p.raised(6, 3):
            p.shape(outline, "#E8B850", 1.2)
        with p.inside(outline):
            for x, straw in p.scatter(round(half), middle - half, y - 48, middle + half, y):
                p.line(f"M{x:.0f} {straw:.0f}l{(x - middle) / half * 20:.0f} 18", p.pick(("#FFE9A0", "#B98428")), 1.3, 0.8)
    p.box(middle - 30, top - 8, 60, 14, props.WOOD, 7)
    for x in (left + 12, right - 12):
        for y in range(eaves + 26, counter - 10, 24):
            p.stamp(plants.bloom, x + p.between(-5, 5), y, 0.26, y, p.pick(("#F5529C", "#FF961F", "#FFFFFF")))


def deck_chair(p, x, y, colour):
    with p.at(x, y):
        p.ground_shadow(0, -2, 78, 0.3)
        p.rod("M-40-104L-48-6M40-104L48-6M-40-104H40", "#D9A05A", 6)
        edges = spread(-36, 36, 6)
        for index, (start, end) in enumerate(zip(edges, edges[1:])):
            p.shape(f"M{start} -106H{end}V-48L{end * 1.3} -28H{start * 1.3}L{start} -48Z",
                    "#FFFAF0" if index % 2 else colour, 0.8)
        p.fill("M-36-56H36V-48H-36Z", darker(colour, 0.5), 0.18)
        p.rod("M-52-26H52M-50-26L-56 2M50-26L56 2", "#D9A05A", 6)


def beach_ball(p, x, y, radius):
    with p.at(x, y - radius, radius / 30):
        p.ground_shadow(0, 30, 34)
        p.oval(0, 0, 30, 30, "#FFFAF0", 1.4)
        for outline, colour in (("M-6-20Q-30-14-27 13Q-22 23-14 26Q-20 0-6-20Z", "#F2453D"),
                                ("M-6-20Q-6 10 6 29Q18 26 24 18Q14-10-6-20Z", "#2EA6F2"),
                                ("M-6-20Q16-20 30 0Q28-18 14-26Q2-27-6-20Z", "#FFC526")):
            p.shape(outline, colour, 0.8)


def beach_bar(p):
    landscapes.tropical_sea(p, 260)
    fixtures.splash(p, 215, 338)
    p.spot(420, 300, 74, 9, "#FFFFFF", 0.55)
    terrain.rock(p, 420, 300, 110, "#B49A8C")
    buildings.lighthouse(p, 420, 252, 0.48)
    buildings.sailboat(p, 610, 310, 0.62)
    hang(p, 215, 310, "🐬", 58)
    terrain.shore(p, (400, 425, 430, 395, 370, 365))
    fixtures.tracks(p, "#C89A50", (520, 450), (590, 560), (800, 590), (1120, 610))
    wildlife.palm(p, 1275, 470, 440, flip=True)
    props.bunting(p, 85, 172, 790, 205, 18, 17)
    thatched_hut(p, 760, 1180, 75, 410, 515)
    row(p, 790, 1150, 320, "bottle 🍌 jar _ 🍋 bottle 🥭", 48)
    row(p, 776, 1164, 410, "🍹 🥥 _ 🍉 bowls 🥤 🍊", 52)
    fixtures.life_ring(p, 970, 470, 28)
    for x, colour in ((830, "#FFB83A"), (1110, "#F570A8")):
        indoors.stool(p, x, 495, 565, colour)
    fixtures.surfboard(p, 715, 510, 220, "#FF8A3A", -6)
    fixtures.surfboard(p, 660, 505, 180, "#A673E8", -12)
    wildlife.palm(p, 20, 520, 470)
    fixtures.signpost(p, 125, 490, 140, ("#F2604D", "#1FB8A0", "#FFB83A"))
    deck_chair(p, 250, 510, "#F2604D")
    deck_chair(p, 490, 515, "#1FB8A0")
    props.parasol(p, 385, 520, 190, "#F5529C")
    fixtures.blanket(p, 170, 560, 535, 630, "#3AA6E8")
    row(p, 220, 520, 575, "👒 🧴 📷 📻 🧺", 48)
    row(p, 240, 500, 622, "📖 _ 🥪 🍒 🧃", 42)
    fixtures.sandcastle(p, 690, 690, 0.95)
    beach_ball(p, 610, 590, 30)
    fixtures.crate(p, 965, 610, 104, 58)
    fixtures.chest(p, 1035, 700, 120)
    fixtures.rope_coil(p, 865, 672, 96)
    for x, y, width in ((90, 600, 130), (160, 690, 90), (1215, 610, 110)):
        terrain.rock(p, x, y, width, "#A8918E")
    for x, y, height, colour in ((50, 715, 115, "#FF6E8A"), (1150, 715, 96, "#FFB03A"), (1235, 720, 120, "#B57AF4"),
                                 (235, 715, 80, "#FF6A3A"), (112, 690, 84, "#FF6A3A")):
        wildlife.coral(p, x, y, height, colour)
    for x, y, width in ((420, 682, 52), (585, 460, 34), (935, 695, 40), (345, 660, 30), (1170, 625, 32)):
        wildlife.starfish(p, x, y, width)
    for x, y, width in ((488, 690, 40), (568, 672, 34), (505, 708, 26), (315, 705, 38)):
        terrain.rock(p, x, y, width, "#E4DCE8")
    skies.birds(p, 4, 500, 70, 700, 150)
    strew(p, (590, 712, "🪣", 46), (250, 478, "🐢", 52), (830, 495, "🧢", 44), (1035, 628, "🤿", 46), (88, 532, "🦭", 68),
          (800, 708, "🐟", 42), (1215, 552, "🐙", 50), (745, 560, "🥏", 42), (490, 482, "🪇", 48), (940, 554, "🥥", 40),
          (988, 554, "🍈", 44), (532, 690, "_", 46), (800, 622, "_", 40), (1215, 490, "plant", 70))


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
          (660, 680, "🐢", 56), (1235, 712, "plant", 84), (922, 540, "_", 74))
    indoors.light_shaft(p, 90, 400, 190, 230)


def pictures():
    return room_pictures("coral_cove", (beach_bar, cabin), OBJECTS)
