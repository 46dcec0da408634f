"""The paw hunt: a sunny dog park, its digging tiles, its detective dog and its prizes."""
import plants
import skies
import terrain
from candy import GOLD, SILVER, cord, dome, face, frame, gloss, medal, orb, rays, shine, slab, solid
from event_motifs import BROWN, bone, chest, key, magnifier, paw
from painter import Painter
from primitives import WHITE, box, disc, emblem, group, line, oval, path, place
from svg import HUES, Picture, mix
from tokens import coin, flower, sparkles

GRASS = ("#7CCB3C", "#5DB52E", "#8FD64A")
SOIL = ("#B9834B", "#A06A38", "#C9935A")
TILE = 120


def park(p):
    skies.sky(p, 430)
    skies.sun_rays(p, 1180, 360, 900, 0.45)
    with p.blurred(2.2):
        skies.clouds(p, (300, 180, 1.1), (1000, 150, 1.2), (1450, 260, 0.8))
        terrain.hills(p, (400, 370, 410, 360, 395, 380, 410), ("#A5DCC0", "#7CC79A"))
        terrain.hills(p, (450, 470, 440, 465, 455, 440, 462), ("#B5E47E", "#6CC23A"))
        for x, height, palette in ((120, 150, plants.GREEN), (330, 110, plants.BLOSSOM), (1250, 130, plants.GREEN),
                                   (1480, 160, plants.BLOSSOM)):
            plants.tree(p, x, 450 + height * 0.4, height, palette)
    with p.blurred(0.8):
        terrain.hills(p, (520, 510, 525, 515, 520), terrain.LAWN)
        plants.grass(p, 900, 0, 535, 1600, 900)
        terrain.rail_fence(p, -10, 1610, 600, 70)
        plants.hedge(p, -10, 1610, 650, 110, blooms=plants.WILDFLOWERS)
    plants.flower_bed(p, -20, 480, 900, 1.1, ("#FFFFFF", "#F5529C", "#FFC526"))
    plants.flower_bed(p, 1120, 1620, 900, 1.1, ("#FF961F", "#FFFFFF", "#9D55EA"))
    skies.motes(p, 20, 0, 100, 1600, 760)


def tile(p, colours, pressed=False):
    """A patch of turf that hides a prize."""
    top, mid, low = colours if not pressed else tuple(mix(c, "#2A3A14", 0.25) for c in colours)
    body = box(-54, -50, 108, 104, 26, p.linear(top, mid, low), mix(low, "#1E2A0C", 0.55), 3)
    blades = "".join(line(f"M{x} 42q{dx} -14 {dx * 2} -26", mix(low, "#1E2A0C", 0.3), 3, opacity=0.6)
                     for x, dx in ((-34, -3), (-8, 4), (20, -2), (38, 3)))
    return (oval(0, 54, 52, 10, "#1C1408", opacity=0.25) + body + blades
            + box(-46, -44, 92, 36, 18, gloss(p, 0.45, 0.02)) + place(0, -2, paw(p, HUES["green"]), scale=0.42,
                                                                       opacity=0.35))


def hole(p, soil):
    """A dug patch: soft earth with a fresh paw print."""
    top, mid, low = soil
    return (oval(0, 54, 52, 10, "#1C1408", opacity=0.25)
            + box(-54, -50, 108, 104, 26, p.linear(top, mid, low), mix(low, "#2A1408", 0.6), 3)
            + oval(0, 4, 38, 30, p.radial((0, "#4A2A12"), (1, low)))
            + place(0, 4, paw(p, BROWN), scale=0.38, opacity=0.6))


def dog(p):
    """The detective: a round beagle with a deerstalker and his magnifier."""
    fur, ear = HUES["orange"], BROWN
    body = oval(0, 70, 62, 58, dome(p, fur), fur.outline, 3) + oval(0, 86, 38, 36, dome(p, SILVER), SILVER.outline, 2)
    ears = "".join(place(x, -8, path(f"M0 0C{-20 * s} 10 {-26 * s} 60 {-6 * s} 70C{8 * s} 74 {12 * s} 40 {8 * s} 6Z",
                                     dome(p, ear), ear.outline, 3)) for x, s in ((-52, 1), (52, -1)))
    head = oval(0, -6, 58, 52, dome(p, fur), fur.outline, 3)
    muzzle = oval(0, 18, 32, 24, dome(p, SILVER), SILVER.outline, 2) + oval(0, 6, 12, 8, "#2A1408")
    eyes = "".join(disc(x, -12, 8, "#2A1408") + disc(x + 3, -15, 3, WHITE) for x in (-22, 22))
    hat = (path("M-56-30Q0-92 56-30Z", dome(p, HUES["wood"]), HUES["wood"].outline, 3)
           + path("M-66-28H66Q60-18 0-20Q-60-18-66-28Z", face(p, HUES["wood"]), HUES["wood"].outline, 3)
           + line("M-30-54Q0-70 30-54", HUES["wood"].light, 3, opacity=0.7))
    paws = "".join(oval(x, 124, 20, 12, dome(p, fur), fur.outline, 2.5) for x in (-30, 30))
    return body + paws + ears + head + muzzle + eyes + hat + place(56, 64, magnifier(p), scale=0.7, turn=-20)


def plate(p, w, h, hue):
    return box(-w / 2, -h / 2, w, h, 22, face(p, hue), hue.outline, 4) + box(-w / 2 + 8, -h / 2 + 8, w - 16, h / 2 - 8,
                                                                            14, gloss(p, 0.4, 0.02))


