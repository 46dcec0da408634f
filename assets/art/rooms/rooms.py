"""Each room's three pictures: its lobby tile, its splash, and the softened backdrop behind its rounds."""
import landscapes
from painter import Painter

LANDSCAPE_HEIGHT = 720
BACKDROP_TINTS = {
    landscapes.tulip_meadow: "#3A2458",
    landscapes.lily_pond: "#0C3A7C",
    landscapes.amber_orchard: "#5E2406",
    landscapes.coral_cove: "#064A56",
    landscapes.frost_peak: "#1C2868",
    landscapes.moon_grove: "#1C0E48",
    landscapes.golden_pavilion: "#4E1828",
}


def paint(p, landscape, corner=0):
    with p.view(0, 0, p.width, p.height, p.height / LANDSCAPE_HEIGHT, corner):
        landscape(p)
        p.vignette(0.12)
    return p


def pictures():
    for landscape, tint in BACKDROP_TINTS.items():
        room = landscape.__name__
        yield f"{room}_thumbnail", paint(Painter(300, 290, room), landscape, corner=18).svg()
        yield f"{room}_splash", paint(Painter(1280, 720, room, scale=1, opaque=True), landscape).svg()
        backdrop = Painter(1600, 900, room, scale=0.6, opaque=True)
        with backdrop.softened(7, tint, 0.17):
            paint(backdrop, landscape)
        yield f"{room}_backdrop", backdrop.svg()
