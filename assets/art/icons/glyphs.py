"""White glyphs for buttons. Their outline is translucent, so that it takes on the button's hue."""
from collections import namedtuple

from primitives import WHITE, box_outline, circle_outline, group, line, path, place, polar, polygon, star_outline
from svg import Picture

OUTLINE = "#1E0A1E"

# Paths round the origin, within 17 units: white strokes of a weight, white fills, and dark marks over them.
Glyph = namedtuple("Glyph", "strokes fills marks weight", defaults=("", "", "", 5.5))

LENS = circle_outline(-3, -3, 11.5) + "M6 6L15 15"
TEETH = polygon(polar(radius, 45 * tooth + turn) for tooth in range(8)
                for radius, turn in ((12, -14), (16.5, -8), (16.5, 8), (12, 14)))

GLYPHS = {
    "close": Glyph("M-11-11L11 11M11-11L-11 11", weight=7),
    "plus": Glyph("M-13 0H13M0-13V13", weight=7),
    "minus": Glyph("M-13 0H13", weight=7),
    "menu": Glyph("M-13-11H13M-13 0H13M-13 11H13"),
    "left": Glyph("M5-13L-8 0L5 13", weight=7),
    "right": Glyph("M-5-13L8 0L-5 13", weight=7),
    "up": Glyph("M-13 5L0-8L13 5", weight=7),
    "down": Glyph("M-13-5L0 8L13-5", weight=7),
    "back": Glyph("M-2-12L-14 0L-2 12M-13 0H14", weight=7),
    "check": Glyph("M-14 1L-5 11L14-11", weight=7),
    "info": Glyph("M0-2V14M0-14v0.1", weight=7),
    "question": Glyph("M-8-8C-8-18 9-18 9-8C9-2 0-2 0 4M0 15v0.1", weight=6),
    "gear": Glyph(fills=TEETH, marks=circle_outline(0, 0, 4.5)),
    "pencil": Glyph(fills="M-15 15L-12 4L7-15L15-7L-4 12Z", marks="M3-10L10-3M-11 5L-5 11"),
    "play": Glyph("M-8-12L13 0L-8 12Z", "M-8-12L13 0L-8 12Z"),
    "video": Glyph(fills=box_outline(-17, -10, 23, 20, 4) + "M8-2L17-9V9L8 2Z", marks="M-8-4L-2 0L-8 4Z"),
    "music": Glyph("M-5 10V-11L13-15V7M-5-7L13-11", circle_outline(-9.5, 11, 5) + circle_outline(8.5, 8, 5), weight=4),
    "sound": Glyph("M7-5Q10 0 7 5M13-11Q20 0 13 11", "M-17-5H-10L0-14V14L-10 5H-17Z", weight=3.5),
    "voice": Glyph("M-12-1a12 12 0 0 0 24 0M0 11V16M-6 17H6", box_outline(-5, -17, 10, 21, 5), weight=3.5),
    "bell": Glyph("M0-16v2M-2 15H2", "M-15 9Q-10 4-10-4a10 10 0 0 1 20 0Q10 4 15 9Z", weight=5),
    "globe": Glyph(fills=circle_outline(0, 0, 16), marks="M0-16Q-14 0 0 16Q14 0 0-16M-15-5.5H15M-15 5.5H15"),
    "mail": Glyph(fills=box_outline(-16, -11, 32, 23, 3), marks="M-14-8L0 3L14-8"),
    "star": Glyph(fills=star_outline(17, 8.5)),
    "trash": Glyph("M-13-11H13M-4-15H4", "M-11-4H11L9 16H-9Z", "M-4 0V11M4 0V11", 4),
    "reset": Glyph("M10-8A13 13 0 1 0 12 6", "M15-16V-3H2Z"),
    "share": Glyph("M10-11L-10 0L10 11", "".join(circle_outline(x, y, 5) for x, y in ((10, -11), (-10, 0), (10, 11))),
                   weight=3.5),
    "zoom_in": Glyph("M6 6L15 15", circle_outline(-3, -3, 12), "M-9-3H3M-3-9V3", 6.5),
    "zoom_out": Glyph("M6 6L15 15", circle_outline(-3, -3, 12), "M-9-3H3", 6.5),
    "search": Glyph(LENS, weight=5),
    "grid": Glyph(fills="".join(box_outline(x, y, 11, 11, 2) for x in (-14, 3) for y in (-14, 3))),
    "cards": Glyph(fills="M-16-9L-4-12V13L-10 14Z" + box_outline(-4, -14, 20, 28, 3),
                   marks="M-5-12V14M2-6h0.5M10-6h0.5M2 1h0.5M10 1h0.5M2 8h0.5M10 8h0.5"),
    "clock": Glyph(fills=circle_outline(0, 0, 16), marks="M0-10V1L7 5"),
    "person": Glyph(fills=circle_outline(0, -9, 7) + "M-14 16C-14-1 14-1 14 16Z"),
    "link": Glyph("M-5 5L5-5M-1-10L2-13a7.5 7.5 0 0 1 11 11L10 1M1 10L-2 13a7.5 7.5 0 0 1-11-11L-10-1", weight=4),
    "shield": Glyph(fills="M0-16Q6-12 14-12Q15 9 0 17Q-15 9-14-12Q-6-12 0-16Z", marks="M-6 0L-2 5L6-5"),
    "skip": Glyph("M13-12V12", "M-14-12L5 0L-14 12Z"),
}


def silhouette(glyph, colour, extra):
    return line(glyph.strokes, colour, glyph.weight + extra) + path(glyph.fills, colour, colour, 2 + extra)


def pictures():
    for name, glyph in GLYPHS.items():
        edge = silhouette(glyph, OUTLINE, 5)
        yield name, Picture(48, 48).add(place(24, 23.3, group(edge, place(0, 1.6, edge), opacity=0.68),
                                              silhouette(glyph, WHITE, 0),
                                              line(glyph.marks, OUTLINE, 2.8, opacity=0.7))).svg()
