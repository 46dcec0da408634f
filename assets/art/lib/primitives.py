"""Plain shapes, outlines and placement, as SVG text. Widgets and tokens are put together from these, round the
origin and within 50 units of it; scenery lays them down through a Painter."""
import math

from svg import Picture, tag

WHITE = "#FFFFFF"


def _paint(fill, stroke, width):
    if stroke is None:
        return dict(fill=fill)
    return dict(fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def path(d, fill, stroke=None, width=2.5, **attributes):
    return tag("path", d=d, **_paint(fill, stroke, width), **attributes)


def line(d, stroke, width=2.5, **attributes):
    return path(d, "none", stroke, width, **attributes)


def oval(x, y, rx, ry, fill, stroke=None, width=2.5, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, **_paint(fill, stroke, width), **attributes)


def disc(x, y, radius, fill, stroke=None, width=2.5, **attributes):
    return oval(x, y, radius, radius, fill, stroke, width, **attributes)


def box(x, y, w, h, radius, fill, stroke=None, width=2.5, **attributes):
    return tag("rect", x=x, y=y, width=w, height=h, rx=min(radius, w / 2, h / 2), **_paint(fill, stroke, width),
               **attributes)


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def transform(x, y, scale=1, turn=0, flip=False):
    return f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale:.3f} {scale:.3f})"


def place(x, y, *children, scale=1, turn=0, **attributes):
    return group(*children, transform=transform(x, y, scale, turn), **attributes)


def mirrored(*children):
    return group(*children, transform="scale(-1 1)")


def both_sides(*children):
    return group(*children) + mirrored(*children)


def around(count, *children, start=0):
    """The children repeated evenly round the origin."""
    return "".join(place(0, 0, *children, turn=start + 360 * index / count) for index in range(count))


def spread(start, end, count):
    """`count` evenly spaced values, both ends included."""
    return [start + (end - start) * index / max(1, count - 1) for index in range(count)]


def polar(radius, degrees):
    """The point that far from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def rectangle(x, y, width, height):
    return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])


def curve(*points):
    """A smooth path through the points."""
    padded = [points[0], *points, points[-1]]
    outline = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        outline += (f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
                    f"{c[0] - (d[0] - b[0]) / 6:.1f} {c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}")
    return outline


def star_outline(outer, inner, points=5):
    return polygon(polar(inner if index % 2 else outer, 180 * index / points) for index in range(2 * points))


def circle_outline(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def box_outline(x, y, w, h, r):
    arc = f"a{r} {r} 0 0 1"
    return (f"M{x + r} {y}h{w - 2 * r}{arc} {r} {r}v{h - 2 * r}{arc} {-r} {r}"
            f"h{2 * r - w}{arc} {-r} {-r}v{2 * r - h}{arc} {r} {-r}Z")


def lettering(text, size, fill, outline=None, edge=0.09):
    """Fat Quicksand centred on the origin, with a dark outline and lip when `outline` is given."""
    def layer(paint, width, drop=0):
        return tag("text", text, y=size * (0.35 + drop), font_family="Quicksand", font_weight="bold", font_size=size,
                   text_anchor="middle", letter_spacing=size * 0.02, **_paint(paint, paint, size * width))

    rim = 0.06 + 2 * edge
    return (layer(outline, rim, 0.05) + layer(outline, rim) if outline else "") + layer(fill, 0.06)


def emblem(size, motif, *arguments, shadow=True, **options):
    """A square picture of one motif, with room left for its shadow."""
    p = Picture(size, size)
    drawn = group(motif(p, *arguments, **options), filter=p.shadow(2.2, 1.3, 0.35) if shadow else None)
    return p.add(place(size / 2, size * (0.485 if shadow else 0.5), drawn, scale=size / (108 if shadow else 102))).svg()
