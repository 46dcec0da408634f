"""Currencies, stars, glows and the plain white shapes that screens tint."""
from candy import CREAM, edges, rays, shine, sliced, solid
from primitives import WHITE, box, disc, emblem, line, mirrored, path, place, polar
from svg import HUES, Picture
from tokens import coin, flower, lock, sparkle, sprig, star

GLOW_REACH = 28
SPINNER_DOTS = 10


def glow_frame():
    size = 96 + 2 * GLOW_REACH
    p = Picture(size, size, slice=edges(GLOW_REACH + 42), outset=edges(GLOW_REACH))
    return p.add(box(GLOW_REACH, GLOW_REACH, 96, 96, 28, "none", "#FFE25A", 22, filter=p.blur(7))).svg()


def corner_sprig(flip):
    p = Picture(88, 52)
    return p.add(place(44, 24, mirrored(sprig(p)) if flip else sprig(p), scale=0.52, filter=p.shadow(3, 2))).svg()


def spinner(p):
    shares = [(index + 1) / SPINNER_DOTS for index in range(SPINNER_DOTS)]
    return "".join(disc(*polar(38, 360 * share), 4.5 + 5.5 * share, WHITE, opacity=0.25 + 0.75 * share)
                   for share in shares)


def hand(p):
    glove = ("M-21 8V-39a9 9 0 0 1 18 0V-13a8 8 0 0 1 15 3a7.5 7.5 0 0 1 14 4a7 7 0 0 1 13 5V14Q39 27 30 35H-11"
             "Q-22 28-38 7C-45-3-33-9-27-1Z")
    return (path(glove, p.linear(WHITE, WHITE, "#E4DDF2"), CREAM.outline, 3)
            + line("M-3-13V1M12-10V3M26-6V5", CREAM.outline, 2.2)
            + solid(p, "M-12 33H31q4 0 4 4v7q0 4-4 4H-12q-4 0-4-4v-7q0-4 4-4Z", HUES["pink"], 3)
            + shine("M-10 37H29", 2))


def pictures():
    for name in ("gold", "blue", "slate"):
        yield f"star_{name}", emblem(96, star, HUES[name])
    for name, motif in dict(coin=coin, flower=flower, lock=lock, hand=hand).items():
        yield name, emblem(96, motif)
    yield "sparkle", emblem(42, sparkle, shadow=False)
    yield "sprig_left", corner_sprig(False)
    yield "sprig_right", corner_sprig(True)
    yield "glow", emblem(96, lambda p: disc(0, 0, 50, p.radial((0, WHITE, 1), (0.45, WHITE, 0.5), (0.75, WHITE, 0.13),
                                                               (1, WHITE, 0))), shadow=False)
    yield "glow_frame", glow_frame()
    yield "rays", emblem(256, rays, 50, 14, 1, WHITE, shadow=False)
    yield "rounded", sliced(40, 40, edges(17), lambda p, w, h: box(0, 0, w, h, 16, WHITE))
    yield "disc", emblem(96, lambda p: disc(0, 0, 50, WHITE), shadow=False)
    yield "ring", emblem(128, lambda p: disc(0, 0, 46.5, "none", WHITE, 7), shadow=False)
    yield "spinner", emblem(72, spinner)
