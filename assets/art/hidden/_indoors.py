"""Walls, floors and furniture. Furniture is placed by its left and right edges and by heights on the canvas."""
import plants
import terrain
from primitives import polygon, rectangle, spread
from props import IRON, WOOD
from svg import darker, lighter, tag

FLOOR = 500


def wallpaper(p, colour, sprig):
    p.wash(colour)
    for column, x in enumerate(range(0, p.width + 60, 60)):
        if column % 2:
            p.fill(rectangle(x - 30, 0, 60, FLOOR), lighter(colour, 0.35))
        for y in range(20 + column % 2 * 32, FLOOR, 64):
            with p.group(opacity=0.45):
                p.stamp(plants.floret, x, y, 0.7, 0, sprig)


def boards(p, colour, height, rounded=False):
    """A wall of level planks, or of logs."""
    for y in range(0, FLOOR, height):
        shade = darker(colour, p.pick((0, 0.05, 0.1)))
        p.fill(rectangle(-4, y, p.width + 8, height), p.shaded(shade) if rounded else shade,
               stroke=darker(colour, 0.42), stroke_width=2)
        for x, grain in p.scatter(12, -40, y + 7, p.width, y + height - 7):
            p.line(f"M{x:.0f} {grain:.0f}q40 {p.between(-4, 4):.0f} {p.between(70, 150):.0f} 0", darker(colour, 0.35),
                   1.2, 0.4)
        for x in (p.between(0, p.width) for _ in range(0 if rounded else 3)):
            p.line(f"M{x:.0f} {y}v{height}m-7-10v0m14 0v0m0 {20 - height}v0m-14 0v0", darker(colour, 0.42), 2.4)


def stonework(p, left, top, right, bottom, colour, course=34):
    with p.inside(rectangle(left, top, right - left, bottom - top)):
        p.fill(rectangle(left, top, right - left, bottom - top), darker(colour, 0.3))
        for y in range(top, bottom, course):
            x = left - p.between(0, course)
            while x < right:
                width = course * p.between(1.3, 2.4)
                p.box(x + 1.5, y + 1.5, width - 3, course - 3, darker(colour, p.pick((0, 0.06, 0.13))), course / 4, 0)
                x += width


def wainscot(p, top, colour):
    p.box(-4, top, p.width + 8, FLOOR - top, colour, 0)
    for x in range(12, p.width, 106):
        p.box(x, top + 22, 86, FLOOR - top - 50, darker(colour, 0.07), 4, 1)
    p.box(-4, top - 6, p.width + 8, 13, lighter(colour, 0.2), 0, 1.5)


def floor(p, colours, skirting=WOOD, **pattern):
    terrain.paving(p, FLOOR, colours, **pattern)
    p.box(-4, FLOOR - 16, p.width + 8, 18, skirting, 0, 1.5)


def floorboards(p, colour, skirting=WOOD):
    floor(p, (colour,), skirting, width=44, rows=2, stagger=True)


def ceiling_beam(p, colour="#8A5128"):
    p.fill(rectangle(0, 30, p.width, 110), p.linear((0, "#2A1020", 0.4), (1, "#2A1020", 0)))
    p.box(-4, -4, p.width + 8, 42, colour, 0)
    for x in spread(80, p.width - 80, 6):
        p.box(x - 20, 8, 40, 44, lighter(colour, 0.1), 5)


def window(p, left, top, right, bottom, landscape, frame="#FFF6E8", radius=6):
    width, height = right - left, bottom - top
    with p.raised():
        p.box(left - 13, top - 13, width + 26, height + 26, frame, radius + 10)
    with p.view(left, top, width, height, height / 720, radius):
        landscape(p)
        p.wash("#FFFFFF", 0.1)
    p.add(tag("rect", x=left, y=top, width=width, height=height, rx=radius, fill="none", stroke=darker(frame, 0.45),
              stroke_width=2))


def curtains(p, left, top, right, bottom, colour):
    height = bottom - top
    for x, flip in ((left - 34, False), (right + 34, True)):
        with p.at(x, top - 24, height / 200, flip=flip), p.raised():
            p.shape("M0 0H62Q58 90 20 138Q36 170 38 208Q18 214 0 208Z", colour, 1.4, across=True)
            p.line("M16 4Q16 80 7 134L10 206M32 4Q32 80 11 134L23 206M47 4Q46 80 16 134", darker(colour, 0.25), 1.6,
                   0.7)
            p.box(-2, 133, 26, 9, "#FFC526", 4, 1)
    p.rod(f"M{left - 46} {top - 24}H{right + 46}", "#8A5128", 7)


def shelf(p, left, right, y, colour=WOOD):
    with p.raised(7, 4):
        for x in (left + 28, right - 28):
            p.shape(f"M{x - 6} {y + 8}h12v16q0 14-6 18q-6-4-6-18Z", darker(colour, 0.15), 1.5)
        p.box(left, y - 2, right - left, 13, colour, 4, 1.5)


