"""The album's frames and furniture: card faces and back, badges, packs, theme and set pictures, prize icons."""
import json
from pathlib import Path

from _scenery import SCENERY, SUBJECTS
from candy import CREAM, GOLD, SILVER, block, dome, gloss, rays, shine, sticker
from painter import Painter
from plants import flower_bed, grass
from primitives import WHITE, box, box_outline, disc, emblem, group, line, path, place, star_outline
from props import bunting, parasol
from skies import cloud, sky, stars, sun
from svg import HUES, INK, Hue, Picture, emoji, mix
from tokens import coin, flower, lock, sparkle, star

ALBUM = Path(__file__).resolve().parents[2] / "data" / "album.json"
CARD_W, CARD_H = 170, 230
# The card faces by rarity, and the grey of a card not yet found.
FACES = {"common": HUES["green"], "rare": HUES["blue"], "epic": HUES["orange"],
         "locked": Hue("#D8D4E8", "#A6A1C2", "#77729A", "#3E3A5E")}
PACKS = {"free": HUES["green"], "common": HUES["blue"], "rare": HUES["purple"], "epic": HUES["gold"]}


def card_face(hue):
    """A rounded card of the rarity's colour with a pale window for the picture and a plate for the name."""
    p = Picture(CARD_W, CARD_H)
    p.add(box(2, 3, CARD_W - 4, CARD_H - 4, 16, hue.outline),
          box(4, 4, CARD_W - 8, CARD_H - 9, 14, p.linear(hue.light, hue.mid, hue.dark)),
          box(7, 7, CARD_W - 14, 70, 12, gloss(p, 0.5, 0)),
          box(9, 9, CARD_W - 18, 158, 11, mix(hue.dark, hue.outline, 0.5)),
          box(14, 172, CARD_W - 28, 44, 10, mix(hue.dark, hue.outline, 0.3), opacity=0.55))
    return p.svg()


def card_back():
    p = Picture(CARD_W, CARD_H)
    purple = HUES["purple"]
    diamonds = "".join(f"M{x} {y - 9}l9 9l-9 9l-9-9Z" for x in range(20, CARD_W, 26) for y in range(22, CARD_H, 26))
    p.add(box(2, 3, CARD_W - 4, CARD_H - 4, 16, purple.outline),
          box(4, 4, CARD_W - 8, CARD_H - 9, 14, p.linear(purple.light, purple.mid, purple.dark)),
          group(path(diamonds, WHITE, opacity=0.14), clip_path=p.clip(box(10, 10, CARD_W - 20, CARD_H - 21, 10, WHITE))),
          box(10, 10, CARD_W - 20, CARD_H - 21, 10, "none", GOLD.light, 3),
          place(CARD_W / 2, CARD_H / 2, disc(0, 0, 46, dome(p, GOLD), GOLD.outline, 3), place(0, 0, flower(p), scale=0.6)))
    return p.svg()


def badge_new(p):
    burst = star_outline(46, 36, 12)
    return (path(burst, dome(p, HUES["red"]), HUES["red"].outline, 3)
            + place(0, 0, star(p), scale=0.52) + place(22, -22, sparkle(p), scale=0.35))


def badge_duplicate(p):
    blue = HUES["blue"]
    twin = (box(-20, -30, 34, 46, 6, dome(p, blue), blue.outline, 2.5)
            + box(-10, -18, 34, 46, 6, dome(p, SILVER), SILVER.outline, 2.5))
    return disc(0, 0, 46, p.radial(WHITE, CREAM.mid), CREAM.outline, 3) + twin + place(18, 22, disc(0, 0, 15, dome(p, GOLD), GOLD.outline, 2.5))


def pack_body(p, hue, label, y=0):
    """A foil pack below its top strip, which the animation tears off."""
    outline = f"M22 {y + 36}H158Q168 {y + 120} 158 {y + 212}H22Q12 {y + 120} 22 {y + 36}Z"
    return (path(outline, p.linear(hue.light, hue.mid, hue.dark, x2=1, y2=1), hue.outline, 3.5)
            + group(place(90, y + 118, rays(p, 110, 16, 0.45)), clip_path=p.clip(path(outline, WHITE)))
            + shine(f"M32 {y + 52}Q26 {y + 120} 32 {y + 196}", 4, 0.5)
            + place(90, y + 124, disc(0, 0, 48, dome(p, CREAM), CREAM.outline, 3),
                    emoji(label, 0, 2, 56, filter=sticker(p, INK, 0.8)))
            + box(28, y + 196, 124, 12, 4, GOLD.mid, GOLD.outline, 2))


def pack_top(p, y=0):
    teeth = "".join("l-6 8l-6-8" for _ in range(11))
    return (path(f"M24 {y + 4}H156Q160 {y + 20} 158 {y + 36}{teeth}Z", p.linear(GOLD.light, GOLD.mid), GOLD.outline, 3)
            + line(f"M30 {y + 14}H150", WHITE, 2, opacity=0.6))


def pack_pictures(kind, hue, label):
    """The whole pack, as the tiles and the confirmation show it, and its two parts for the animation."""
    whole = Picture(180, 224)
    yield f"pack_{kind}", whole.add(pack_body(whole, hue, label, 4), pack_top(whole)).svg()
    body = Picture(180, 220)
    yield f"pack_{kind}_body", body.add(pack_body(body, hue, label)).svg()
    top = Picture(180, 44)
    yield f"pack_{kind}_top", top.add(pack_top(top)).svg()


