"""The shop's goods, in growing amounts."""
import random

from _containers import barrow, basket, open_chest, pot, sack, wrapper
from candy import GOLD
from primitives import both_sides, emblem, line, oval, path, place
from prizes import gift, pack
from svg import HUES
from tokens import coin, flower, leaf, sparkles

RED, BLUE, PURPLE = HUES["red"], HUES["blue"], HUES["purple"]
COIN_THICKNESS = 7.5


def stack(p, x, y, count):
    """Coins lying on each other, the lowest at (x, y)."""
    rim = p.linear(GOLD.dark, GOLD.light, GOLD.mid, GOLD.dark, "#C9740A", x2=1, y2=0)
    lying = (path("M-20 0v7a20 8 0 0 0 40 0v-7Z", rim, GOLD.outline, 1.8)
             + line("M-14 7v4M-7 9v4M0 10v4M7 9v4M14 7v4", "#C9740A", 1.1)
             + oval(0, 0, 20, 8, p.linear("#FFF7B0", GOLD.mid), GOLD.outline, 1.8)
             + oval(0, 0, 13.5, 4.8, "#FFCF33", "#D98A12", 1.3))
    return "".join(place(x + (level * 5 % 3 - 1) * 1.1, y - COIN_THICKNESS * level, lying) for level in range(count))


def heap(motif, scale, base, *rows):
    """A mound of a motif whose bottom row lies at `base`; `rows` gives the count in each from the top."""
    rng = random.Random(sum(rows))
    step = scale * 68
    return "".join(place((index - (count - 1) / 2) * step + rng.uniform(-1.5, 1.5),
                         base - (len(rows) - 1 - row) * step * 0.66 + rng.uniform(-2, 2),
                         motif, scale=scale, turn=rng.uniform(-30, 30))
                   for row, count in enumerate(rows) for index in sorted(range(count), key=lambda _: rng.random()))


def greenery(p, y, spread, scale):
    return both_sides(*(place(spread * share, y, leaf(p), turn=turn, scale=scale)
                        for share, turn in ((0.4, 30), (1, 66))))


def piece(motif, x, y, scale, turn=0):
    return place(x, y, motif, scale=scale, turn=turn)


def coin_goods(p):
    one = coin(p)
    spill = piece(one, -36, 37, 0.24, -15) + piece(one, 37, 38, 0.22, 20)
    return (
        stack(p, -14, 18, 3) + piece(one, 14, 10, 0.5, 10),
        stack(p, 4, 12, 7) + stack(p, -24, 26, 4) + piece(one, 22, 21, 0.48, 10),
        stack(p, 0, 10, 8) + stack(p, -28, 20, 6) + stack(p, 28, 20, 5) + stack(p, -16, 32, 2)
        + piece(one, 15, 28, 0.42, 10),
        sack(p, heap(one, 0.24, -27, 2, 3), one, RED) + spill,
        open_chest(p, heap(one, 0.26, 1, 2, 3, 4)) + spill,
        open_chest(p, heap(one, 0.22, 3, 2, 3, 4, 5, 5), PURPLE) + piece(stack(p, 0, 0, 5), -35, 37, 0.68)
        + piece(stack(p, 0, 0, 4), 35, 38, 0.68) + piece(one, 17, 39, 0.22),
    )


def flower_goods(p):
    one = flower(p)
    spill = piece(one, -37, 37, 0.25) + piece(one, 38, 38, 0.22, 20)
    return (
        greenery(p, 10, 14, 0.7) + piece(one, -14, 8, 0.5) + piece(one, 16, 14, 0.42, 20),
        pot(p, greenery(p, 4, 14, 0.66) + heap(one, 0.4, -3, 1, 2)),
        wrapper(p, greenery(p, -14, 20, 0.6) + heap(one, 0.35, -10, 2, 3)),
        basket(p, greenery(p, 2, 26, 0.5) + heap(one, 0.3, -2, 3, 4)),
        barrow(p, greenery(p, -8, 24, 0.56) + heap(one, 0.27, 1, 2, 3, 4, 5)),
        open_chest(p, greenery(p, -8, 24, 0.56) + heap(one, 0.25, 0, 2, 3, 4, 5), PURPLE) + spill,
    )


def packs(p, y, scale, *hues):
    middle = (len(hues) - 1) / 2
    fan = sorted(enumerate(hues), key=lambda entry: -abs(entry[0] - middle))
    return "".join(piece(pack(p, hue), (index - middle) * 30 * scale, y + abs(index - middle) * 4, scale,
                         (index - middle) * 17) for index, hue in fan)


def powerup_goods(p):
    return (
        piece(pack(p), 0, 0, 0.82, 8),
        packs(p, -2, 0.64, BLUE, PURPLE, HUES["pink"]),
        open_chest(p, packs(p, -18, 0.46, HUES["green"], BLUE, PURPLE, HUES["pink"], HUES["orange"]), BLUE),
    )


def bundles(p):
    gold, bloom = coin(p), flower(p)
    mixture = (piece(pack(p), 2, -20, 0.5, 8) + place(-21, 0, heap(gold, 0.25, 0, 1, 2, 2))
               + place(22, 0, heap(bloom, 0.27, 0, 1, 2, 2)) + piece(gold, 0, 2, 0.25))
    front = piece(stack(p, 0, 0, 4), -33, 36, 0.72) + piece(bloom, 34, 33, 0.32)
    return (
        piece(pack(p), 22, -12, 0.58, 16) + piece(gift(p, BLUE), -5, 2, 0.8) + front,
        basket(p, mixture),
        open_chest(p, mixture, RED) + front,
    )


def good(p, catalogue, index):
    glints = ((-34, -30, 12), (38, -20, 10), (22, -41, 8))
    return catalogue(p)[index] + sparkles(p, *glints[:1 + index // 2])


def pictures():
    for name, catalogue, count in (("coins", coin_goods, 6), ("flowers", flower_goods, 6),
                                   ("powerups", powerup_goods, 3), ("bundle", bundles, 3)):
        for index in range(count):
            yield f"{name}_{index + 1}", emblem(128, good, catalogue, index)
