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
from primitives import polar, polygon, spread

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
    strew(p, (600, 660, "🐕", 84), (700, 690, "🦴", 38), (135, 622, "🧶", 46), (430, 700, "🧣", 50),
          (500, 642, "_"))


def log_kiosk(p, left, right, ridge, counter, bottom):
    middle, eaves = (left + right) / 2, counter - 180
    fixtures.booth(p, left, right, eaves, counter, bottom, "#C8483A")
    for y in range(counter + 10, bottom - 10, 21):
        p.box(left - 4, y, right - left + 8, 21, "#A9662F", 10, 1.4)
        for x in (left + 6, right - 6):
            p.oval(x, y + 10, 11, 11, "#DFA868", 1.2)
    fixtures.countertop(p, left, right, counter)
    garland(p, left + 24, counter + 26, middle, counter + 26, 18, 8)
    garland(p, middle, counter + 26, right - 24, counter + 26, 18, 8)
    gable = polygon([(left - 10, eaves), (middle, ridge), (right + 10, eaves)])
    with p.raised(8, 5), p.inside(gable):
        for x in range(left - 10, right + 10, 27):
            p.box(x, ridge, 27, eaves - ridge, "#3C8468", 0, 1.2)
    for dx, dy in (polar(30, turn) for turn in range(0, 360, 30)):
        plants.crown(p, middle + dx, eaves - 58 + dy, 14, 13, plants.GREEN, 4)
        p.oval(middle + dx + p.between(-5, 5), eaves - 58 + dy, 3.5, 3.5, "#F2453D", 0.7)
    roof = f"M{left - 34} {eaves + 6}L{middle} {ridge}L{right + 34} {eaves + 6}"
    p.rod(f"M{left} {eaves}H{right}" + roof, "#B42A28", 14)
    for colour, width, lift in (("#A9C6F0", 27, 15), ("#FFFFFF", 22, 17)):
        p.line(roof, colour, width, transform=f"translate(0 {-lift})")
    for x in spread(left + 10, right - 10, 26):
        p.shape(f"M{x - 4:.0f} {eaves + 8}h8l-4 {p.between(9, 24):.0f}Z", "#D8F0FF", 0.6)
    terrain.snow_cap(p, left - 14, right + 14, bottom + 4, 14)


def igloo(p, x, y, width):
    with p.at(x, y, width / 200):
        p.ground_shadow(0, 0, 126, 0.25, 0.12)
        dome = "M-100 0A100 112 0 0 1 100 0Q0 12-100 0Z"
        p.fill(dome, p.radial("#FFFFFF", "#EAF4FF", "#A9C6F0", cx=0.35, cy=0.2, r=0.9))
        with p.inside(dome):
            for course, top in enumerate(range(-24, -130, -25)):
                joints = "".join(f"M{dx} {top + 5}v23" for dx in range(-100 + course % 2 * 19, 100, 38))
                p.line(f"M-100 {top}Q0 {top + 12} 100 {top}{joints}", "#8FB0E4", 1.6)
        p.line(dome, "#7F9FD0", 1.8)
        p.fill("M-66 8V-26a40 42 0 0 1 80 0V8Z", "#F4F9FF", stroke="#7F9FD0", stroke_width=1.8)
        p.fill("M-54 8V-26a28 30 0 0 1 56 0V8Z", p.linear("#2C3C80", "#5C7CC8"))


def skis(p, x, y, colour):
    for dx, lean in ((-9, 7), (9, -7)):
        with p.at(x + dx, y, 1, lean):
            p.shape("M-6 0V-122Q0-148 6-122V0Z", colour, 1.3, across=True)
            p.line("M0-92v-26M0-8v-26", "#FFFAF0", 3)
            p.box(-7, -70, 14, 18, props.IRON, 3, 1)
    terrain.snow_cap(p, x - 30, x + 30, y + 2, 10)