def theme_scene(theme, width, height, seed, locked=False):
    p = Painter(width, height, seed=seed)
    with p.inside(box_outline(0, 0, width, height, 14)):
        if theme == "garden":
            sky(p, height * 0.62)
            sun(p, width * 0.8, height * 0.2, height * 0.08)
            cloud(p, width * 0.25, height * 0.22, height / 300)
            p.fill(f"M0 {height * 0.6}Q{width / 2} {height * 0.48} {width} {height * 0.62}V{height}H0Z",
                   p.linear("#A8E25A", "#3C9E2C"))
            grass(p, 50, 0, height * 0.62, width, height)
            flower_bed(p, -20, width + 20, height * 0.95, height / 260, ("#FF5E8A", "#FFC526", "#B56CFF", "#FF7A45", "#FF5E8A"))
        else:
            sky(p, height * 0.55, ("#38A8F5", "#9EE0FF", "#FFF6D2"))
            sun(p, width * 0.18, height * 0.22, height * 0.08)
            cloud(p, width * 0.7, height * 0.2, height / 300)
            p.fill(f"M0 {height * 0.52}H{width}V{height * 0.72}H0Z", p.linear("#2EA6F2", "#1668CC"))
            p.fill(f"M0 {height * 0.7}Q{width / 2} {height * 0.62} {width} {height * 0.72}V{height}H0Z",
                   p.linear("#FFE7A6", "#F2C46A"))
            parasol(p, width * 0.78, height * 0.92, height * 0.42)
            bunting(p, -10, height * 0.08, width + 10, height * 0.1, height * 0.06, 11)
        if locked:
            p.wash("#2A2444", 0.62)
        p.vignette(0.2)
    if locked:
        p.add(place(width / 2, height / 2, lock(p), scale=height / 160))
    return p.svg()


def set_tile(theme, index, card_set, done):
    """The picture of a set: three of its cards' subjects, fanned on the theme's scenery."""
    width, height = 200, 150
    p = Painter(width, height, seed=f"{theme}{index}")
    with p.inside(box_outline(0, 0, width, height, 12)):
        with p.view(-25, 0, 250, 250, 250 / 150):
            SCENERY[theme, index](p)
        if done:
            p.glow(100, 80, 90, "#FFE27A", 0.9)
            p.add(place(100, 80, rays(p, 120, 16, 0.5)))
        cards = card_set["cards"]
        for slot, (x, turn) in enumerate(((58, -14), (142, 14), (100, 0))):
            subject = SUBJECTS[cards[(slot * 4 + 1) % len(cards)]["id"].removeprefix(theme + "_")]
            p.add(place(x, 84, emoji(subject, 0, 0, 64, filter=sticker(p, INK, 0.8)), turn=turn))
        p.vignette(0.15)
    return p.svg()


def reward_icon(p, kind, done):
    motifs = {"coins": lambda: place(0, 0, coin(p), scale=1.15), "flowers": lambda: place(0, 0, flower(p), scale=0.95),
              "powerups": lambda: emoji("⚡", 0, 0, 84, filter=sticker(p, INK, 0.8))}
    back = disc(0, 0, 48, p.radial(WHITE, CREAM.mid), CREAM.outline, 3) if done else ""
    halo = place(0, 0, rays(p, 60, 12, 0.7)) if done else ""
    check = place(30, 30, disc(0, 0, 16, dome(p, HUES["green"]), HUES["green"].outline, 2.5),
                  line("M-7 0L-2 6L8-6", WHITE, 4)) if done else ""
    return halo + back + motifs[kind]() + check


def theme_border(done):
    """A frame for the theme's picture, gold once the theme is complete."""
    hue = GOLD if done else HUES["wood"]
    p = Picture(440, 240, slice=(40, 40, 40, 40))
    ring = box(4, 4, 432, 232, 24, "none", hue.outline, 14) + box(4, 4, 432, 232, 24, "none", p.linear(hue.light, hue.mid, hue.dark), 9)
    studs = "".join(place(x, y, disc(0, 0, 7, dome(p, GOLD if done else CREAM), GOLD.outline, 1.5))
                    for x, y in ((24, 24), (416, 24), (24, 216), (416, 216)))
    return p.add(ring, box(9, 9, 422, 222, 20, "none", WHITE, 1.5, opacity=0.4), studs).svg()


def pictures():
    for name, hue in FACES.items():
        yield f"face_{name}", card_face(hue)
    yield "card_back", card_back()
    yield "badge_new", emblem(96, badge_new, shadow=False)
    yield "badge_duplicate", emblem(96, badge_duplicate, shadow=False)
    labels = {"free": "🎁", "common": "🍀", "rare": "💎", "epic": "👑"}
    for kind, hue in PACKS.items():
        yield from pack_pictures(kind, hue, labels[kind])
    for kind in ("coins", "flowers", "powerups"):
        yield f"reward_{kind}", emblem(96, reward_icon, kind, False)
        yield f"reward_{kind}_done", emblem(96, reward_icon, kind, True)
    yield "border", theme_border(False)
    yield "border_done", theme_border(True)
    album = json.loads(ALBUM.read_text())
    for theme in album["themes"]:
        key = theme["itemId"]
        yield f"theme_{key}", theme_scene(key, 400, 200, key)
        yield f"theme_{key}_locked", theme_scene(key, 400, 200, key, locked=True)
        for index, card_set in enumerate(theme["sets"]):
            yield f"set_{key}_{index}", set_tile(key, index, card_set, False)
            yield f"set_{key}_{index}_done", set_tile(key, index, card_set, True)
