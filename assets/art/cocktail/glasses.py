"""The bar's three cocktails in their glasses at each stage of a pour, and the blender that pours them."""
from candy import GOLD, dome, face, gloss, shine, solid
from primitives import WHITE, box, disc, group, line, oval, path, place
from svg import HUES, Picture, darker, lighter

# Strawberry, mango and blue lagoon: one for each cocktail of a round.
DRINKS = {"berry": "#F0386B", "mango": "#FF9A1F", "lagoon": "#22B8E8"}
STAGES = {"empty": 0, "first": 0.3, "second": 0.62, "third": 1}
WIDTH, HEIGHT = 180, 260
# The glass's bowl, from rim to stem; its inside holds the drink.
BOWL = "M-62-96C-66-40-58 10-34 34C-20 48-8 52 0 52C8 52 20 48 34 34C58 10 66-40 62-96Z"
BOWL_TOP, BOWL_BOTTOM = -96, 52


def drink(p, colour, level):
    """The drink filling `level` of the bowl, with its foam, fruit and straw once it is full."""
    if level <= 0:
        return ""
    top = BOWL_BOTTOM - (BOWL_BOTTOM - BOWL_TOP + 8) * level
    paint = p.linear(lighter(colour, 0.35), colour, darker(colour, 0.25))
    clip = p.clip(path(BOWL, WHITE))
    body = group(box(-80, top, 160, 200, 0, paint), oval(0, top, 70, 8, lighter(colour, 0.55), opacity=0.9),
                 *(disc(x, y, r, WHITE, opacity=0.35) for x, y, r in ((-22, 30, 4), (14, 10, 3), (30, -20, 5))
                   if y > top + 8),
                 clip_path=clip)
    if level < 1:
        return body
    straw = line("M18-60L52-150", "#FFFFFF", 9) + line("M18-60L52-150", "#F5529C", 9, stroke_dasharray="12 12")
    umbrella = place(-36, -118, path("M-34 0Q0-36 34 0Q17-6 0 0Q-17-6-34 0Z", face(p, HUES["pink"]),
                                      HUES["pink"].outline, 2),
                     line("M0-22V30", "#7A4A1E", 3), turn=-18)
    fruit = place(52, -96, disc(0, 0, 18, dome(p, HUES["orange"]), HUES["orange"].outline, 2.5),
                  disc(0, 0, 12, "#FFE9A0"), line("M0-12V12M-12 0H12M-8-8L8 8M-8 8L8-8", "#FFB54A", 1.6))
    foam = oval(0, top + 2, 62, 12, "#FFF8F0", "#E8D8D0", 1.5)
    return straw + body + foam + umbrella + fruit


def glass(colour, level):
    p = Picture(WIDTH, HEIGHT)
    stem = (path("M-7 50L-6 96H6L7 50Z", p.linear(WHITE, "#CFE8F5"), "#7C9AB8", 2)
            + oval(0, 100, 44, 10, p.linear(WHITE, "#BFDDF0"), "#7C9AB8", 2))
    bowl = (path(BOWL, WHITE, opacity=0.22) + drink(p, colour, level)
            + path(BOWL, "none", "#7C9AB8", 3) + oval(0, BOWL_TOP, 62, 9, WHITE, "#7C9AB8", 2, fill_opacity=0.35)
            + shine("M-48-80C-52-40-46-6-30 16", 6, 0.6))
    p.add(place(WIDTH / 2, 150, oval(0, 102, 58, 9, "#1C1408", opacity=0.25), stem, bowl))
    return p.svg()


def blender(spinning):
    """The blender, with its jar full of fruit; `spinning` whirls the fruit round."""
    p = Picture(220, 320)
    base = HUES["red"]
    jar = "M-58-120H58L46 40H-46Z"
    fruit = ""
    for index, (x, y, r, hue) in enumerate(((-22, 10, 18, "red"), (18, 0, 16, "orange"), (-4, -30, 15, "pink"),
                                            (24, -44, 13, "red"), (-28, -60, 14, "orange"))):
        if spinning:
            x, y = -x * 0.8, y - 14 * (index % 2)
        fruit += disc(x, y, r, dome(p, HUES[hue]), HUES[hue].outline, 2)
    swirl = (line("M-40-20Q0-60 40-20Q0 20-40-20", WHITE, 5, opacity=0.55)
             + line("M-36 10Q0-26 36 10", WHITE, 4, opacity=0.45)) if spinning else ""
    liquid = path("M-52-70H52L46 40H-46Z", p.linear("#FF7AA8", "#F0386B"), opacity=0.85 if spinning else 0.55)
    glass_jar = (path(jar, WHITE, opacity=0.25) + group(liquid, fruit, swirl, clip_path=p.clip(path(jar, WHITE)))
                 + path(jar, "none", "#6E8AA8", 3.5) + shine("M-44-108L-36 24", 6, 0.6))
    lid = box(-64, -138, 128, 22, 9, face(p, base), base.outline, 2.5) + box(-18, -152, 36, 16, 6, face(p, GOLD),
                                                                                GOLD.outline, 2)
    body = (path("M-70 40H70L84 140H-84Z", face(p, base), base.outline, 3)
            + box(-56, 60, 112, 22, 10, gloss(p, 0.5, 0.05))
            + disc(0, 106, 18, dome(p, GOLD), GOLD.outline, 2.5) + line("M0 94V106", GOLD.outline, 3))
    p.add(place(110, 168, oval(0, 142, 90, 12, "#1C1408", opacity=0.3), body, glass_jar, lid,
                filter=p.shadow(3, 2.5, 0.3)))
    return p.svg()


def pictures():
    for name, colour in DRINKS.items():
        for stage, level in STAGES.items():
            if stage != "empty":
                yield f"glass_{name}_{stage}", glass(colour, level)
    yield "glass_empty", glass(None, 0)
    yield "blender", blender(False)
    yield "blender_spinning", blender(True)
