"""The landmarks of the rooms. Each is placed by the middle of its base and is about 300 high at scale 1."""
from primitives import polygon, rectangle, spread
from svg import darker, lighter
from terrain import rock, snow_cap

LAMPLIGHT = "#FFD866"
TIMBER = "#A9662F"


def small_window(p, x, y, width, height, frame="#FFFFFF", lit=False, radius=3):
    if lit:
        p.glow(x, y, width * 1.6, LAMPLIGHT, 0.6)
    p.box(x - width / 2 - 4, y - height / 2 - 4, width + 8, height + 8, frame, radius + 3, 1.3)
    p.box(x - width / 2, y - height / 2, width, height, LAMPLIGHT if lit else "#6CC4F2", radius, 1)
    p.line(f"M{x} {y - height / 2}v{height}M{x - width / 2} {y}h{width}", frame, 2.5)


def arched_door(p, x, y, width, height, colour=TIMBER):
    def arch(half, tall):
        return f"M{x - half} {y}v{half - tall}a{half} {half} 0 0 1 {half * 2} 0V{y}Z"

    p.shape(arch(width / 2 + 5, height + 5), "#D8C8B0", 1.3)
    p.shape(arch(width / 2, height), colour, 1.3)
    p.line("".join(f"M{x + dx * width} {y - 1}v{5 - height}" for dx in (-0.18, 0.18)), darker(colour, 0.35), 1.2)
    p.oval(x + width * 0.3, y - height * 0.42, 2.6, 2.6, "#FFC526", 0.8)


