"""Player portraits: an emoji on a pale disc."""
from candy import rays, sticker
from primitives import WHITE, disc, emblem, group
from svg import HUES, INK, emoji, mix

# Busts stand on the disc's lower edge; heads float in its middle.
BUST, HEAD = (7, 90), (1, 72)

PORTRAITS = (
    ("👩🏻‍🦰", "blue", BUST), ("👨🏾", "green", BUST), ("👵🏼", "pink", BUST), ("👩🏾‍🦱", "gold", BUST),
    ("👴🏻", "purple", BUST), ("👩🏽‍🌾", "green", BUST), ("🧔🏽", "orange", BUST), ("👱🏼‍♀️", "red", BUST),
    ("🐱", "purple", HEAD), ("🐶", "blue", HEAD), ("🦊", "green", HEAD), ("🐰", "pink", HEAD),
    ("🐼", "orange", HEAD), ("🦄", "blue", HEAD), ("🧙🏼‍♂️", "gold", BUST), ("👸🏽", "purple", BUST),
)


def portrait(p, character, hue, pose):
    drop, size = pose
    backdrop = disc(0, 0, 51, p.radial(mix(hue.light, WHITE, 0.6), hue.light, mix(hue.light, hue.mid, 0.6)))
    return group(backdrop, rays(p, 60, 10, 0.6), emoji(character, 0, drop, size, filter=sticker(p, INK, 0.7)),
                 clip_path=p.clip(disc(0, 0, 50.5, WHITE)))


def pictures():
    for index, (character, hue, pose) in enumerate(PORTRAITS):
        yield f"avatar_{index}", emblem(96, portrait, character, HUES[hue], pose, shadow=False)
