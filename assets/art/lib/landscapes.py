"""The landscape of each room. All are 720 high and lay themselves out to any width, the landmark in the middle."""
import buildings
import plants
import props
import skies
import terrain
import wildlife
from primitives import spread


def far_trees(p, y, height, palettes, spacing=70, fruit=None):
    for x in spread(0, p.width, round(p.width / spacing)):
        plants.tree(p, x + p.between(-14, 14), y + p.between(-5, 8), height * p.between(0.8, 1.2), p.pick(palettes),
                    fruit=fruit)


def tulip_meadow(p):
    width, middle = p.width, p.width / 2
    skies.sky(p, 430)
    skies.sun_rays(p, middle, 330, 760, 0.5)
    with p.blurred(1.6):
        skies.clouds(p, (width * 0.15, 170, 1.05), (width * 0.87, 135, 1.1), (width * 0.7, 290, 0.5))
        terrain.hills(p, (370, 335, 375, 385, 340, 365), ("#A5DCC0", "#7CC79A"))
        terrain.hills(p, (400, 410, 385, 405, 390), ("#B5E47E", "#6CC23A"))
        buildings.cottage(p, middle + 330, 420, 0.42)
        buildings.windmill(p, middle - 330, 412, 0.36)
    terrain.hills(p, (450, 440, 418, 440, 450), terrain.LAWN)
    plants.grass(p, 120, 0, 445, width, 560)
    plants.tree(p, width * 0.08, 476, 130 + width * 0.14)
    plants.tree(p, width * 0.93, 476, 120 + width * 0.14, plants.BLOSSOM)
    buildings.windmill(p, middle, 462, 1.32)
    terrain.hills(p, (496, 484, 480, 484, 496), ("#3C9E2C", "#17602B"))
    for y, scale, colours in ((500, 0.3, ("#FFC526",)), (520, 0.4, ("#FF8AC0", "#F5529C")),
                              (550, 0.52, ("#FFFFFF", "#FFE3F0")), (588, 0.68, ("#F2453D",)),
                              (644, 0.9, ("#FFC526", "#FFB020")), (722, 1.2, ("#F5529C", "#FF8AC0")),
                              (812, 1.65, ("#9D55EA", "#F5529C", "#B57AF4"))):
        plants.tulip_row(p, -10, y, width + 10, y, scale, colours, arch=14)
    skies.birds(p, 3, width * 0.68, 190, width * 0.82, 250)
    skies.motes(p, 16, 0, 150, width, 520)


def dawn_pond(p, bank):
    """The pond's sky, far bank and water."""
    skies.sky(p, bank, ("#8FA8F0", "#FFB4C4", "#FFE6B8"))
    skies.sun_rays(p, p.width / 2, bank - 130, 700, 0.3)
    skies.sun(p, p.width / 2, bank - 150, 52)
    with p.blurred(1.6):
        skies.clouds(p, (p.width * 0.32, bank * 0.33, 0.75), (p.width * 0.7, bank * 0.26, 0.6), belly="#FFC9D6")
        terrain.hills(p, [bank - rise for rise in (110, 150, 90, 75, 135, 100)], ("#C4A8DC", "#E8C4D8"))
        far_trees(p, bank - 8, 105, (plants.GREEN, plants.HEDGE, plants.BLOSSOM))
        plants.hedge(p, 0, p.width, bank + 6, 80, plants.GREEN)
    terrain.water(p, bank, ("#C4F0F0", "#4CC6E6", "#1A8CCC"))
    p.glow(p.width / 2, bank + 50, 260, "#FFF0D0", 0.8, 0.3)


