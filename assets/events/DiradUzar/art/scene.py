"""The cocktail party: a beach bar at sunset, its counter, clouds that drift over it, and the pineapple who
keeps the bar."""
import plants
import props
import skies
import terrain
import wildlife
from candy import GOLD, dome, face, gloss, shine
from painter import Painter
from primitives import WHITE, box, disc, group, line, oval, path, place
from svg import HUES, Picture, darker, lighter

SUNSET = ("#5B3FB8", "#E4609C", "#FFB36B", "#FFE6A8")
SEA = ("#3B4FB0", "#5E7FD8", "#F3A0B8", "#FFD8A8")
BAMBOO = "#E0B35A"


def sunset_beach(p):
    horizon = 470
    skies.sky(p, horizon, SUNSET)
    skies.sun(p, 800, horizon - 12, 78, "#FFE38A")
    skies.sun_rays(p, 800, horizon - 20, 900, 0.28, "#FFF0C8")
    with p.blurred(1.4):
        p.oval(140, horizon + 4, 210, 40, "#7A4FA8", 0)
        p.oval(1460, horizon + 6, 260, 46, "#6E4AA0", 0)
        terrain.water(p, horizon, SEA)
        terrain.ripples(p, 40, 0, horizon + 10, 1600, 600, colour="#FFE6C0")
    # The sun's path on the water.
    p.glow(800, horizon + 30, 160, "#FFD27A", 0.9, squash=0.12)
    p.glow(800, horizon + 75, 230, "#FFB36B", 0.7, squash=0.08)
    terrain.shore(p, (590, 610, 630, 622, 634, 606, 592), "#F6C88E")
    wildlife.palm(p, 120, 760, 560)
    wildlife.palm(p, 1490, 750, 520, flip=True)
    wildlife.palm(p, 1330, 700, 300, flip=True)
    for x, height in ((60, 150), (1560, 170)):
        wildlife.fern(p, x, 800, height)
    skies.birds(p, 3, 980, 170, 1180, 260, colour="#5B2F78")


def deck(p):
    """The planks that the bar stands on, at the foot of the picture."""
    top = 760
    p.fill(f"M0 {top}H1600V900H0Z", p.linear("#B06D34", "#83481F"))
    for step, y in enumerate(range(top, 900, 28)):
        p.line(f"M0 {y}H1600", "#5E3214", 2, opacity=0.6)
        for x in range(step % 2 * 90, 1600, 180):
            p.line(f"M{x} {y}V{y + 28}", "#5E3214", 1.6, opacity=0.45)
    p.line(f"M0 {top}H1600", "#FFD9A0", 3, opacity=0.5)


def lights(p):
    props.lantern_string(p, -20, 40, 1620, 30, 70, 9, size=54)
    props.fairy_lights(p, -20, 12, 1620, 6, 36, 26, colours=("#FFE38A", "#FF9AC8", "#9CE0FF"))


def backdrop():
    p = Painter(1600, 900, "cocktail", scale=1.2, opaque=True)
    sunset_beach(p)
    deck(p)
    lights(p)
    skies.motes(p, 22, 0, 120, 1600, 700, colour="#FFE6B0")
    p.vignette(0.2, "#3A1660")
    return p.svg()


def cloud(seed, scale):
    p = Painter(300, 120, seed)
    with p.blurred(0.6):
        skies.cloud(p, 150, 104, scale, belly="#F7B7CF", top="#FFF1E6")
    return p.svg()


def counter():
    """The bar's counter, a bamboo top over a woven front; the glasses stand on its top."""
    w, h = 1120, 190
    p = Picture(w, h)
    body = [box(20, 40, w - 40, h - 44, 18, p.linear("#C98A3E", "#8A5220"), "#4A260C", 3)]
    for x in range(44, w - 40, 36):
        body.append(line(f"M{x} 52V{h - 12}", "#6E3A14", 2, opacity=0.45))
    for y in range(70, h - 8, 30):
        body.append(line(f"M28 {y}H{w - 28}", "#FFD9A0", 1.5, opacity=0.25))
    top = [box(0, 8, w, 42, 21, p.linear(lighter(BAMBOO, 0.4), BAMBOO, darker(BAMBOO, 0.25)), "#6E4414", 3),
           box(14, 14, w - 28, 10, 5, WHITE, opacity=0.35)]
    for x in range(110, w, 150):
        top.append(line(f"M{x} 10V48", "#8A5A1C", 3, opacity=0.55))
    skirt = [path(f"M{x} 48l24 0l-12 26z", colour, "#4A260C", 1.5)
             for x, colour in zip(range(30, w - 40, 44), ["#F5529C", "#FFC526", "#2EA6F2", "#62C81E"] * 40)]
    return p.add(group(*body, *top, *skirt, filter=p.shadow(5, 4, 0.35))).svg()


def mascot(p):
    """A pineapple in sunglasses with a straw hat of leaves."""
    body = "M0-34C30-34 40-8 40 14C40 40 22 52 0 52C-22 52-40 40-40 14C-40-8-30-34 0-34Z"
    crown = "".join(place(0, -30, path("M0 0C-6-14-4-30 0-44C4-30 6-14 0 0Z", face(p, HUES["green"]),
                                        HUES["green"].outline, 2), turn=turn) for turn in (-46, -24, 0, 24, 46))
    scales = "".join(line(f"M{-36 + i * 12} -24L{-6 + i * 12} 46", "#B8650A", 1.6, opacity=0.5) for i in range(6))
    scales += "".join(line(f"M{36 - i * 12} -24L{6 - i * 12} 46", "#B8650A", 1.6, opacity=0.5) for i in range(6))
    glasses = (box(-30, -6, 26, 16, 7, "#2A1A40", "#120A20", 2) + box(4, -6, 26, 16, 7, "#2A1A40", "#120A20", 2)
               + line("M-4 0H4", "#120A20", 3) + oval(-22, -2, 6, 3, WHITE, opacity=0.6)
               + oval(12, -2, 6, 3, WHITE, opacity=0.6))
    smile = line("M-14 22Q0 34 14 22", "#6E2A0A", 3.2) + oval(-26, 20, 6, 4, "#FF7A8A", opacity=0.6) + oval(
        26, 20, 6, 4, "#FF7A8A", opacity=0.6)
    skin = group(path(body, dome(p, GOLD)), scales, clip_path=p.clip(path(body, WHITE)))
    return place(0, -6, crown, skin, path(body, "none", GOLD.outline, 3), glasses, smile, scale=0.82)


def mascot_picture():
    p = Picture(240, 260)
    return p.add(place(120, 150, mascot(p), scale=2.1, filter=p.shadow(4, 3, 0.3))).svg()


def pictures():
    yield "backdrop", backdrop()
    for index, (seed, scale) in enumerate((("cloud a", 1.05), ("cloud b", 0.9), ("cloud c", 1.15))):
        yield f"cloud_{index + 1}", cloud(seed, scale)
    yield "counter", counter()
    yield "mascot", mascot_picture()