def shelving(p, left, right, top, ledges, colour):
    """An open case, with a shelf at each height in `ledges`."""
    with p.raised(4, 8):
        p.box(left, top, right - left, ledges[-1] - top + 12, colour)
    for upper, lower in zip((top, *ledges), ledges):
        p.fill(rectangle(left + 12, upper + 12, right - left - 24, lower - upper - 14),
               p.linear((0, darker(colour, 0.6)), (0.3, darker(colour, 0.42)), (1, darker(colour, 0.3))))
        p.line("".join(f"M{x} {upper + 13}V{lower - 3}" for x in range(left + 44, right - 20, 36)),
               darker(colour, 0.55), 1.2, 0.5)
        p.box(left + 6, lower - 2, right - left - 12, 12, lighter(colour, 0.12), 2, 1.3)
    p.box(left - 10, top - 4, right - left + 20, 16, lighter(colour, 0.12), 5)


def cupboard(p, left, right, top, bottom, colour, doors=3, worktop=WOOD):
    p.ground_shadow((left + right) / 2, bottom, (right - left) * 0.62, 0.5, 0.09)
    for x in (left + 10, right - 34):
        p.box(x, bottom - 16, 24, 16, darker(colour, 0.2), 5)
    p.box(left, top, right - left, bottom - top - 10, colour)
    width = (right - left - 12) / doors
    for x in (left + 12 + door * width for door in range(doors)):
        p.box(x, top + 22, width - 12, 26, lighter(colour, 0.1), 4, 1.3)
        p.box(x, top + 56, width - 12, bottom - top - 78, lighter(colour, 0.1), 4, 1.3)
        p.box(x + 11, top + 66, width - 34, bottom - top - 98, darker(colour, 0.06), 4, 0.8)
        p.oval(x + width / 2 - 6, top + 35, 5, 5, "#FFC526", 1.2)
    p.box(left - 9, top - 3, right - left + 18, 16, worktop, 5)


def table(p, left, right, y, bottom, cloth=None, colour=WOOD):
    """Things stand on it at height `y`."""
    p.ground_shadow((left + right) / 2, bottom - 10, (right - left) * 0.62, 0.45, 0.1)
    for inset, rise, shade in ((52, 24, darker(colour, 0.25)), (16, 0, colour)):
        for x in (left + inset, right - inset - 20):
            p.box(x, y + 20, 20, bottom - y - 20 - rise, shade, 5, across=True)
    top = polygon([(left + 26, y - 26), (right - 26, y - 26), (right, y + 16), (left, y + 16)])
    if not cloth:
        p.box(left, y + 14, right - left, 18, colour, 4)
        p.shape(top, lighter(colour, 0.2))
        p.line(f"M{left + 19} {y - 13}H{right - 19}M{left + 10} {y + 1}H{right - 10}", darker(colour, 0.2), 1.2, 0.6)
        return
    count = round((right - left) / 36)
    scallop = (right - left) / count
    outline = f"M{left + 26} {y - 26}H{right - 26}L{right} {y + 16}v34" + f"q{-scallop / 2:.1f} 16 {-scallop:.1f} 0" * count + "v-34Z"
    p.fill(outline, "#FFFAF0")
    with p.inside(outline):
        for x in spread(left + scallop / 4, right - scallop * 0.75, count):
            lean = ((left + right) / 2 - x) / (right - left) * 52
            p.fill(f"M{x:.1f} {y + 62}v-46l{lean:.1f} -42h{scallop / 2:.1f}l{-lean:.1f} 42v46Z", cloth, 0.45)
        for offset, depth in ((-22, 7), (-7, 9), (12, 14), (40, 16)):
            p.fill(rectangle(left, y + offset, right - left, depth), cloth, 0.45)
        p.fill(rectangle(left, y + 16, right - left, 50), darker(cloth, 0.5), 0.16)
    p.line(outline, darker(cloth, 0.4), 1.8)


def stool(p, x, y, bottom, colour=WOOD):
    p.ground_shadow(x, bottom, 56)
    p.rod(f"M{x - 22} {y + 8}L{x - 32} {bottom}M{x + 22} {y + 8}L{x + 32} {bottom}M{x - 26} {(y + bottom) / 2 + 8}h52",
          WOOD, 8)
    p.box(x - 41, y - 4, 82, 18, colour, 9)


def rug(p, x, y, rx, ry, colours):
    for ring, colour in enumerate(colours):
        shrink = 1 - ring * 0.17
        p.spot(x, y, rx * shrink, ry * shrink, colour, stroke=darker(colour, 0.3), stroke_width=1.5)
        p.spot(x, y, rx * (shrink - 0.085), ry * (shrink - 0.085), "none", stroke=lighter(colour, 0.5), stroke_width=3,
               stroke_dasharray="7 9")


def cushion(p, x, y, width, colour):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 62)
        p.shape("M-44-30Q0-40 44-30Q46-20 52-4Q0 8-52-4Q-46-20-44-30Z", colour, 1.6)
        p.line("M-48-9Q0 0 48-9", "#FFE58A", 1.6, stroke_dasharray="3 4")