def lily_pond(p):
    width, middle = p.width, p.width / 2
    dawn_pond(p, 410)
    for side in (0, width):
        p.oval(side, 440, middle - 250, 42, "#6CC23A", 0)
    wildlife.willow(p, width * 0.05, 450, 290 + width * 0.13)
    plants.tree(p, width * 0.96, 450, 280 + width * 0.13, plants.BLOSSOM)
    plants.hedge(p, -20, middle - 340, 472, 100, blooms=plants.WILDFLOWERS)
    plants.hedge(p, middle + 340, width + 20, 472, 100, blooms=plants.WILDFLOWERS)
    buildings.arched_bridge(p, middle, 438, 1.22)
    for across, y, size in ((0.27, 510, 60), (0.76, 505, 70), (0.86, 540, 90), (0.06, 600, 90), (0.68, 600, 70),
                            (0.42, 700, 120), (0.6, 715, 100)):
        wildlife.lily_pad(p, width * across, y, size)
    wildlife.swan(p, middle, 622, 1.6)
    for across, y, size in ((0.16, 555, 90), (0.2, 690, 150), (0.81, 675, 140)):
        wildlife.lotus(p, width * across, y, size)
    wildlife.reeds(p, 15, 735, 210)
    wildlife.reeds(p, width - 15, 735, 230)
    plants.loose_leaves(p, 30, plants.BLOSSOM, width * 0.62, 180, width, 600)
    skies.motes(p, 14, 0, 200, width, 600)


def autumn_fields(p, horizon):
    skies.sky(p, horizon, ("#F7923E", "#FFC76A", "#FFF3C4"))
    skies.sun_rays(p, p.width * 0.3, horizon - 110, 800, 0.35)
    skies.sun(p, p.width * 0.3, horizon - 110, 46)
    with p.blurred(1.6):
        skies.clouds(p, (p.width * 0.4, horizon * 0.26, 0.7), (p.width * 0.72, horizon * 0.36, 0.85), belly="#FFD9A0",
                     top="#FFF8E4")
        terrain.hills(p, [horizon - rise for rise in (70, 95, 55, 90, 110, 60)], ("#E8A070", "#E8B878"))
        terrain.hills(p, [horizon - rise for rise in (25, 15, 35, 20)], ("#E8C858", "#C9A030"))
        far_trees(p, horizon + 10, 85, (plants.AMBER, plants.RUSSET, plants.OLIVE), 62)
    terrain.hills(p, [horizon + drop for drop in (30, 18, 14, 20, 32)], ("#DCD050", "#A8AC2C", "#667E1E"))
    plants.grass(p, round(p.width / 2), 0, horizon + 40, p.width, 720, ("#E4DA5E", "#7E9420", "#C2C03A"), ())


def amber_orchard(p):
    width, middle = p.width, p.width / 2
    autumn_fields(p, 420)
    terrain.footpath(p, middle - 20, 474, middle, 400, 130, 20, "#E8B474")
    buildings.barn(p, middle - 20, 480, 1.2)
    terrain.rail_fence(p, -10, middle - 175, 520, 62)
    terrain.rail_fence(p, middle + 175, width + 10, 520, 62)
    props.hay_bale(p, middle + 170, 515, 90)
    plants.tree(p, width * 0.05, 600, 260 + width * 0.22, plants.AMBER, fruit="#E02A28")
    plants.tree(p, width * 0.97, 600, 250 + width * 0.22, plants.RUSSET, fruit="#FFD23E")
    plants.loose_leaves(p, 220, plants.AMBER, 0, 560, width, 720, size=9)
    for across, y, size in ((0.27, 610, 80), (0.15, 700, 170), (0.3, 712, 100), (0.91, 705, 125)):
        wildlife.pumpkin(p, width * across, y, size)
    props.basket(p, width * 0.75, 695, 150, "#E8302C")
    plants.loose_leaves(p, 26, plants.RUSSET, 0, 120, width, 520, size=10)


def tropical_sea(p, horizon):
    skies.sky(p, horizon, ("#18AEE8", "#7FE4F4", "#F0FFE4"))
    skies.sun_rays(p, p.width * 0.72, 70, 800, 0.3)
    with p.blurred(1.5):
        skies.clouds(p, (p.width * 0.3, horizon - 20, 0.85), (p.width * 0.74, horizon - 6, 1.05),
                     (p.width * 0.62, horizon * 0.3, 0.5))
        p.oval(p.width * 0.1, horizon + 6, 170, 48, "#56B89A", 0)
    terrain.water(p, horizon, ("#0E94C8", "#1CCFC4", "#9CF5D8", "#9CF5D8"))


