"""The small things that crowd a hidden-object scene. Decoys are drawn exactly as the objects to find are."""
import functools

from PIL import ImageFont

import plants
from candy import sticker
from primitives import spread
from svg import darker, emoji, lighter

GAP = "_"
EMOJI_SIZE = 64
EMOJI_STRIKE, EMOJI_PIXELS = 109, 128
GLAZES = ("#F2604D", "#FFB83A", "#74C23A", "#3AA6E8", "#A673E8", "#F570A8", "#2EBFB0")


def outlined_emoji(p, character):
    """Centred on the origin."""
    with p.raised(1.6, 1.1, 0.4):
        p.add(emoji(character, 0, 0, EMOJI_SIZE, filter=sticker(p, "#4A2A1C", 0.75)))


@functools.cache
def foot(character):
    """How far below its centre an emoji's lowest point is, as a share of its size."""
    mask, (_, top) = ImageFont.truetype("NotoColorEmoji.ttf", EMOJI_STRIKE).getmask2(character[0], "RGBA")
    return (top + mask.getbbox()[3]) / EMOJI_PIXELS - 0.5


def jar(p, colour):
    p.box(-19, -46, 38, 46, colour, 9, 1.5, across=True)
    p.shape("M-17-55H17L22-41L13-44L7-39L0-44L-7-39L-13-44L-22-41Z", "#FFF0DC", 1.2)
    p.box(-11, -30, 22, 18, "#FFF6DE", 4, 1)
    p.spot(0, -21, 4.5, 4.5, colour)


def bottle(p, colour):
    p.box(-4, -72, 8, 10, "#D9A05A", 2, 1)
    p.shape("M-6-64H6V-48Q15-44 15-32V-4Q15 0 10 0H-10Q-15 0-15-4V-32Q-15-44-6-48Z", colour, 1.5, across=True)
    p.box(-14, -27, 28, 15, "#FFF6DE", 0, 0)
    p.line("M-9-33Q-9-40-4-43", "#FFFFFF", 2.2, 0.7)


def plate(p, colour):
    p.spot(0, -27, 27, 27, "#FFFDF6", stroke=darker(colour, 0.45), stroke_width=1.4)
    p.spot(0, -27, 21, 21, "none", stroke=colour, stroke_width=5, stroke_dasharray="5 2.3")
    p.stamp(plants.floret, 0, -27, 1.1, 0, colour)


def bowls(p, colour):
    for level in (2, 1, 0):
        p.shape(f"M-26 {-21 - level * 10}h52q-2 18-16 21h-20q-14-3-16-21Z", lighter(colour, level % 2 * 0.7), 1.4)
    p.line("M-18-13H18", "#FFFFFF", 3, 0.8, stroke_dasharray="0.1 7")


def tin(p, colour):
    p.oval(0, -49, 5, 4, "#FFC526", 1)
    p.box(-19, -42, 38, 42, colour, 3, 1.5, across=True)
    p.box(-21, -47, 42, 9, darker(colour, 0.15), 3, 1.3, across=True)
    p.spot(0, -20, 12, 10, "#FFF6DE")
    plants.small_leaf(p, 0, -20, 7, -0.7, darker(colour, 0.1))


def volumes(p, _colour):
    for x in (-28, -14, 0, 14):
        height = p.between(44, 60)
        p.box(x, -height, 14, height, darker(p.pick(GLAZES), 0.15), 2, 1.3, across=True)
        p.line(f"M{x + 3} {8 - height:.0f}h8M{x + 3}-9h8M{x + 3}-14h8", "#FFE58A", 1.8)


def flowerpot(p, colour="#DE7A45"):
    p.shape("M-17-24H17L12 0H-12Z", colour, 1.4, across=True)
    p.box(-20, -29, 40, 9, colour, 2, 1.4, across=True)


def plant(p, colour):
    for turn in (-62, 62, -32, 32, 0):
        p.stamp(plants.broad_leaf, 0, -24, p.between(0.38, 0.48), turn, p.pick(("#4DB02E", "#2F9432")))
    flowerpot(p, colour)


def posy(p, colour):
    plants.crown(p, 0, -42, 27, 20, plants.GREEN, 4)
    for dx, dy in ((-16, -42), (-6, -55), (10, -53), (18, -40), (1, -40)):
        p.stamp(plants.floret, dx, dy, 0.8, dx * 9, colour)
    flowerpot(p)


def tulips(p, _colour):
    colour = p.pick(plants.TULIPS)
    for turn in (-24, 24, 0):
        p.stamp(plants.tulip, 0, -18, 0.58, turn, colour)
    flowerpot(p)


WARES = {ware.__name__: ware for ware in (jar, bottle, plate, bowls, tin, volumes, plant, posy, tulips)}


def put(p, x, y, item, size=52):
    """Stands an emoji, or one of the painted WARES by its name, on the point.

    A GAP keeps the place free for an object to find, and casts that object's shadow.
    """
    p.ground_shadow(x, y - 1, size * 0.48, 0.3, 0.16)
    if item in WARES:
        with p.at(x, y, size / 56):
            WARES[item](p, p.pick(GLAZES))
    elif item != GAP:
        hang(p, x, y - foot(item) * size, item, size)


def hang(p, x, y, character, size=52):
    p.stamp(outlined_emoji, x, y, size / EMOJI_SIZE, 0, character)


def row(p, left, right, y, items, size=50):
    """Stands space-separated items along a ledge."""
    names = items.split()
    half = (right - left) / len(names) / 2
    for x, item in zip(spread(left + half, right - half, len(names)), names):
        put(p, x + p.between(-2, 2), y, item, size * p.between(0.92, 1.06))


def strew(p, *things):
    """Puts each (x, y, item[, size]) down, the farthest first."""
    for thing in sorted(things, key=lambda thing: thing[1]):
        put(p, *thing)
