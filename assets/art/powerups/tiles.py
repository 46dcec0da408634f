"""One tile for each kind of power-up."""
from candy import rays, slab, solid, sticker
from primitives import WHITE, box, disc, emblem, group, line, place
from prizes import card, gift, pack, rosette, xp_star
from svg import HUES
from tokens import bolt, coin, star

PLUS = "M-10 0H20M5-15V15"
TWICE = "M-26-2L-11 14M-11-2L-26 14M3-8C3-19 23-19 22-6C21 2 9 6 3 14H23"


def tile(p, hue, motif):
    burst = group(rays(p, 62, 10), clip_path=p.clip(box(-45, -45, 90, 83, 22, WHITE)))
    return (place(-49, -49, slab(p, 98, 98, 25, hue)) + burst
            + place(0, -3, group(motif(p), filter=sticker(p, WHITE, 1.4)), scale=0.72, filter=p.shadow(3, 2)))


def marked(motif, strokes, hue):
    """The motif with a white sign over its lower right corner."""
    sign = line(strokes, HUES[hue].outline, 17) + line(strokes, WHITE, 8)
    return place(-6, -5, motif, scale=0.92) + place(24, 29, sign, turn=-8)


def daubs(p, scale, *spots):
    mark = rosette(p) + place(0, 0, star(p), scale=0.5)
    return "".join(place(x, y, mark, scale=scale) for x, y in spots)


def instant_bingo(p):
    return place(-9, -2, card(p), turn=-10, scale=0.92) + place(22, 19, star(p), turn=10, scale=0.66)


def super_charger(p):
    return place(-30, -6, bolt(p), scale=0.62) + place(31, 8, bolt(p), scale=0.62) + place(0, 0, bolt(p), scale=1.08)


def wild(p):
    wedge = "M0 0L-28.8-39.6A49 49 0 0 1 28.8-39.6Z"
    hues = ("red", "orange", "green", "blue", "purple")
    return ("".join(place(0, 0, solid(p, wedge, HUES[hue], 2), turn=72 * index) for index, hue in enumerate(hues))
            + disc(0, 0, 31, WHITE) + place(0, -1, star(p), scale=0.58))


TILES = {
    "singleDaub": ("green", lambda p: daubs(p, 0.95, (0, 0))),
    "doubleDaub": ("blue", lambda p: daubs(p, 0.7, (-19, -16), (19, 16))),
    "tripleDaub": ("purple", lambda p: daubs(p, 0.58, (0, -22), (-25, 20), (25, 20))),
    "giftBox": ("blue", gift),
    "coinBonus": ("green", lambda p: marked(coin(p), PLUS, "green")),
    "doubleXP": ("orange", lambda p: marked(xp_star(p), TWICE, "blue")),
    "doublePayout": ("pink", lambda p: marked(coin(p), TWICE, "pink")),
    "instantBingo": ("red", instant_bingo),
    "superCharger": ("purple", super_charger),
    "wild": ("gold", wild),
}


RARITIES = {"common": "green", "super": "blue", "epic": "purple", "ultimate": "gold"}


def leaning_pack(p, hue):
    return place(0, 0, pack(p, hue), turn=8, scale=0.95)


def pictures():
    for name, (hue, motif) in TILES.items():
        yield name, emblem(96, tile, HUES[hue], motif)
    yield "pack", emblem(96, leaning_pack, HUES["purple"])
    for rarity, hue in RARITIES.items():
        yield f"pack_{rarity}", emblem(96, leaning_pack, HUES[hue])