def board(p):
    """The turf pitch that holds the tiles."""
    w, h = 760, 520
    pic = Picture(w + 24, h + 24)
    return pic.add(place(w / 2 + 12, h / 2 + 12,
                         box(-w / 2, -h / 2, w, h, 40, pic.linear("#E2B777", "#C99256"), HUES["wood"].outline, 6),
                         box(-w / 2 + 18, -h / 2 + 18, w - 36, h - 36, 30, pic.linear("#9BDC5A", "#6EBF3A"),
                             "#3F7A1F", 3),
                         box(-w / 2 + 24, -h / 2 + 24, w - 48, 80, 24, gloss(pic, 0.3, 0.0)))).svg()


def sign(p):
    """The final prize's wooden sign."""
    wood = HUES["wood"]
    return (box(-8, 40, 16, 60, 4, face(p, wood), wood.outline, 3)
            + box(-130, -110, 260, 170, 26, face(p, wood), wood.outline, 5)
            + box(-116, -96, 232, 142, 18, p.linear("#FFF6DE", "#F3DFB4"), mix(wood.dark, wood.outline, 0.4), 3))


def title_plate(p):
    hue = HUES["orange"]
    return (path("M-200-30H200L180 0L200 30H-200L-180 0Z", face(p, hue), hue.outline, 4)
            + place(-150, 0, paw(p, BROWN), scale=0.32) + place(150, 0, paw(p, BROWN), scale=0.32))


def counter_plate(p):
    return box(-90, -36, 180, 72, 36, p.linear("#5C3314", "#3D1F0C"), "#22110A", 3) + box(-84, -30, 168, 28, 24,
                                                                                           gloss(p, 0.25, 0.0))


def close(p):
    hue = HUES["red"]
    return (disc(0, 0, 44, dome(p, hue), hue.outline, 4)
            + line("M-16-16L16 16M16-16L-16 16", WHITE, 10))


def chain(p):
    link = oval(0, 0, 14, 9, "none", SILVER.outline, 6) + oval(0, 0, 14, 9, "none", SILVER.mid, 3)
    return "".join(place(x, 0, link, turn=0 if i % 2 else 90) for i, x in enumerate(range(-84, 96, 24)))


def padlock(p):
    body = place(-34, -6, slab(p, 68, 56, 14, GOLD))
    return cord("M-18 0V-18a18 18 0 0 1 36 0V0", SILVER, 10) + body + disc(0, 20, 7, GOLD.outline)


def ball(p):
    hue = HUES["red"]
    return orb(p, 0, 0, 40, hue) + line("M-38-8Q0 12 38-8M-30 22Q0 34 30 22", WHITE, 4, opacity=0.8)


def coins(p):
    one = coin(p)
    return "".join(place(x, y, one, scale=0.45, turn=t) for x, y, t in ((-20, 12, -10), (18, 10, 14), (0, -14, 0)))


def flowers(p):
    one = flower(p)
    return "".join(place(x, y, one, scale=0.48, turn=t) for x, y, t in ((-20, 10, -12), (20, 12, 10), (0, -14, 0)))


def corner_plant(p, hue):
    return "".join(place(x, y, flower(p, hue), scale=s) for x, y, s in ((-20, -10, 0.5), (18, -30, 0.42), (2, 12, 0.55)))


def sized(width, height, motif, *options):
    """A picture that draws its motif at its own scale, centred, with a soft shadow."""
    pic = Picture(width, height)
    return pic.add(place(width / 2, height / 2, group(motif(pic, *options), filter=pic.shadow(3, 2, 0.3)))).svg()


def pictures():
    scenery = Painter(1600, 900, "paw-park", scale=1.2, opaque=True)
    park(scenery)
    scenery.vignette(0.18)
    yield "park", scenery.svg()
    for number, (colours, soil) in enumerate(((GRASS, SOIL), (("#9AD94E", "#73C43A", "#A8E05A"), SOIL),
                                              (("#62B83A", "#4EA02C", "#7BC94A"), ("#C4905A", "#A87444", "#D6A26A")))):
        yield f"tile_{number}", emblem(TILE, tile, colours, shadow=False)
        yield f"tile_pressed_{number}", emblem(TILE, tile, colours, True, shadow=False)
        yield f"hole_{number}", emblem(TILE, hole, soil, shadow=False)
    yield "dog", sized(240, 300, lambda q: place(0, 0, dog(q), scale=1.05))
    yield "board", board(None)
    yield "sign", sized(280, 230, lambda q: place(0, 10, sign(q)))
    yield "title", sized(420, 76, title_plate)
    yield "counter", sized(190, 80, counter_plate)
    yield "close", emblem(96, close)
    yield "chain", emblem(200, chain, shadow=False)
    yield "padlock", emblem(90, padlock)
    yield "chest_closed", emblem(150, chest)
    yield "chest_open", emblem(150, chest, True)
    yield "magnifier", emblem(100, magnifier)
    yield "bone", emblem(100, bone)
    yield "ball", emblem(90, ball)
    yield "key", emblem(100, key)
    yield "coins", emblem(100, coins)
    yield "flowers", emblem(100, flowers)
    yield "plant_pink", emblem(110, corner_plant, HUES["pink"])
    yield "plant_blue", emblem(110, corner_plant, HUES["blue"])
    yield "plant_gold", emblem(110, corner_plant, HUES["gold"])
