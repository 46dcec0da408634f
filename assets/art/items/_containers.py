"""What goods are sold in. Each takes its contents, drawn between its back and its front."""
from candy import CREAM, GOLD, block, cord, dome, gloss, rays, shine, solid
from primitives import WHITE, both_sides, box, disc, line, oval, path, place
from svg import HUES, Hue

WOOD = HUES["wood"]
WICKER = Hue("#FFDD9A", "#E3A855", "#B5752C", "#5E3410")
CLAY = Hue("#FFB98A", "#E8794A", "#B84E26", "#66260F")


def clasp(p, y):
    return block(p, -9, y, 18, 21, 5, GOLD) + disc(0, y + 8, 3, GOLD.outline) + line(f"M0 {y + 8}v7", GOLD.outline)


def chest_base(p, hue):
    return (block(p, -43, 4, 86, 40, 5, hue) + line("M-42 21H42M-42 32H42", hue.outline, 1.4, opacity=0.5)
            + both_sides(block(p, 25, 4, 11, 40, 1, GOLD), disc(30.5, 23, 1.6, GOLD.outline),
                         disc(30.5, 36, 1.6, GOLD.outline))
            + block(p, -46, 2, 92, 9, 4, GOLD))


def chest(p, hue=WOOD):
    lid = (solid(p, "M-44 4V-12Q-44-36-22-36H22Q44-36 44-12V4Z", hue)
           + line("M-43-9H43M-41-22H41", hue.outline, 1.4, opacity=0.5) + box(-22, -32, 44, 9, 5, gloss(p))
           + both_sides(solid(p, "M25 4V-14Q25-30 17-36H26Q36-32 36-14V4Z", GOLD)))
    return place(0, -3, lid, chest_base(p, hue), clasp(p, -4))


def open_chest(p, contents, hue=WOOD):
    lid = (solid(p, "M-40 4L-44-28Q-44-42-30-42H30Q44-42 44-28L40 4Z", GOLD)
           + path("M-34 4L-37-27Q-37-35-29-35H29Q37-35 37-27L34 4Z", p.linear(hue.dark, hue.outline),
                  GOLD.outline, 1.5))
    light = place(0, -2, disc(0, 0, 42, p.radial((0, "#FFF6B0", 0.95), (1, "#FFF6B0", 0))), rays(p, 48, 10))
    return place(0, 2, lid, light, contents, chest_base(p, hue), clasp(p, 4))


def sack(p, contents, mark, hue):
    body = "M-22-14C-46 4-48 46-14 46H14C48 46 46 4 22-14Z"
    return (oval(0, -27, 29, 8, hue.outline) + contents + path(body, dome(p, hue), hue.outline)
            + solid(p, "M-21-12L-31-28Q-22-21-14-24Q0-17 14-24Q22-21 31-28L21-12Z", hue)
            + cord("M-22-12Q0-6 22-12", GOLD, 3.5) + shine("M-26 3Q-33 13-32 24", 3, 0.5)
            + place(0, 19, mark, scale=0.36))


def basket(p, contents):
    weave = "M-37 22Q0 29 37 22M-34 33Q0 40 34 33" + "".join(f"M{x} 14L{x * 0.8} 45" for x in range(-30, 31, 12))
    return (cord("M-35 10C-40-62 40-62 35 10", WICKER, 4.5) + contents
            + solid(p, "M-41 10H41L33 40Q31 47 22 47H-22Q-31 47-33 40Z", WICKER)
            + line(weave, WICKER.outline, 1.5, opacity=0.5) + block(p, -45, 6, 90, 10, 5, WICKER))


def pot(p, contents):
    return (contents + solid(p, "M-24 20H24L18 47H-18Z", CLAY) + block(p, -29, 12, 58, 12, 4, CLAY)
            + shine("M-17 29L-14 41", 2.5, 0.5))


def wrapper(p, contents):
    return (solid(p, "M0 44L-42-12Q0-30 42-12Z", CREAM) + contents + solid(p, "M-9 48L-33 2Q0 12 9 48Z", CREAM, 2)
            + solid(p, "M9 48L33 2Q-4 10-9 48Z", HUES["purple"], 2))


def barrow(p, contents):
    wheel = (disc(0, 0, 12, WOOD.mid, WOOD.outline) + disc(0, 0, 7, CREAM.mid, WOOD.outline, 1.5)
             + line("M-7 0H7M0-7V7", WOOD.outline, 1.5))
    return (contents + solid(p, "M-45 8H45L37 37H-37Z", HUES["blue"]) + line("M-41 24H41", WHITE, 1.5, opacity=0.4)
            + block(p, -48, 5, 96, 9, 4, GOLD) + both_sides(place(23, 36, wheel)))
