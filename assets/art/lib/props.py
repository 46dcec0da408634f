"""Things that stand about, indoors and out. Each is placed by the middle of its base."""
from plants import apple
from primitives import spread
from svg import darker, lighter

WOOD = "#B9793F"
IRON = "#4A4668"
FESTIVE = ("#F2453D", "#FFC526", "#F5529C", "#2EA6F2", "#62C81E")


def swag(left, left_y, right, right_y, sag, count):
    """A hanging string's path, and evenly spaced points along it."""
    path = f"M{left} {left_y}Q{(left + right) / 2} {(left_y + right_y) / 2 + sag * 2} {right} {right_y}"
    return path, [(left + (right - left) * along, left_y + (right_y - left_y) * along + 4 * sag * along * (1 - along))
                  for along in spread(0.5 / count, 1 - 0.5 / count, count)]


def bunting(p, *string, colours=FESTIVE):
    path, points = swag(*string)
    p.line(path, "#8A6A4A", 2)
    for index, ((x, y), (next_x, next_y)) in enumerate(zip(points, points[1:])):
        p.shape(f"M{x + 3:.0f} {y:.0f}L{next_x - 3:.0f} {next_y:.0f}L{(x + next_x) / 2:.0f} {(y + next_y) / 2 + 34:.0f}Z",
                colours[index % len(colours)], 1.2)


def fairy_lights(p, *string, colours=("#FFD866",)):
    path, points = swag(*string)
    p.line(path, "#3A2A38", 1.6)
    for index, (x, y) in enumerate(points):
        colour = colours[index % len(colours)]
        p.glow(x, y + 6, 22, colour, 0.75)
        p.spot(x, y + 6, 4.2, 5.6, lighter(colour, 0.55))


def paper_lantern(p, x, y, size, colour):
    """Hangs from (x, y)."""
    with p.at(x, y, size / 60):
        p.glow(0, 38, 78, "#FFC860", 0.65)
        p.line("M0 0V84", "#E88A0C", 2)
        p.box(-11, 9, 22, 58, "#FFC526", 3, 1)
        p.spot(0, 38, 30, 25, p.radial("#FFF6C0", lighter(colour, 0.2), darker(colour, 0.08)),
               stroke=darker(colour, 0.4), stroke_width=1.3)
        for rib in (9, 20):
            p.spot(0, 38, rib, 25, "none", stroke=darker(colour, 0.25), stroke_width=1, stroke_opacity=0.55)
        p.box(-3, 72, 6, 16, "#F2453D", 2, 0.6)


def lantern_string(p, *string, size=60):
    path, points = swag(*string)
    p.line(path, "#4A2430", 2.2)
    for index, point in enumerate(points):
        paper_lantern(p, *point, size, ("#F2453D", "#FF961F", "#F5529C")[index % 3])


def lamp_post(p, x, y, height):
    with p.at(x, y, height / 200):
        p.ground_shadow(0, 0, 30)
        p.glow(0, -168, 80, "#FFD866", 0.8)
        p.shape("M-13 0Q-4-14-3.5-40V-150H3.5V-40Q4-14 13 0Z", IRON, 1, across=True)
        p.fill("M-10-150L-16-184H16L10-150Z", p.radial("#FFFFFF", "#FFD866"), stroke=IRON, stroke_width=2.4)
        p.shape("M-21-183L0-202L21-183Z", IRON, 1)


def hay_bale(p, x, y, width):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 66, squash=0.14)
        p.box(-50, -56, 100, 56, "#F2C24A", 9, 1.2)
        for dx, dy in p.scatter(90, -50, -54, 38, -3):
            p.line(f"M{dx:.0f} {dy:.0f}l{p.between(7, 15):.0f} {p.between(-3, 3):.0f}", p.pick(("#FFEE9A", "#C98A22")),
                   0.9, 0.8)
        p.line("M-24-56q-3 28 0 56M24-56q3 28 0 56", "#9A5420", 2.4)


def basket(p, x, y, width, fruit):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 58)
        for count, height in ((2, -80), (3, -68), (4, -55)):
            for dx in spread(-11 * (count - 1), 11 * (count - 1), count):
                p.stamp(apple, dx, height, 0.95, p.between(-25, 25), fruit)
        p.shape("M-48-48H48L38-3Q0 4-38-3Z", "#D9A05A", 1.6)
        for row in range(4):
            p.line(f"M{-43 + row * 2} {-37 + row * 9}H{43 - row * 2}", "#9A5E28", 3.5, 0.7, stroke_dasharray="7 9",
                   stroke_dashoffset=row * 6)
        p.box(-52, -53, 104, 10, WOOD, 5, 1.4)


def snowman(p, x, y, height):
    with p.at(x, y, height / 150):
        p.spot(6, -2, 56, 9, "#7FA4E0", 0.45)
        p.rod("M-24-78L-56-98M-46-92L-48-106M24-78L56-94M46-89L58-84", "#7A4626", 1.5)
        for centre, radius in ((-34, 38), (-76, 28), (-112, 21)):
            p.spot(0, centre, radius, radius * 0.94, p.radial("#FFFFFF", "#FFFFFF", "#B4CFF4", cx=0.38, cy=0.3, r=0.75),
                   stroke="#7F9FD0", stroke_width=1.2)
        p.shape("M-21-100Q0-90 21-100L23-92L18-89L22-62H10L7-86Q-10-85-23-92Z", "#F2453D", 1)
        p.shape("M-20-122Q-18-146 0-146Q18-146 20-122Q0-129-20-122Z", "#2EA6F2", 1)
        p.oval(0, -149, 6, 6, "#FFFFFF", 0.7)
        for dx, dy in ((-7, -116), (7, -116), (-3, -74), (-3, -60), (-3, -38)):
            p.spot(dx, dy, 2.4, 2.6, "#302C52")
        p.line("M-8-104Q0-99 8-104", "#302C52", 1.4)
        p.shape("M0-113L17-108L0-107Z", "#FF961F", 0.7)


def parasol(p, x, y, height, colour="#F2453D", lean=-10):
    with p.at(x, y, height / 200):
        p.ground_shadow(-14, 0, 105, 0.2)
        with p.at(0, 0, 1, lean):
            p.rod("M0 0V-204", "#FFF6E8", 4)
            edges = spread(-105, 105, 7)
            for index, (left, right) in enumerate(zip(edges, edges[1:])):
                p.fill(f"M0-198Q{left * 0.85} -194 {left} -138Q{(left + right) / 2} -148 {right} -138Q{right * 0.85} -194 0-198Z",
                       p.shaded("#FFFFFF" if index % 2 else colour), stroke=darker(colour, 0.4), stroke_width=1.2)


def present(p, x, y, width, colour, ribbon="#FFC526"):
    with p.at(x, y, width / 100):
        p.ground_shadow(0, 0, 66, squash=0.14)
        p.shape("M0-80C-50-122-52-72 0-80C52-72 50-122 0-80Z", ribbon, 2.4)
        p.box(-45, -64, 90, 64, colour, 4, 2.4)
        p.box(-50, -80, 100, 20, lighter(colour, 0.1), 4, 2.4)
        p.box(-9, -80, 18, 80, ribbon, 0, 1.6)