def coral_cove(p):
    width, middle = p.width, p.width / 2
    tropical_sea(p, 370)
    buildings.sailboat(p, middle + width * 0.25, 430, 0.8)
    p.spot(middle, 490, 215, 22, "#FFFFFF", 0.55)
    terrain.rock(p, middle, 484, 250, "#B49A8C")
    p.oval(middle, 392, 98, 30, "#62C83A", 1.5)
    buildings.lighthouse(p, middle, 400, 1.18)
    for dx in (-82, 80):
        plants.bush(p, middle + dx, 412, 72, plants.GREEN)
    for dx, y, size in ((-135, 492, 105), (130, 494, 115), (-40, 500, 70), (196, 498, 46)):
        terrain.rock(p, middle + dx, y, size, "#A8918E")
    terrain.shore(p, (520, 560, 596, 580, 590, 548, 515))
    wildlife.palm(p, width * 0.02, 640, 400 + width * 0.12)
    wildlife.palm(p, width * 0.99, 630, 370 + width * 0.12, flip=True)
    for across, y, size, colour in ((0.2, 700, 110, "#FFB03A"), (0.1, 720, 160, "#FF6E8A"), (0.8, 712, 115, "#B57AF4"),
                                    (0.9, 722, 150, "#FF6E8A")):
        wildlife.coral(p, width * across, y, size, colour)
    wildlife.starfish(p, width * 0.38, 660, 84)
    wildlife.starfish(p, width * 0.64, 676, 54, "#F5529C")
    for x in (0, width):
        wildlife.fern(p, x, 735, 140)
    skies.birds(p, 4, middle - 230, 170, middle - 90, 280)


def snowy_range(p, horizon):
    skies.sky(p, horizon, ("#3C58B8", "#9AA8EC", "#FFC4CC"))
    skies.stars(p, 50, 0, 0, p.width, horizon * 0.35)
    with p.blurred(1.2):
        for across, height in ((0.1, 0.56), (0.92, 0.6), (0.3, 0.68), (0.66, 0.88)):
            terrain.mountain(p, p.width * across, horizon, horizon * height, snow="#FFF4F6")
        terrain.snowfield(p, [horizon - rise for rise in (30, 5, 20, 0, 35)])
        for x in spread(0, p.width, round(p.width / 42)):
            wildlife.fir(p, x + p.between(-12, 12), horizon + p.between(8, 24), p.between(60, 115), "#4A8CA0")
    terrain.snowfield(p, [horizon + drop for drop in (25, 45, 35, 50, 20)])


def frost_peak(p):
    width, middle = p.width, p.width / 2
    snowy_range(p, 440)
    terrain.footpath(p, middle, 560, middle + 50, 300, 56, -30, "#CFE0FA")
    for across, y, height in ((0.19, 530, 220), (0.83, 535, 240)):
        wildlife.fir(p, width * across, y, height)
    buildings.chalet(p, middle, 566, 1.22)
    wildlife.fir(p, width * 0.03, 690, 330 + width * 0.14)
    wildlife.fir(p, width * 0.98, 700, 350 + width * 0.14)
    props.snowman(p, width * 0.26, 690, 185)
    props.lamp_post(p, width * 0.76, 676, 200)
    skies.snowfall(p, round(width / 6), 0, 0, width, 720)


def night_wood(p, horizon, moon_x):
    skies.sky(p, horizon, ("#170F4E", "#45249A", "#A860D0"))
    skies.stars(p, round(p.width / 8), 0, 0, p.width, horizon * 0.8)
    skies.moon(p, moon_x, 125, 62)
    with p.blurred(1.8):
        terrain.hills(p, [horizon - rise for rise in (70, 40, 60, 35, 80)], ("#4A2C9C", "#2C2580"))
        for x in spread(0, p.width, round(p.width / 90)):
            plants.tree(p, x, horizon + 14, p.between(120, 190), plants.NIGHT, bark="#33266E")
    terrain.hills(p, [horizon + drop for drop in (5, 14, 4, 12, 2)], ("#2C74A0", "#1A4C7C", "#14245A"))
    p.glow(p.width / 2, horizon + 8, p.width * 0.7, "#B99CFF", 0.5, 0.07)
    plants.grass(p, round(p.width / 2), 0, horizon + 25, p.width, 720, ("#3A9CB0", "#14386A", "#2A7A9C"),
                 ("#7FD8FF", "#D9A6FF"))


