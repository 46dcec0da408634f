"""A seeded brush for scenery. Motifs paint onto it back to front, in shaded and outlined shapes."""
import random
from contextlib import contextmanager

import primitives
from svg import Picture, darker, lighter, tag


class Painter(Picture):
    """`shape`, `box` and `oval` shade and outline a colour; `fill`, `spot` and `line` lay a paint on flat."""

    def __init__(self, width, height, seed, **options):
        super().__init__(width, height, **options)
        dice = random.Random(seed)
        self.between, self.pick = dice.uniform, dice.choice
        self._symbols = {}

    def scatter(self, count, left, top, right, bottom):
        """Random points in painting order: the farthest first."""
        points = ((self.between(left, right), self.between(top, bottom)) for _ in range(count))
        return sorted(points, key=lambda point: point[1])

    @contextmanager
    def group(self, **attributes):
        outer, self._body = self._body, []
        yield
        outer.append(primitives.group(*self._body, **attributes))
        self._body = outer

    def at(self, x, y, scale=1, turn=0, flip=False):
        return self.group(transform=_transform(x, y, scale, turn, flip))

    def blurred(self, radius):
        return self.group(filter=self.blur(radius))

    def inside(self, path):
        return self.group(clip_path=self.clip(tag("path", d=path)))

    def raised(self, drop=5, radius=4, opacity=0.35):
        return self.group(filter=self.shadow(drop, radius, opacity))

    @contextmanager
    def view(self, x, y, width, height, scale, radius=0):
        """A picture within the picture: motifs take it for a whole canvas that fills the given rectangle."""
        canvas = self.width, self.height
        self.width, self.height = width / scale, height / scale
        with self.group(clip_path=self.clip(tag("rect", x=x, y=y, width=width, height=height, rx=radius))):
            with self.at(x, y, scale):
                yield
        self.width, self.height = canvas

    @contextmanager
    def softened(self, radius, tint, strength):
        """Blurs and tints a whole opaque picture, so that widgets stand out in front of it."""
        opaque = tag("feComponentTransfer", tag("feFuncA", type="linear", slope=0, intercept=1))
        with self.group(filter=self.filter(tag("feGaussianBlur", stdDeviation=radius), opaque)):
            yield
        self.wash(tint, strength)
        self.vignette(0.45, tint)

    def stamp(self, motif, x, y, scale=1, turn=0, *options):
        """Paints `motif(painter, *options)`, which is stored once however often it is stamped."""
        if (motif, options) not in self._symbols:
            outer, self._body = self._body, []
            motif(self, *options)
            self._symbols[motif, options] = self.define("g", *self._body)
            self._body = outer
        self.add(tag("use", href=f"#{self._symbols[motif, options]}", transform=_transform(x, y, scale, turn)))

    def shaded(self, colour, across=False):
        """A paint lit from above, or from the left for upright round things."""
        if across:
            return self.linear((0, lighter(colour, 0.1)), (0.25, lighter(colour, 0.3)), (0.55, colour),
                               (1, darker(colour, 0.22)), x2=1, y2=0)
        return self.linear(lighter(colour, 0.24), colour, darker(colour, 0.14), x2=0.15)

    def shape(self, path, colour, edge=2, across=False):
        self.add(primitives.path(path, self.shaded(colour, across), *_outline(colour, edge)))

    def box(self, x, y, width, height, colour, radius=3, edge=2, across=False):
        self.add(primitives.box(x, y, width, height, radius, self.shaded(colour, across), *_outline(colour, edge)))

    def oval(self, x, y, rx, ry, colour, edge=2):
        paint = self.radial(lighter(colour, 0.45), colour, darker(colour, 0.22), cx=0.36, cy=0.28, r=0.8)
        self.add(primitives.oval(x, y, rx, ry, paint, *_outline(colour, edge)))

    def fill(self, path, paint, opacity=None, **attributes):
        self.add(tag("path", d=path, fill=paint, fill_opacity=opacity, **attributes))

    def spot(self, x, y, rx, ry, paint, opacity=None, **attributes):
        self.add(tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=paint, fill_opacity=opacity, **attributes))

    def line(self, path, paint, width=2, opacity=None, **attributes):
        self.add(primitives.line(path, paint, width, stroke_opacity=opacity, **attributes))

    def rod(self, path, colour, width):
        """An outlined, rounded stroke: a rail, a branch or a rope."""
        self.line(path, darker(colour, 0.5), width + 3)
        self.line(path, colour, width)
        self.line(path, lighter(colour, 0.35), width * 0.3,
                  transform=f"translate({-width * 0.15:.1f} {-width * 0.2:.1f})")

    def glow(self, x, y, radius, colour, opacity=0.8, squash=1):
        self.spot(x, y, radius, radius * squash,
                  self.radial((0, colour, 1), (0.35, colour, 0.5), (0.7, colour, 0.12), (1, colour, 0)), opacity)

    def ground_shadow(self, x, y, radius, opacity=0.35, squash=0.2):
        self.spot(x, y, radius, radius * squash, self.radial((0.45, "#1C1428", 1), (1, "#1C1428", 0)), opacity)

    def wash(self, paint, opacity=None):
        self.fill(primitives.rectangle(0, 0, self.width, self.height), paint, opacity)

    def vignette(self, opacity=0.25, colour="#14247A"):
        self.wash(self.radial((0.55, colour, 0), (1, colour, opacity), r=0.75))


def _outline(colour, width):
    return (darker(colour, 0.48), width) if width else ()


def _transform(x, y, scale, turn, flip=False):
    return primitives.transform(round(x, 1), round(y, 1), scale, round(turn), flip)
