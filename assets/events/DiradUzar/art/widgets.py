"""The cocktail event's own widgets: its panels, buttons, the ladder's lock and chains, its gift and its icons."""
from candy import GOLD, dome, edges, face, frame, gloss, knob, shine, sliced, solid
from primitives import WHITE, around, box, disc, emblem, group, line, oval, path, place
from bar import party_gift, strawberry
from svg import HUES, Picture, mix
from tokens import coin, flower, lock

TEAL = HUES["blue"]
BAMBOO = ("#FFE39A", "#E0B35A", "#A8752A", "#5E3A10")


def bamboo_panel(p, w, h, paper):
    """A panel framed in bamboo, its face in `paper`."""
    rim = [box(0, 0, w, h, 26, BAMBOO[3]), box(3, 3, w - 6, h - 6, 23, p.linear(*BAMBOO[:3])),
           box(14, 14, w - 28, h - 28, 16, paper, BAMBOO[3], 2.5),
           box(18, 18, w - 36, 22, 10, WHITE, opacity=0.25)]
    for x in range(60, w - 40, 80):
        rim += [line(f"M{x} 3V13", BAMBOO[3], 2.5), line(f"M{x} {h - 13}V{h - 3}", BAMBOO[3], 2.5)]
    for y in range(60, h - 40, 80):
        rim += [line(f"M3 {y}H13", BAMBOO[3], 2.5), line(f"M{w - 13} {y}H{w - 3}", BAMBOO[3], 2.5)]
    return group(*rim)


def close_button(p):
    hue = HUES["red"]
    cross = "M-18-18L18 18M18-18L-18 18"
    return knob(p, hue) + line(cross, hue.outline, 16) + line(cross, WHITE, 10)


def title_icon(p):
    """A cocktail glass with its umbrella: the event's badge."""
    pink, orange = HUES["pink"], HUES["orange"]
    bowl = "M-40-30H40L6 10V34H18V42H-18V34H-6V10Z"
    return (disc(0, 0, 50, face(p, GOLD), GOLD.outline, 3) + disc(0, 0, 42, "#5B3FB8")
            + path("M-34-26H34L0 6Z", p.linear("#FF9A1F", "#F0386B"))
            + path(bowl, "none", WHITE, 3.5)
            + place(14, -34, path("M-20 0Q0-20 20 0Z", face(p, pink), pink.outline, 1.6), turn=20)
            + disc(-18, -30, 8, dome(p, orange), orange.outline, 1.6))


def chain(p):
    link = oval(0, 0, 20, 11, "none", "#5A5A78", 9) + oval(0, 0, 20, 11, "none", "#C9C6E0", 4.5)
    return group(*(place(x, 0, link, turn=0 if i % 2 == 0 else 0) for i, x in enumerate((-36, 0, 36))),
                 transform="rotate(-20)")


def pictures():
    yield "round_panel", sliced(300, 300, edges(40), bamboo_panel, "#FFF6DE", shadow=10)
    yield "final_panel", sliced(300, 300, edges(40), bamboo_panel, "#FFE9F2", shadow=10)
    yield "ladder_panel", sliced(300, 300, edges(40), bamboo_panel, "#E8F6FF", shadow=10)
    yield "close", emblem(96, close_button)
    yield "daub_icon", emblem(96, strawberry)
    yield "title_icon", emblem(120, title_icon)
    yield "chain", emblem(120, chain, shadow=False)
    yield "lock", emblem(120, lock)
    yield "gift_closed", emblem(200, party_gift, False)
    yield "gift_open", emblem(200, party_gift, True)
    yield "coin", emblem(96, coin)
    yield "flowers", emblem(96, flower)
