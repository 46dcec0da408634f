"""The daily wheel: its turning face, and the rim, hub, pointer and bulbs that stand still."""
from candy import GOLD, dome, medal, solid
from primitives import WHITE, around, circle_outline, disc, emblem, line, oval, path, place, polar
from svg import HUES, SHADOW, Picture
from tokens import flower

SLOTS = 12
RADIUS = 232
RIM_RADIUS = 266
SLOT_HUES = [HUES[name] for name in ("pink", "blue", "orange", "purple", "green", "red")]


def wedge(radius):
    """The slot that points straight up."""
    (left_x, y), (right_x, _) = polar(radius, -180 / SLOTS), polar(radius, 180 / SLOTS)
    return f"M0 0L{left_x:.2f} {y:.2f}A{radius} {radius} 0 0 1 {right_x:.2f} {y:.2f}Z"


def centred(side):
    p = Picture(side, side)
    return p, lambda *parts: p.add(place(side / 2, side / 2, *parts)).svg()


def face():
    p, finish = centred(2 * RADIUS + 8)

    def paint(hue):
        return p.radial((0.15, hue.dark), (0.55, hue.mid), (1, hue.light), cx=0, cy=0, r=RADIUS * 1.08,
                        gradientUnits="userSpaceOnUse")

    slots = (place(0, 0, path(wedge(RADIUS), paint(SLOT_HUES[slot % len(SLOT_HUES)])), turn=-360 * slot / SLOTS)
             for slot in range(SLOTS))
    spoke = f"M0 0V{-RADIUS}"
    return finish(*slots, around(SLOTS, line(spoke, GOLD.outline, 6), line(spoke, GOLD.light, 3), start=180 / SLOTS))


def rim():
    p, finish = centred(2 * RIM_RADIUS + 28)

    def band(outer, inner, fill, **attributes):
        return path(circle_outline(0, 0, outer) + circle_outline(0, 0, inner), fill, fill_rule="evenodd", **attributes)

    inner, wood, gold = RADIUS - 6, HUES["wood"], p.linear("#FFF7B8", GOLD.mid, GOLD.dark)
    return finish(band(RIM_RADIUS + 3, inner - 6, SHADOW, opacity=0.4, filter=p.blur(4)),
                  band(RIM_RADIUS, inner, GOLD.outline), band(RIM_RADIUS - 2.5, inner + 2.5, gold),
                  band(RIM_RADIUS - 8, inner + 8, wood.outline),
                  band(RIM_RADIUS - 10, inner + 10, p.linear(wood.light, wood.mid, wood.dark)))


def highlight():
    """The winning slot's glow; its tip lies 12 above the picture's foot."""
    p = Picture(150, RADIUS + 24)
    outline = wedge(RADIUS - 6)
    return p.add(place(75, RADIUS + 12, line(outline, GOLD.light, 14, filter=p.blur(4)),
                       path(outline, WHITE, fill_opacity=0.2), line(outline, WHITE, 5))).svg()


def hub(p):
    return medal(p, HUES["green"]) + place(0, 0, flower(p), scale=0.68)


def pointer(p):
    pin = "M0 46C-12 26-32 4-32-14A32 32 0 0 1 32-14C32 4 12 26 0 46Z"
    return (solid(p, pin, GOLD, 3.5) + disc(0, -14, 18, dome(p, HUES["red"]), HUES["red"].outline, 3)
            + oval(-6, -21, 6, 4, WHITE, opacity=0.75))


def bulb(p, lit):
    halo = disc(0, 0, 50, p.radial((0.35, GOLD.light, 0.95), (1, GOLD.light, 0))) if lit else ""
    glass = p.radial(WHITE, WHITE, GOLD.light) if lit else dome(p, GOLD)
    return halo + disc(0, 0, 21, glass, GOLD.mid if lit else GOLD.outline, 4)


def pictures():
    yield "wheel_face", face()
    yield "wheel_rim", rim()
    yield "wheel_highlight", highlight()
    yield "wheel_hub", emblem(112, hub)
    yield "wheel_pointer", emblem(92, pointer)
    yield "bulb_on", emblem(40, bulb, True, shadow=False)
    yield "bulb_off", emblem(40, bulb, False, shadow=False)
