"""Ground, water and the things that divide them."""
from primitives import curve, polygon, rectangle, spread
from svg import darker, lighter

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
    p.fill(path, p.linear(lighter(colour, 0.55), colour), stroke=darker(colour, 0.2), stroke_width=5,
           stroke_opacity=0.4)
    with p.inside(path):
        for px, py in p.scatter(170, min(x, bottom_x - bottom_width / 2), top, max(x, bottom_x + bottom_width / 2),
                                bottom):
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


def rail_fence(p, left, right, y, height, colour="#B9793F"):
    for rail in (0.78, 0.42):
        p.box(left, y - height * rail, right - left, height * 0.15, colour, 3, 1.5)
    for x in spread(left + height * 0.2, right - height * 0.2, round((right - left) / height / 1.2) + 1):
        p.ground_shadow(x, y, height * 0.25)
        p.box(x - height * 0.09, y - height, height * 0.18, height, colour, 4, 1.5, across=True)
        for rail in (0.7, 0.34):
            p.spot(x, y - height * rail, 1.8, 1.8, darker(colour, 0.55))


def ripples(p, count, *area, colour="#FFFFFF"):
    _, top, _, bottom = area
    for x, y in p.scatter(count, *area):
        near = 0.3 + (y - top) / (bottom - top)
        p.line(f"M{x:.0f} {y:.0f}h{p.between(12, 55) * near:.0f}", colour, 2.6 * near, p.between(0.2, 0.6))


def water(p, top, colours):
    p.fill(rectangle(-20, top, p.width + 40, p.height - top + 20), p.linear(*colours))
    ripples(p, round(p.width / 9), -20, top + 6, p.width, p.height)


def shore(p, heights, sand="#FBDF9E"):
    """A beach with a line of surf along its edge."""
    edge = curve(*zip(spread(-20, p.width + 20, len(heights)), heights))
    p.line(edge, "#C8FFF0", 64, 0.4)
    p.line(edge, "#FFFFFF", 3, 0.7, transform="translate(0 -30)", stroke_dasharray="70 26 24 34")
    beach = hills(p, heights, (lighter(sand, 0.25), sand, darker(sand, 0.1)))
    p.line(edge, darker(sand, 0.14), 22, 0.5, transform="translate(0 9)")
    p.line(edge, "#FFFFFF", 9)
    p.line(edge, "#FFFFFF", 15, stroke_dasharray="6 21 14 19 1 16")
    with p.inside(beach):
        for x, y in p.scatter(round(p.width / 2.5), 0, min(heights) + 30, p.width, p.height):
            p.spot(x, y, p.between(1, 4), p.between(0.8, 1.6), p.pick((darker(sand, 0.22), "#FFFBEA")), 0.6)


def rock(p, x, y, width, colour="#9A97B4"):
    with p.at(x, y, width / 100, flip=p.pick((True, False))):
        p.ground_shadow(0, 0, 62)
        p.shape("M-50-2Q-52-26-34-44Q-16-60 12-56Q38-50 46-26Q54-4 46 0Q0 8-50-2Z", colour, 160 / width)
        p.fill("M-34-38Q-16-55 10-51Q26-48 31-39Q0-28-34-38Z", lighter(colour, 0.4), 0.8)
        p.fill("M31-36Q46-24 46-2Q30 3 10 3Q28-12 31-36Z", darker(colour, 0.25), 0.55)


def mountain(p, x, y, height, colour="#7F9FD8", snow="#FFFFFF"):
    with p.at(x, y, height / 100):
        outline = "M-135 0L-84-42L-66-46L-38-76L-24-78L0-100L26-76L38-74L68-42L84-38L135 0Z"
        p.fill(outline, p.linear(colour, lighter(colour, 0.35)))
        with p.inside(outline):
            p.fill("M-80-100H80V-44L52-36L44-52L30-34L18-54L2-36L-12-56L-28-38L-38-54L-56-34L-80-44Z", snow)
            p.fill("M0-100L-5-78L9-62L0-44L20-24L12 0H140V-100Z", darker(colour, 0.25), 0.38)
            p.fill("M-38-76L-42-56L-30-42L-44-16L-20-44L-31-58ZM-84-42L-82-22L-96-4L-70-24Z", darker(colour, 0.25),
                   0.25)


def snowfield(p, heights):
    field = hills(p, heights, ("#FFFFFF", "#E4F0FF", "#B4CFF4"))
    with p.inside(field):
        for x, y in p.scatter(round(p.width / 28), 0, min(heights) + 30, p.width, p.height):
            width = p.between(40, 130)
            p.fill(f"M{x:.0f} {y:.0f}q{width / 2:.0f} -12 {width:.0f} 0q{-width / 2:.0f} -4 {-width:.0f} 0", "#9DBDEE",
                   0.45)


def snow_cap(p, left, right, y, depth=12):
    """Snow lying along a ledge."""
    drips = [(x, y + depth * (0.5 if index % 2 else 0.1) * p.between(0.6, 1.3))
             for index, x in enumerate(spread(right, left, round((right - left) / 16) + 2))]
    p.fill(curve(*drips) + f"Q{left - 6} {y - depth} {left + depth} {y - depth}H{right - depth}Q{right + 6} {y - depth} {right} {y}Z",
           p.linear("#FFFFFF", "#FFFFFF", "#CFE2FB"), stroke="#9DBDEE", stroke_width=1.2)


def floor_point(p, top, across, depth):
    """A point of a floor in perspective: `across` is measured at its far edge, `depth` runs from 0 to 1."""
    return p.width / 2 + (across - p.width / 2) * (1 + 0.9 * depth), top + (p.height - top) * depth


def paving(p, top, colours, width=64, rows=6, stagger=False):
    """Chequered tiles, or staggered boards, from `top` to the bottom of the picture."""
    for row in range(-1, rows):
        for column in range(-round(p.width / 2 / width) - 1, round(p.width / 2 / width) + 1):
            left, start = p.width / 2 + column * width, row + (column % 2 / 2 if stagger else 0)
            far, near = ((max(0, edge) / rows) ** 1.25 for edge in (start, start + 1))
            corners = ((left, far), (left + width, far), (left + width, near), (left, near))
            colour = darker(colours[(row + column) % len(colours)], p.pick((0, 0.03, 0.07)))
            p.fill(polygon(floor_point(p, top, *corner) for corner in corners), colour,
                   stroke=darker(colours[-1], 0.28), stroke_width=1.4)
    p.fill(rectangle(0, top, p.width, 90), p.linear((0, "#3A1420", 0.35), (1, "#3A1420", 0)))
