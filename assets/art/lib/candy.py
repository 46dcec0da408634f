"""The glossy finish that every widget and token shares."""
from primitives import WHITE, box, box_outline, disc, group, line, oval, path, place, polar, polygon
from svg import HUES, SHADOW, Hue, Picture, mix, tag

GOLD = HUES["gold"]
SILVER = Hue("#FFFFFF", "#D5D9EC", "#9A9FC2", "#3F4068")
CREAM = Hue("#FFFFFF", "#FFF6DE", "#EBCF9A", "#7A4A1E")


def face(p, hue):
    return p.linear(hue.light, hue.mid, hue.dark)


def dome(p, hue):
    return p.radial(hue.light, hue.mid, hue.dark, cx=0.38, cy=0.28, r=0.78)


def gloss(p, top=0.6, bottom=0.08):
    return p.linear((0, WHITE, top), (1, WHITE, bottom))


def shine(d, width=3, opacity=0.7):
    return line(d, WHITE, width, opacity=opacity)


def solid(p, d, hue, width=2.5):
    """A shape with a hue's gradient and outline."""
    return path(d, face(p, hue), hue.outline, width)


def block(p, x, y, w, h, radius, hue):
    return box(x, y, w, h, radius, face(p, hue), hue.outline)


def orb(p, x, y, radius, hue, width=2.5):
    return (disc(x, y, radius, dome(p, hue), hue.outline, width)
            + place(x - radius * 0.35, y - radius * 0.48, oval(0, 0, radius * 0.3, radius * 0.16, WHITE, opacity=0.7),
                    turn=-33))


def cord(d, hue, width):
    """A thick outlined stroke with a light core."""
    return line(d, hue.outline, width + 4.5) + line(d, hue.mid, width) + line(d, hue.light, width * 0.35, opacity=0.8)


def puffy(p, d, hue):
    """A shape fattened by a dark outline and a light rim, its upper half glossed."""
    sheen = group(oval(0, -42, 70, 40, WHITE, opacity=0.28), clip_path=p.clip(path(d, WHITE)))
    return (path(d, hue.outline, hue.outline, 14) + path(d, hue.light, hue.light, 7) + path(d, face(p, hue)) + sheen)


def slab(p, w, h, radius, hue):
    """A button body from (0, 0): outline, bottom lip, three-stop face and gloss."""
    top = h - 4 - max(3, h * 0.09)
    margin = 3 + radius * 0.35
    paint = p.linear(hue.light, hue.mid, mix(hue.mid, hue.dark, 0.6))
    return (box(0, 0, w, h, radius, hue.outline)
            + box(2, 2, w - 4, h - 4, radius - 2, mix(hue.dark, hue.outline, 0.35))
            + box(2, 2, w - 4, top, radius - 2, paint)
            + box(3.5, 3.5, w - 7, top - 3, radius - 3, "none", WHITE, 1.5, opacity=0.35)
            + box(margin, 5, w - 2 * margin, h * 0.38, radius * 0.7, gloss(p)))


def knob(p, hue):
    return (disc(0, 0, 50, hue.outline) + disc(0, 0, 47, p.linear(hue.mid, hue.dark))
            + disc(0, -2.6, 43.5, p.linear(hue.light, hue.mid, hue.mid)) + oval(0, -21, 31, 20, gloss(p, 0.65, 0.05)))


def rays(p, radius, count, opacity=0.8, colour="#FFFBD8"):
    wedges = "".join(polygon([(0, 0), polar(radius, 360 * index / count), polar(radius, 360 * (index + 0.5) / count)])
                     for index in range(count))
    fade = p.radial((0, colour, opacity), (1, colour, 0), cx=0, cy=0, r=radius, gradientUnits="userSpaceOnUse")
    return path(wedges, fade)


def medal(p, hue):
    return (disc(0, 0, 50, GOLD.outline) + disc(0, 0, 48, p.linear("#FFF7B8", GOLD.mid, GOLD.dark))
            + disc(0, 0, 42.5, "#A85C0A") + disc(0, 0, 41, dome(p, hue)) + rays(p, 41.5, 10))


def frame(p, w, h, hue):
    """A panel's rim from (0, 0), empty inside."""
    hole = box_outline(11, 11, w - 22, h - 26, 17)
    paint = p.linear((0, hue.light), (25 / h, hue.mid), (1, hue.mid))
    rim = (box(0, 0, w, h, 28, hue.outline) + box(2, 2, w - 4, h - 4, 26, hue.dark)
           + box(2, 2, w - 4, h - 9, 26, paint) + box(3.5, 3.5, w - 7, h - 12, 25, "none", WHITE, 1.5, opacity=0.4)
           + box(9, 9, w - 18, h - 22, 19, mix(hue.dark, hue.outline, 0.45)))
    return group(rim, clip_path=p.clip(path(f"M0 0H{w}V{h}H0Z" + hole, WHITE, clip_rule="evenodd")))


def hollow(p, w, h, radius, top="#281408", bottom="#503524"):
    """A sunken bed from (0, 0), lit along its lower edge."""
    return box(0, 2, w, h - 2, radius, WHITE, opacity=0.35) + box(0, 0, w, h - 2, radius, p.linear(top, bottom))


def sticker(p, colour, spread=1.1):
    """A filter that outlines whatever it is applied to."""
    return p.filter(tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=spread),
                    tag("feComponentTransfer", tag("feFuncA", type="linear", slope=14, intercept=-0.3), result="edge"),
                    tag("feFlood", flood_color=colour), tag("feComposite", in2="edge", operator="in"),
                    tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")))


def sliced(w, h, borders, draw, *arguments, shadow=0):
    """A stretchable picture of draw(p, w, h, ...), whose shadow reaches `shadow` units outside its rectangle.

    `borders` are (left, top, right, bottom) of the rectangle; with no top and bottom it is a three-slice.
    """
    outset = (shadow, shadow // 2, shadow, shadow * 3 // 2)
    p = Picture(w + 2 * shadow, h + outset[1] + outset[3], outset=outset if shadow else None,
                slice=[border and border + extra for border, extra in zip(borders, outset)])
    shade = p.shadow(shadow / 2, shadow / 2.6, 0.42, SHADOW) if shadow else None
    return p.add(place(shadow, outset[1], draw(p, w, h, *arguments), filter=shade)).svg()


def sides(width):
    return width, 0, width, 0


def edges(width):
    return (width,) * 4
