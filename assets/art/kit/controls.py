"""Wells, fields, tabs, toggles and the other widgets that come in one colour."""
import random

from candy import CREAM, GOLD, dome, edges, face, gloss, hollow, knob, orb, sides, sliced
from primitives import WHITE, box, disc, emblem, group, line, path
from svg import HUES, INK, SHADOW, Picture, mix

WOOD = HUES["wood"]
BUBBLE_FILL = "#FFFDF6"
HEADER_HEIGHT = 78


def inset(p, w, h):
    return box(0, 0, w, h, 14, "#EBD09A") + box(0, 1.5, w, h - 1.5, 14, "#F7E2B4")


def field(p, w, h):
    return box(1.25, 1.25, w - 2.5, h - 2.5, 13, p.linear((0, "#E6DAC2"), (0.2, WHITE), (1, WHITE)), WOOD.mid)


def tab(p, w, h, hue):
    def shape(margin):
        radius = 20 - margin
        return (f"M{margin} {h - margin}V20a{radius} {radius} 0 0 1 {radius} {-radius}"
                f"H{w - 20}a{radius} {radius} 0 0 1 {radius} {radius}V{h - margin}Z")

    return (path(shape(1), face(p, hue), hue.outline, 2) + line(shape(3.5), WHITE, 1.5, opacity=0.3)
            + box(8, 5, w - 16, h * 0.36, 12, gloss(p, 0.5)))


def switch(on):
    p = Picture(96, 52)
    hue = HUES["green" if on else "slate"]
    thumb = group(orb(p, 70 if on else 26, 25, 21, CREAM, 2), filter=p.shadow(2, 1))
    return p.add(box(2, 5, 92, 42, 21, p.linear(hue.dark, hue.mid, mix(hue.mid, hue.light, 0.5)), hue.outline),
                 thumb).svg()


def badge(p, w, h):
    red = HUES["red"]
    return (box(0, 0, w, h, h, red.outline) + box(1.2, 1.2, w - 2.4, h - 2.4, h, WHITE)
            + box(3.5, 3.5, w - 7, h - 7, h, face(p, red)))


def bubble(p, w, h):
    return box(1.5, 1.5, w - 3, h - 3, 22, BUBBLE_FILL, INK, 3)


def bubble_tail():
    """Its top 8 units lie over the bubble's lower edge."""
    edge = "M1.5 6.5Q11 6.5 15 26Q24 6.5 34.5 6.5"
    return Picture(36, 28).add(path(edge + "V0H1.5Z", BUBBLE_FILL), line(edge, INK, 3)).svg()


def header():
    width, shade = 1280, 10
    p = Picture(width, HEADER_HEIGHT + shade, outset=(0, 0, 0, shade))
    rng = random.Random(4)
    p.add(box(0, HEADER_HEIGHT - 1, width, shade + 1, 0, p.linear((0, SHADOW, 0.45), (1, SHADOW, 0))),
          box(0, 0, width, 70, 0, p.linear("#C98748", WOOD.mid, "#8F5125")))
    for _ in range(90):
        x, y, length = rng.uniform(-100, width), rng.uniform(2, 66), rng.uniform(50, 170)
        p.add(line(f"M{x:.0f} {y:.1f}q{length / 2:.0f} {rng.uniform(-4, 4):.1f} {length:.0f} 0t{length:.0f} 0",
                   rng.choice((WOOD.outline, WOOD.dark, WOOD.light)), rng.uniform(0.6, 1.4), opacity=0.24))
    return p.add(box(0, 68, width, 10, 0, GOLD.outline), box(0, 69.5, width, 6.5, 0, face(p, GOLD))).svg()


def pictures():
    yield "well", sliced(52, 44, sides(22), hollow, 21)
    yield "well_box", sliced(56, 56, edges(20), hollow, 16, "#33190A", "#452612")
    yield "inset", sliced(44, 44, edges(17), inset)
    yield "field", sliced(56, 56, edges(18), field)
    yield "checkbox", sliced(48, 48, edges(18), field)
    yield "tab_on", sliced(64, 58, sides(24), tab, HUES["orange"])
    yield "tab_off", sliced(64, 58, sides(24), tab, WOOD)
    yield "toggle_on", switch(True)
    yield "toggle_off", switch(False)
    yield "knob", emblem(48, knob, GOLD)
    yield "badge", sliced(36, 34, sides(17), badge, shadow=2)
    yield "dot_on", emblem(22, lambda p: orb(p, 0, 0, 46, GOLD, 7), shadow=False)
    yield "dot_off", emblem(22, lambda p: disc(0, 0, 28, dome(p, WOOD), WOOD.outline, 6), shadow=False)
    yield "bubble", sliced(72, 72, edges(26), bubble, shadow=6)
    yield "bubble_tail", bubble_tail()
    yield "header", header()
