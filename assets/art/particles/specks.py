"""Particles: white ones take the emitter's colour."""
from candy import face
from primitives import WHITE, box, disc, emblem, path, place, star_outline
from svg import HUES, Picture
from tokens import SPARK


def spark(p):
    return disc(0, 0, 36, p.radial((0, WHITE, 0.7), (1, WHITE, 0))) + path(SPARK, WHITE)


def star(p):
    return place(0, 3, path(star_outline(44, 23), WHITE, WHITE, 10))


def dot(p):
    return disc(0, 0, 50, p.radial((0.45, WHITE, 1), (1, WHITE, 0)))


def petal(p):
    blush = HUES["pink"]._replace(light="#FFE6F2", mid="#FFA3D0", dark="#F5529C")
    return path("M0 48C-44 14-34-36-11-47L0-35L11-47C34-36 44 14 0 48Z", face(p, blush))


def confetti(p):
    return path("M-24-44Q0-36 26-46Q18 0 26 44Q0 36-26 46Q-16 0-24-44Z", p.linear(WHITE, WHITE, "#D8D8D8"))


def pictures():
    for motif, size in ((spark, 32), (star, 32), (dot, 24), (petal, 24), (confetti, 20)):
        yield motif.__name__, emblem(size, motif, shadow=False)
    p = Picture(64, 12)
    yield "streak", p.add(box(1, 2, 62, 8, 4, p.linear((0, WHITE, 0), (1, WHITE, 1), x2=1, y2=0))).svg()
