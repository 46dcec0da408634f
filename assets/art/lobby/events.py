"""The lobby's event buttons and welcome pictures."""
from event_motifs import glass, magnifier, paw
from primitives import emblem, group, place
from svg import HUES


def paw_hunt(p):
    return group(place(-6, 4, paw(p, HUES["orange"]), scale=0.86), place(22, 20, magnifier(p), scale=0.5))


def cocktail_party(p):
    return group(place(-18, 6, glass(p, "#FF5FA2", HUES["orange"]), scale=0.72),
                 place(22, 12, glass(p, "#42C8F5", HUES["green"], 0.8), scale=0.6))


def pictures():
    yield "event_paw", emblem(120, paw_hunt)
    yield "event_cocktail", emblem(120, cocktail_party)
    yield "event_magnifier", emblem(80, magnifier)
