"""The album's cards: each its own little scene, the set's scenery behind the card's subject."""
import json
from pathlib import Path

from _scenery import HALOS, SCENERY, SUBJECTS
from candy import rays, sticker
from painter import Painter
from primitives import box_outline, group
from svg import INK, emoji

ALBUM = Path(__file__).resolve().parents[2] / "data" / "album.json"
SIDE = 150

def card_art(theme, set_index, card):
    subject = card["id"].removeprefix(theme + "_")
    p = Painter(SIDE, SIDE, seed=card["id"])
    with p.inside(box_outline(0, 0, SIDE, SIDE, 10)):
        SCENERY[theme, set_index](p)
        halo = HALOS[card["rarity"]]
        if halo:
            p.glow(75, 78, 64, halo, 0.9)
            if card["rarity"] == "Epic":
                p.add(group(rays(p, 90, 14, 0.5), transform="translate(75 78)"))
        p.add(emoji(SUBJECTS[subject], 75, 80, 92, filter=sticker(p, INK, 0.8)))
        p.vignette(0.18)
    return p.svg()


def pictures():
    album = json.loads(ALBUM.read_text())
    for theme in album["themes"]:
        for set_index, card_set in enumerate(theme["sets"]):
            for card in card_set["cards"]:
                yield card["picture"].removeprefix("album/"), card_art(theme["itemId"], set_index, card)
