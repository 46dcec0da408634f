"""Buttons, panels, ribbons, medals and bars, in every hue."""
from candy import edges, face, frame, gloss, knob, medal, shine, sides, slab, sliced
from primitives import box, emblem, mirrored, path, place
from svg import HUES, PAPER, mix


def button(p, w, h, radius, hue):
    return slab(p, w, h, radius, hue)


def panel(p, w, h, hue):
    return box(10, 10, w - 20, h - 24, 17, p.linear((0, "#E9CF9C"), (0.14, PAPER), (1, PAPER))) + frame(p, w, h, hue)


def ribbon(p, w, h, hue):
    middle = w / 2
    tail = (path(f"M52 21H2L16 47L2 {h - 2}H52Z", p.linear(hue.mid, hue.dark), hue.outline)
            + path(f"M26 63L52 {h - 2}V54Z", hue.outline))
    paint = p.linear(mix(hue.light, hue.mid, 0.3), hue.mid, hue.dark)
    return (tail + place(w, 0, mirrored(tail))
            + path(f"M26 9Q{middle} -5 {w - 26} 9V64Q{middle} 51 26 64Z", paint, hue.outline)
            + shine(f"M31 13Q{middle} 0 {w - 31} 13", 2, 0.55))


def bar(p, w, h, hue):
    return box(0, 0, w, h, h / 2, face(p, hue)) + box(6, 2, w - 12, h * 0.36, h, gloss(p, 0.7, 0.15))


def pictures():
    for name, hue in HUES.items():
        yield f"button_{name}", sliced(94, 78, sides(38), button, 34, hue, shadow=6)
        yield f"square_{name}", sliced(56, 56, (20, 22, 20, 22), button, 15, hue, shadow=4)
        yield f"round_{name}", emblem(72, knob, hue)
        yield f"medal_{name}", emblem(100, medal, hue)
        yield f"ribbon_{name}", sliced(380, 76, sides(54), ribbon, hue, shadow=6)
        yield f"panel_{name}", sliced(96, 96, edges(36), panel, hue, shadow=12)
        yield f"frame_{name}", sliced(96, 96, edges(36), frame, hue)
        yield f"bar_{name}", sliced(40, 28, sides(15), bar, hue)
