"""Skies, and what hangs or drifts in them."""
import math

from primitives import polygon, rectangle, spread

DAY = ("#2F9CF0", "#86D6FB", "#FFF6D2")


def sky(p, horizon, colours=DAY):
    p.wash(colours[-1])
    p.fill(rectangle(0, 0, p.width, horizon), p.linear(*colours))


def sun_rays(p, x, y, reach, opacity=0.4, colour="#FFFFFF", count=22):
    paint = p.radial((0, colour, opacity), (1, colour, 0), cx=x, cy=y, r=reach, gradientUnits="userSpaceOnUse")
    step = math.tau / count
    p.fill("".join(polygon([(x, y), *((x + reach * math.cos(angle), y + reach * math.sin(angle))
                                     for angle in (ray * step, (ray + 0.5) * step))]) for ray in range(count)), paint)
    p.glow(x, y, reach * 0.4, "#FFFBE0", 0.8)


def sun(p, x, y, radius, colour="#FFF3B0"):
    p.glow(x, y, radius * 4, colour, 0.9)
    p.spot(x, y, radius, radius, p.radial("#FFFFFF", "#FFFEF0", colour))


def moon(p, x, y, radius):
    p.glow(x, y, radius * 4, "#C9A8FF", 0.75)
    p.glow(x, y, radius * 1.9, "#FFF6D2", 0.9)
    p.spot(x, y, radius, radius, p.radial("#FFFEF2", "#FFF4C8", "#F0D9A0", cx=0.4, cy=0.35, r=0.7))
    for dx, dy, size in ((-0.35, -0.25, 0.2), (0.3, 0.3, 0.26), (0.35, -0.4, 0.12), (-0.3, 0.45, 0.13)):
        p.spot(x + dx * radius, y + dy * radius, size * radius, size * radius, "#D9BE8C", 0.35)


def cloud(p, x, y, scale=1, belly="#CFE4F7", top="#FFFFFF"):
    paint = p.linear((0.35, top), (1, belly), y1=-95, y2=0, gradientUnits="userSpaceOnUse")
    with p.at(x, y, scale, flip=p.pick((True, False))):
        p.fill("M-105 0a21 21 0 0 1 0-42H105a21 21 0 0 1 0 42Z", paint)
        for dx, radius in ((-66, 32), (-14, 50), (42, 39), (82, 24)):
            radius *= p.between(0.88, 1.1)
            p.spot(dx, -radius - 6, radius, radius, paint)


def clouds(p, *places, **colours):
    for place in places:
        cloud(p, *place, **colours)


def twinkle(p, x, y, size, colour="#FFFFFF"):
    p.glow(x, y, size * 1.3, colour, 0.6)
    with p.at(x, y, size / 10):
        p.fill("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour)


def stars(p, count, *area):
    for index, (x, y) in enumerate(p.scatter(count, *area)):
        if index % 9 == 0:
            twinkle(p, x, y, p.between(4, 10), "#FFF8DC")
        else:
            size = p.between(0.7, 1.9)
            p.spot(x, y, size, size, "#FFFFFF", p.between(0.4, 1))


def motes(p, count, *area, colour="#FFFBD0", size=10):
    """Specks of light: pollen by day, fireflies by night."""
    for x, y in p.scatter(count, *area):
        radius = size * p.between(0.5, 1.3)
        p.glow(x, y, radius, colour, 0.8)
        p.spot(x, y, radius * 0.2, radius * 0.2, "#FFFFFF", 0.9)


def snowfall(p, count, *area):
    for x, y in p.scatter(count, *area):
        size = p.between(1.2, 3.6)
        p.spot(x, y, size, size, "#FFFFFF", p.between(0.55, 0.95))


def birds(p, count, *area, colour="#FFFFFF"):
    for x, y in p.scatter(count, *area):
        with p.at(x, y, p.between(0.6, 1.2), p.between(-15, 15)):
            p.fill("M-20-3Q-9-14 0-2Q9-14 20-3Q9-8 0 3Q-9-8-20-3Z", colour)


def firework(p, x, y, radius, colour):
    p.glow(x, y, radius * 1.4, colour, 0.45)
    for reach, count in ((1, 20), (0.6, 12)):
        for turn in spread(0, 360, count + 1)[:-1]:
            with p.at(x, y, radius * reach * p.between(0.009, 0.0105), turn + 9 * reach):
                p.fill("M0-35L3.5-92Q0-99-3.5-92Z", colour)
                p.spot(0, -106, 3.2, 3.2, "#FFFBE0")