def snowballs(p, x, y):
    for dx, dy in ((-26, 0), (0, 2), (26, 0), (-13, -21), (13, -21), (0, -42)):
        p.spot(x + dx, y + dy - 13, 14, 14, p.radial("#FFFFFF", "#FFFFFF", "#B4CFF4", cx=0.38, cy=0.3, r=0.75),
               stroke="#7F9FD0", stroke_width=1.2)


def winter_market(p):
    landscapes.snowy_range(p, 310)
    buildings.chalet(p, 930, 378, 0.6)
    for x, y, height in ((560, 390, 150), (690, 372, 170), (790, 368, 130), (1070, 400, 200), (40, 470, 420)):
        wildlife.fir(p, x, y, height)
    fixtures.tracks(p, "#7FA4E0", (930, 392), (890, 450), (640, 490), (520, 575), (150, 590))
    p.spot(830, 570, 250, 84, "#FFFFFF", stroke="#A9C6F0", stroke_width=2)
    p.spot(830, 572, 234, 73, p.linear("#7CC4F0", "#C8F0FF"), stroke="#7FA4E0", stroke_width=2)
    p.line("M660 580q80-60 170-20t160-20M720 615q120-40 90-70t-50 20t220 30", "#FFFFFF", 2, 0.7)
    terrain.rail_fence(p, 960, 1290, 452, 56)
    wildlife.fir(p, 1220, 520, 470)
    for left, y, right in ((1175, 200, 1265), (1140, 290, 1290), (1105, 385, 1290)):
        props.fairy_lights(p, left, y, right, y + 16, 14, (right - left) // 26, colours=props.FESTIVE)
    skies.twinkle(p, 1220, 52, 24, "#FFD866")
    log_kiosk(p, 110, 520, 110, 425, 540)
    row(p, 134, 496, 335, "jar 🎁 _ tin 🔔 🪆 jar", 46)
    row(p, 116, 514, 425, "🍎 🥧 bottle _ 🍭 🧁 tin", 52)
    props.lamp_post(p, 590, 500, 230)
    props.fairy_lights(p, 600, 290, 1190, 170, 16, 14)
    fixtures.bench(p, 630, 850, 432, "#3C8468")
    terrain.snow_cap(p, 636, 844, 362, 8)
    row(p, 636, 844, 432, "🧣 🎒 _ 🎁", 46)
    skis(p, 62, 565, "#2EA6F2")
    skis(p, 552, 550, "#FF961F")
    fixtures.signpost(p, 895, 478, 112, ("#E0403A", "#2EA6F2"))
    igloo(p, 1000, 520, 170)
    for x, y, width, colour in ((1255, 545, 62, "#F2453D"), (1178, 540, 54, "#62C81E"), (1222, 568, 48, "#F5529C")):
        props.present(p, x, y, width, colour)
    props.snowman(p, 1150, 700, 180)
    fixtures.barrel(p, 70, 680, 100)
    fixtures.crate(p, 290, 680, 160, 70)
    row(p, 212, 368, 612, "🥾 _ 🪓", 48)
    fixtures.woodpile(p, 165, 712, 3)
    fixtures.woodpile(p, 445, 640, 4)
    fixtures.stump(p, 560, 706, 90)
    fixtures.fallen_log(p, 640, 870, 668)
    terrain.snow_cap(p, 650, 845, 674, 10)
    row(p, 648, 848, 668, "☕ tin _ 🧺", 44)
    snowballs(p, 1245, 706)
    snowballs(p, 1010, 700)
    props.present(p, 400, 708, 56, "#9D55EA")
    strew(p, (70, 582, "🦉", 52), (560, 663, "🐿️", 50), (680, 580, "🥌", 46), (810, 600, "🏒", 62), (880, 550, "🦆", 48),
          (1072, 708, "🐇", 52), (470, 712, "🦔", 46), (930, 706, "🪵", 46), (985, 600, "🥌", 42), (760, 545, "🦭", 54),
          (515, 642, "_", 70), (1115, 492, "_", 60))
    skies.snowfall(p, 150, 0, 0, 1280, 720)


def pictures():
    return room_pictures("frost_peak", (fireside, winter_market), OBJECTS)
