"""Ground, water and the things that divide them."""
from painter import curve, darker, lighter, rectangle, spread

LAWN = ("#B9E654", "#6CC23A", "#2F8F33")


def hills(p, heights, colours):
    """Land under a skyline through evenly spaced heights. Returns its path."""
    bottom = p.height + 20
    path = curve(*zip(spread(-20, p.width + 20, len(heights)), heights)) + f"V{bottom}H-20Z"
    p.fill(path, p.linear(*colours))
    return path


def footpath(p, x, top, bottom_x, bottom_width, top_width=30, bend=60, colour="#EBC688"):
    """A sandy path that widens from (x, top) to the bottom of the picture."""
    bottom, middle = p.height + 10, (top + p.height) / 2
    path = (f"M{x - top_width / 2} {top}C{x + bend - top_width} {middle - 40} {bottom_x - bottom_width * 0.15} {middle} "
            f"{bottom_x - bottom_width / 2} {bottom}h{bottom_width}C{bottom_x + bottom_width * 0.2} {middle} "
            f"{x + bend + top_width * 1.5} {middle - 40} {x + top_width / 2} {top}Z")
    p.fill(path, p.linear(lighter(colour, 0.55), colour), stroke=darker(colour, 0.2), stroke_width=5, stroke_opacity=0.4)
    with p.inside(path):
        for px, py in p.scatter(170, min(x, bottom_x - bottom_width / 2), top, max(x, bottom_x + bottom_width / 2), bottom):
            size = p.between(5, 20) * (0.25 + (py - top) / (bottom - top))
            p.spot(px, py, size, size * 0.32, p.pick((darker(colour, 0.16), lighter(colour, 0.6))), 0.65)


def picket_fence(p, left, right, y, height, colour="#FFF8EE"):
    scale = height / 100
    for rail in (0.68, 0.3):
        p.box(left, y - height * rail, right - left, 11 * scale, darker(colour, 0.12), 0, 0)
    for x in spread(left, right, round((right - left) / (38 * scale))):
        p.stamp(_picket, x, y + p.between(-2, 2) * scale, scale, p.between(-1.4, 1.4), colour)


def _picket(p, colour):
    p.fill("M-13 0V-84L0-100L13-84V0Z", p.linear(colour, colour, darker(colour, 0.1), x2=1, y2=0),
           stroke=darker(colour, 0.26), stroke_width=1.4, stroke_linejoin="round")