def night_tree(p, x, y, height, palette):
    plants.tree(p, x, y, height, palette, bark="#4E3478")
    for across in spread(-0.33, 0.33, 11):
        wildlife.hanging_vine(p, x + across * height, y - height * (0.42 + abs(across) * 0.3),
                              p.between(0.08, 0.2) * height, plants.WISTERIA)


def moon_grove(p):
    width, middle = p.width, p.width / 2
    night_wood(p, 470, middle + 150)
    night_tree(p, width * 0.01, 600, 330 + width * 0.2, plants.WISTERIA)
    night_tree(p, width * 1.01, 600, 300 + width * 0.2, plants.TEAL)
    buildings.toadstool_house(p, middle - 20, 560, 1.2)
    for step in range(5):
        p.oval(middle - 30 + (step % 2) * 26, 584 + step * (22 + step * 2.5), 28 + step * 7, 7 + step * 2, "#9C94DC",
               1.5)
    for x in (0, width):
        wildlife.fern(p, x, 730, 190, plants.TEAL)
    for across, y, height, colour in ((0.27, 590, 66, "#FFB03A"), (0.72, 585, 80, "#B57AF4"),
                                      (0.15, 695, 175, "#2ECBF2"), (0.28, 706, 84, "#2ECBF2"),
                                      (0.86, 690, 150, "#FF7A5A"), (0.73, 708, 76, "#FF6EC0")):
        wildlife.toadstool(p, width * across, y, height, colour)
    skies.motes(p, round(width / 28), 0, 240, width, 690, colour="#F4FF9A", size=13)


def golden_pavilion(p):
    width, middle = p.width, p.width / 2
    skies.sky(p, 500, ("#5A1E6E", "#D8506A", "#FFB040", "#FFEE9A"))
    skies.sun_rays(p, middle, 400, 760, 0.4, "#FFE58A")
    skies.stars(p, 50, 0, 0, width, 200)
    for across, y, radius, colour in ((0.24, 225, 85, "#FFE066"), (0.78, 210, 100, "#FFD0E8"),
                                      (0.92, 290, 55, "#FFE066"), (0.08, 260, 55, "#A8F0FF")):
        skies.firework(p, width * across, y, radius, colour)
    with p.blurred(1.6):
        terrain.hills(p, (440, 420, 460, 425, 445), ("#D8784A", "#A8502C"))
        far_trees(p, 510, 150, (plants.AMBER, plants.OLIVE), 95)
    plants.hedge(p, 0, width, 548, 120, blooms=("#FFC526", "#FFFFFF"))
    terrain.paving(p, 540, ("#FFE6B8", "#F0B868"))
    p.shape(f"M{middle - 54} 580h108l90 145h-288Z", "#D8352F")
    p.line(f"M{middle - 46} 584l-82 140M{middle + 46} 584l82 140", "#FFC526", 4)
    buildings.gazebo(p, middle, 585, 1.35)
    for side in (-1, 1):
        props.lamp_post(p, middle + side * width * 0.38, 640, 250)
        props.present(p, middle + side * 215, 660, 76, "#9D55EA" if side < 0 else "#2EA6F2")
    props.lantern_string(p, -10, 30, middle, -10, 44, round(width / 260), size=70)
    props.lantern_string(p, middle, -10, width + 10, 30, 44, round(width / 260), size=70)
    plants.flower_bed(p, -20, width * 0.27, 735, 1, ("#FFC526", "#F2453D", "#FFFFFF"))
    plants.flower_bed(p, width * 0.73, width + 20, 735, 1, ("#FFFFFF", "#FF961F", "#FFC526"))
    skies.motes(p, round(width / 36), 0, 150, width, 650, colour="#FFE58A")