def shingled(p, path, left, top, right, bottom, colour, size=16):
    """A roof of the given outline, covered in rounded tiles."""
    p.shape(path, colour)
    with p.inside(path):
        for row, y in enumerate(range(top, bottom + size, round(size * 0.7))):
            scallops = f"a{size / 2} {size / 2} 0 0 0 {size} 0" * ((right - left) // size + 2)
            p.line(f"M{left - row % 2 * size / 2} {y}{scallops}", darker(colour, 0.35), 1.1, 0.55)


def windmill(p, x, y, scale):
    with p.at(x, y, scale):
        p.ground_shadow(0, 0, 105)
        tower = "M-66 0L-42-176H42L66 0Q0 10-66 0Z"
        p.shape(tower, "#FBEBCF", across=True)
        with p.inside(tower):
            for brick in p.scatter(26, -66, -170, 55, -4):
                p.box(*brick, 15, 7, "#E2C69C", 2, 0)
        arched_door(p, 0, 4, 34, 56)
        small_window(p, 0, -98, 20, 24, TIMBER, radius=9)
        shingled(p, "M-52-172Q-48-226 0-244Q48-226 52-172Q0-162-52-172Z", -56, -244, 56, -160, "#F2453D", 13)
        for turn in (38, 128, 218, 308):
            with p.at(0, -184, 1, turn):
                p.box(0, -142, 36, 112, "#FFF9EC", 2, 0)
                p.line(rectangle(0, -142, 36, 112) + "M18-142v112" + "".join(f"M0 {bar}h36"
                                                                             for bar in range(-120, -40, 22)), TIMBER,
                       2.2)
                p.rod("M0 0V-148", TIMBER, 5)
        p.oval(0, -184, 11, 11, "#FFC526")


def cottage(p, x, y, scale, roof="#E8573F"):
    with p.at(x, y, scale):
        p.ground_shadow(0, 0, 190, squash=0.1)
        p.box(62, -228, 30, 70, "#C9795A", across=True)
        p.box(-125, -118, 250, 118, "#FFF0D2")
        shingled(p, "M-148-104L-104-198H104L148-104Z", -150, -200, 150, -100, roof, 20)
        p.shape("M-46 0V-112L0-160L46-112V0Z", "#FFF6E2")
        p.rod("M-56-104L0-164L56-104", darker(roof, 0.12), 10)
        arched_door(p, 0, 0, 42, 74, "#3E9BD8")
        small_window(p, 0, -114, 18, 18, radius=9)
        for side in (-86, 86):
            small_window(p, side, -62, 34, 36)
            p.box(side - 25, -38, 50, 11, TIMBER, 2, 1)
            for dx in spread(-20, 20, 6):
                p.oval(side + dx, -41, 5, 5, p.pick(("#F5529C", "#FFC526", "#F2453D")), 0.6)


def arched_bridge(p, x, y, scale, colour="#EE3B34"):
    def deck(dx):
        return -82 * (1 - (dx / 220) ** 2)

    with p.at(x, y, scale):
        p.fill("M-220 6Q0 120 220 6H170Q0 76-170 6Z", colour, 0.2)
        for lift, shade in ((12, darker(colour, 0.3)), (0, colour)):
            for dx in spread(-205, 205, 9):
                p.box(dx - 5 + lift / 2, deck(dx) - 58 - lift, 10, 64, shade, 2, 1.3, across=True)
            for rail, width in ((50, 8), (26, 4)):
                p.rod(f"M-216 {-rail - lift}Q0 {-164 - rail - lift} 216 {-rail - lift}", shade, width)
        for dx in spread(-205, 205, 9):
            p.oval(dx, deck(dx) - 63, 6.5, 7.5, "#FFC526", 1.2)
        p.shape("M-226 0Q0-168 226 0V10H178Q0-116-178 10H-226Z", darker(colour, 0.08))
        p.line("M-214-1Q0-152 214-1", "#FFC526", 2, 0.9)
        for side in (-1, 1):
            rock(p, side * 226, 20, 76)
            rock(p, side * 180, 22, 40)


def barn(p, x, y, scale, colour="#D53A2E"):
    gable = ((-120, -130), (-84, -206), (0, -250), (84, -206), (120, -130))
    with p.at(x, y, scale):
        p.ground_shadow(20, 0, 220, squash=0.1)
        p.spot(24, 0, 185, 13, "#E8C48C")
        p.box(112, -205, 70, 205, "#D9CFC4", across=True)
        p.line("".join(f"M113 {band}q34 8 68 0" for band in range(-175, -10, 32)), "#9A8C84", 1.5)
        p.shape("M107-203a40 42 0 0 1 80 0Z", "#7FA3B8", across=True)
        front = polygon([(-120, 0), *gable, (120, 0)])
        p.shape(front, colour)
        with p.inside(front):
            p.line("".join(f"M{plank} 0V-250" for plank in range(-105, 120, 15)), darker(colour, 0.35), 1.3, 0.6)
        p.rod("M-134-116L-88-212L0-258L88-212L134-116", "#6B4A44", 13)
        p.line("M-122-118L-81-203L0-245L81-203L122-118", "#FFF6E8", 5)
        p.box(-56, -104, 112, 104, darker(colour, 0.2), 0, 0)
        p.line("M-56-2V-104H56V-2ZM0-2V-104L-56-2M0-104L56-2M-56-104L0-2L56-104", "#FFF6E8", 5.5)
        small_window(p, 0, -166, 42, 42, lit=True, radius=20)
        for side in (-89, 89):
            small_window(p, side, -72, 22, 28, lit=True)


def lighthouse(p, x, y, scale):
    with p.at(x, y, scale):
        for side in (-1, 1):
            p.fill(f"M0-238L{side * 260}-282V-196Z",
                   p.radial((0, "#FFF6B0", 0.85), (1, "#FFF6B0", 0), cx=0, cy=-238, r=260,
                                                              gradientUnits="userSpaceOnUse"))
        tower = "M-48 0L-28-208H28L48 0Q0 10-48 0Z"
        p.fill(tower, "#FFFFFF")
        with p.inside(tower):
            for band in (-40, -116, -192):
                p.fill(f"M-50 {band}q50 12 100 0v38q-50 12-100 0Z", "#F2453D")
        p.fill(tower, p.linear((0.3, "#302C52", 0), (1, "#302C52", 0.35), x2=1, y2=0), stroke="#7A3440",
               stroke_width=1.8)
        arched_door(p, 0, 5, 22, 36, "#1F8AA8")
        for height in (-92, -166):
            small_window(p, 0, height, 10, 14, radius=5)
        small_window(p, 0, -236, 38, 40, "#35577A", lit=True)
        p.line("M-38-212v-18H38v18M-19-212v-18M19-212v-18", "#2A4766", 2.2)
        p.box(-42, -214, 84, 10, "#35577A", 4, 1.3)
        p.shape("M-32-258Q-22-282 0-288Q22-282 32-258Z", "#F2453D")
        p.oval(0, -292, 5, 5, "#FFC526", 1)


def sailboat(p, x, y, scale, colour="#F2453D"):
    with p.at(x, y, scale):
        p.spot(0, 1, 62, 5, "#FFFFFF", 0.5)
        p.rod("M0-16V-122", TIMBER, 2)
        p.shape("M5-118Q46-74 50-28H5Z", "#FFFFFF", 1.2)
        p.shape("M-5-104Q-34-66-46-28H-5Z", "#FFD866", 1.2)
        p.shape("M-54-20H56Q46 0 34 0H-34Q-48-4-54-20Z", colour, 1.4)


def chalet(p, x, y, scale):
    with p.at(x, y, scale):
        p.glow(0, 14, 210, LAMPLIGHT, 0.5, 0.2)
        for puff in range(5):
            p.spot(84 + puff ** 2 * 3, -262 - puff * 19, 11 + puff * 4, 10 + puff * 3, "#FFFFFF", 0.7 - puff * 0.12)
        p.box(66, -240, 32, 90, "#9A8F9E", across=True)
        snow_cap(p, 61, 103, -238)
        front = "M-128 0V-116L0-226L128-116V0Z"
        with p.inside(front):
            for log in range(-16, -240, -16):
                p.box(-132, log, 264, 16, TIMBER, 0, 1.2)
        for log in range(-8, -112, -16):
            for side in (-128, 128):
                p.oval(side, log, 8.5, 8.5, "#DFA868", 1.2)
        arched_door(p, 0, 0, 40, 70, "#D8352F")
        for window_x, window_y in ((-76, -54), (76, -54), (0, -150)):
            p.box(window_x - 34, window_y - 21, 68, 42, "#D8352F", 2, 1.2)
            small_window(p, window_x, window_y, 32, 36, "#FFF0D8", lit=True)
        p.line("".join(f"M{post}-98v-22" for post in range(-66, 67, 12)), "#F2D2A0", 5)
        p.rod("M-74-122H74M-80-96H80", "#7A4420", 5)
        p.rod("M-156-94L0-228L156-94", "#B42A28", 13)
        for colour, width, lift in (("#A9C6F0", 25, 0), ("#FFFFFF", 20, 2)):
            p.line("M-162-104Q-128-126-108-152Q-70-178-52-200Q-20-222 0-244Q24-220 52-200Q74-176 108-152Q130-126 162-104",
                   colour, width, transform=f"translate(0 {-lift})")
        for dx in spread(-140, 140, 15):
            colour = p.pick(("#FFD866", "#6FE0FF", "#8CF06A"))
            p.glow(dx, -216 + abs(dx) * 0.86, 12, colour)
            p.spot(dx, -216 + abs(dx) * 0.86, 3, 3, lighter(colour, 0.5))
        snow_cap(p, -146, -30, 4)
        snow_cap(p, 30, 146, 4)


def toadstool_house(p, x, y, scale, colour="#E8489C"):
    with p.at(x, y, scale):
        p.glow(0, -150, 270, colour, 0.5)
        p.glow(0, 8, 170, LAMPLIGHT, 0.5, 0.22)
        p.shape("M-52-150Q-88-60-74-8Q0 14 74-8Q88-60 52-150Z", "#EBD6E4", across=True)
        p.spot(0, -146, 132, 22, "#FFD2E8", stroke=darker(colour, 0.4), stroke_width=1.5)
        p.line("".join(f"M{dx * 0.3:.0f}-156L{dx:.0f} {-127 - (dx / 34) ** 2:.0f}" for dx in spread(-120, 120, 15)),
               "#D987B8", 1.4)
        p.box(58, -282, 22, 56, "#8F8BB3", across=True)
        p.shape("M-146-152C-134-308 134-308 146-152Q140-138 120-146Q0-172-120-146Q-140-138-146-152Z", colour)
        for dx, dy, size in ((-92, -190, 18), (-44, -236, 19), (36, -240, 15), (84, -198, 21), (-46, -182, 9),
                             (124, -166, 8)):
            p.glow(dx, dy, size * 2, "#FFFFFF", 0.4)
            p.spot(dx, dy, size, size * 0.75, "#FFF6F0")
        small_window(p, 6, -198, 26, 26, "#7A4420", lit=True, radius=13)
        arched_door(p, -8, 3, 46, 78, "#7B4BD0")
        small_window(p, 48, -78, 22, 22, "#7A4420", lit=True, radius=11)


def gazebo(p, x, y, scale, gold="#FFC526"):
    with p.at(x, y, scale):
        p.glow(0, -120, 300, LAMPLIGHT, 0.75)
        for column in (-84, 0, 84):
            p.box(column - 5, -170, 10, 146, "#E8BE8C", 2, 1, across=True)
        p.glow(0, -100, 130, "#FFFBE0")
        for step, half in enumerate((168, 154, 140)):
            p.box(-half, -12 - step * 11, half * 2, 12, "#FFF0DC", 3, 1.3)
        p.shape("M-30-34H30L44 2H-44Z", "#D8352F", 1.2)
        for left, right in ((-124, -48), (-48, 48), (48, 124)):
            middle = (left + right) / 2
            p.shape(f"M{left}-170H{right}V-104Q{right - 10}-150 {middle}-160Q{left + 10}-150 {left}-104Z", "#D8352F",
                    1.2)
            if middle:
                p.line("".join(f"M{post:.0f}-36v-32" for post in spread(left, right, 8)), "#FFF6E8", 4.5)
                p.rod(f"M{left}-70H{right}", gold, 4)
        for column in (-124, -48, 48, 124):
            p.box(column - 7, -170, 14, 136, "#FFF6E8", 2, 1.3, across=True)
            for ring in (-42, -108):
                p.box(column - 10, ring, 20, 8, gold, 3, 1)
        shingled(p, "M-172-186Q-150-160-120-166H120Q150-160 172-186Q96-186 52-238H-52Q-96-186-172-186Z", -176, -240,
                 176, -160, gold, 14)
        p.box(-44, -256, 88, 20, "#D8352F", 2, 1.3)
        shingled(p, "M-82-266Q-70-248-50-252H50Q70-248 82-266Q26-272 0-318Q-26-272-82-266Z", -84, -320, 84, -248, gold,
                 12)
        p.oval(0, -322, 8, 8, gold, 1.3)
        p.rod("M-130-166H130", "#FFE58A", 5)
