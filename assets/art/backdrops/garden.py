"""The garden behind the lobby, and its softened twin for behind play."""
import buildings
import plants
import skies
import terrain
from painter import Painter


def distance(p):
    skies.clouds(p, (420, 235, 1.15), (1210, 215, 1.3), (800, 95, 0.7), (690, 370, 0.6), (1000, 385, 0.5))
    terrain.hills(p, (430, 385, 425, 445, 400, 375, 420), ("#A5DCC0", "#7CC79A"))
    terrain.hills(p, (455, 480, 450, 478, 462, 440, 470), ("#B5E47E", "#6CC23A"))
    for x, height, palette in ((250, 130, plants.GREEN), (420, 105, plants.GREEN), (560, 150, plants.BLOSSOM),
                               (655, 85, plants.GREEN), (955, 95, plants.BLOSSOM), (1070, 150, plants.GREEN),
                               (1220, 110, plants.BLOSSOM), (1380, 135, plants.GREEN)):
        plants.tree(p, x, 455 + height * 0.4, height, palette)


def middle(p):
    terrain.hills(p, (535, 520, 530, 522, 535), terrain.LAWN)
    plants.grass(p, 1000, 0, 545, 1600, 900)
    terrain.footpath(p, 800, 526, 800, 640, 44, 20)
    buildings.cottage(p, 800, 532, 0.62)
    for x in (715, 885):
        plants.bush(p, x, 540, 58, blooms=plants.WILDFLOWERS)
    plants.tree(p, 50, 650, 640, plants.BLOSSOM, leaf=13)
    plants.tree(p, 1555, 650, 650, plants.GREEN, leaf=14)
    for left, right in ((-10, 660), (950, 1610)):
        terrain.picket_fence(p, left, right, 668, 108)
        plants.hedge(p, left, right - 40 if left < 0 else right, 718, 128, blooms=plants.WILDFLOWERS)


def foreground(p):
    plants.tulip_row(p, -10, 850, 300, 872, 1.1)
    plants.tulip_row(p, 325, 880, 450, 925, 1.1)
    plants.tulip_row(p, 1140, 915, 1610, 838, 1.1)
    plants.flower_bed(p, -20, 500, 915, 1.1, ("#FFFFFF", "#F5529C", "#2EA6F2", "#FFFFFF", "#FFC526"))
    plants.flower_bed(p, 1110, 1620, 915, 1.1, ("#F5529C", "#FF961F", "#FFFFFF", "#9D55EA"))
    plants.loose_leaves(p, 26, plants.BLOSSOM, 60, 250, 560, 620)
    skies.motes(p, 26, 0, 100, 1600, 760)


def garden(p):
    skies.sky(p, 500)
    skies.sun_rays(p, 800, 430, 950, 0.5)
    with p.blurred(2.4):
        distance(p)
    with p.blurred(0.9):
        middle(p)
    foreground(p)


def pictures():
    sharp = Painter(1600, 900, "garden", scale=1.2, opaque=True)
    garden(sharp)
    sharp.vignette(0.15)
    yield "garden", sharp.svg()

    soft = Painter(1600, 900, "garden", scale=0.6, opaque=True)
    with soft.softened(7, "#0E3550", 0.17):
        garden(soft)
    yield "garden_soft", soft.svg()