def armchair(p, x, y, scale, colour):
    """Its seat is 78 above its feet at scale 1."""
    with p.at(x, y, scale):
        p.ground_shadow(0, 0, 130, 0.5, 0.14)
        for side in (-78, 60):
            p.box(side, -24, 18, 24, "#7A4420", 5)
        p.shape("M-74-60V-160Q-76-206 0-208Q76-206 74-160V-60Z", colour)
        for dx, dy in ((-38, -166), (0, -172), (38, -166), (-19, -136), (19, -136)):
            p.oval(dx, dy, 3.5, 3.5, darker(colour, 0.25), 1)
        p.box(-84, -58, 168, 42, darker(colour, 0.08), 10)
        p.box(-68, -88, 136, 38, lighter(colour, 0.12), 14)
        for side in (-82, 82):
            p.box(side - 16, -104, 32, 86, colour, 10, across=True)
            p.oval(side, -106, 22, 19, colour)


def flames(p, x, y, height):
    with p.at(x, y, height / 100):
        p.glow(0, -36, 170, "#FFA030", 0.75)
        for size, colours in ((1, ("#F2453D", "#FF961F")), (0.7, ("#FF961F", "#FFD23E")),
                              (0.4, ("#FFE066", "#FFFBE0"))):
            with p.at(0, -6, size):
                p.fill("M0 0C-50 0-46-40-32-62Q-28-46-19-44Q-22-78 4-100Q2-72 20-54Q28-58 30-70C50-40 48 0 0 0Z",
                       p.linear(*colours))
        p.rod("M-44 0L38-12", "#7A4420", 12)
        p.rod("M44 0L-38-12", "#8A5128", 12)


def fireplace(p, x, mantel, bottom, colour="#B8A8A4"):
    with p.raised(0, 10):
        stonework(p, x - 130, 0, x + 130, mantel, colour)
        stonework(p, x - 160, mantel, x + 160, bottom, colour)
    p.fill(f"M{x - 96} {bottom}V{mantel + 110}q0-64 96-64t96 64V{bottom}Z", p.linear("#24101A", "#6A2A14"),
           stroke=darker(colour, 0.4), stroke_width=8)
    flames(p, x, bottom - 14, 115)
    p.box(x - 180, bottom - 8, 360, 22, colour, 6)
    with p.raised(8, 5):
        p.box(x - 185, mantel - 2, 370, 22, "#8A5128", 5)


def painting(p, x, y, width, height, landscape):
    window(p, x - width // 2, y - height // 2, x + width // 2, y + height // 2, landscape, "#E8AC34", radius=0)


def light_shaft(p, left, right, top, slant, colour="#FFF6C8"):
    """Light falling from a window to the floor."""
    with p.blurred(9):
        for start, end in ((0, 0.3), (0.38, 0.56), (0.66, 1)):
            near, far = (left + (right - left) * share for share in (start, end))
            p.fill(polygon([(near, top), (far, top), (far + slant + 90 * end, 700), (near + slant + 90 * start, 700)]),
                   p.linear((0, colour, 0), (0.25, colour, 0.26), (1, colour, 0.04)))


def bunk(p, left, right, y, colour):
    """A bed with drawers under it. Things lie on it at height `y`."""
    cupboard(p, left, right, y + 14, y + 135, WOOD, doors=4)
    p.box(left + 4, y - 14, right - left - 8, 34, "#FFFAF0", 14)
    p.box(right - 104, y - 46, 92, 42, "#FFFAF0", 19)
    p.box(left + 4, y - 18, right - left - 110, 78, colour, 14)
    p.line("".join(f"M{x} {y - 13}v68" for x in range(left + 30, right - 125, 34)), "#FFFAF0", 11, 0.85)
    for x in (left - 12, right - 8):
        p.box(x, y - 70, 20, 205, WOOD, 6, across=True)
        p.oval(x + 10, y - 78, 13, 13, "#FFC526")


def pendant_lamp(p, x, y, colour):
    p.line(f"M{x} 30V{y - 30}", IRON, 3)
    p.glow(x, y + 16, 170, "#FFE8A0", 0.6)
    p.spot(x, y + 2, 14, 14, "#FFFBE0")
    p.shape(f"M{x - 44} {y}q4-36 44-38q40 2 44 38Z", colour, across=True)
    p.box(x - 46, y - 4, 92, 7, "#FFC526", 3, 1.2)


def dried_herbs(p, x, y, palette):
    p.line(f"M{x} 36V{y}", "#8A6A4A", 2)
    for dx, dy in p.scatter(46, -1, 0, 1, 1):
        plants.small_leaf(p, x + dx * (3 + dy * 17), y + 6 + dy * 50, 8, 1.57 - dx * 0.6,
                          plants.tone(palette, p.between(0.15, 0.9)))
    p.box(x - 6, y, 12, 6, "#F2453D", 2, 1)


def ladder(p, x, top, bottom, lean=40):
    for along in spread(0.1, 0.9, round((bottom - top) / 52)):
        p.rod(f"M{x + lean * along - 28:.0f} {top + (bottom - top) * along:.0f}h56", "#D9A05A", 7)
    p.rod(f"M{x - 28} {top}L{x + lean - 28} {bottom}M{x + 28} {top}L{x + lean + 28} {bottom}", "#C98A4A", 9)
