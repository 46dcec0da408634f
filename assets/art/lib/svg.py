"""The palette, and the few words of SVG that every picture uses."""
import colorsys
from collections import namedtuple

Hue = namedtuple("Hue", "light mid dark outline")

HUES = {
    "red": Hue("#FF9A8A", "#F2453D", "#BF1F2A", "#700F18"),
    "orange": Hue("#FFD070", "#FF961F", "#E0610A", "#7D3206"),
    "green": Hue("#B6F24A", "#62C81E", "#2F9414", "#1B560C"),
    "blue": Hue("#8FE0FF", "#2EA6F2", "#1668CC", "#0C3A7C"),
    "purple": Hue("#D9A6FF", "#9D55EA", "#6A2CBC", "#391470"),
    "pink": Hue("#FFA3D0", "#F5529C", "#C72573", "#741046"),
    "gold": Hue("#FFF08A", "#FFC526", "#E88A0C", "#7A3F08"),
    "wood": Hue("#D9995A", "#B06D34", "#83481F", "#48240D"),
    "slate": Hue("#C9C6E0", "#8F8BB3", "#625E8C", "#302C52"),
}
PAPER, INK, WELL, CARD_BED, SHADOW = "#FFF6DE", "#5C3314", "#3D1F0C", "#6E3C18", "#1C1408"


def tag(name, *children, **attributes):
    """An element. Underscores in attribute names become dashes, and None leaves an attribute out."""
    def text(value):
        return f"{round(value, 3):g}" if isinstance(value, float) else value

    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{text(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(children)}</{name}>"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def darker(colour, share):
    """A shadow of the colour: deeper and more saturated, so that it never turns muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    drift = 0.07 if 0.19 < hue < 0.7 else -0.05
    gain = 0.9 if 0.03 < saturation < 0.25 and hue < 0.19 else 0.4  # Creams would otherwise shade to grey.
    shaded = colorsys.hsv_to_rgb((hue + drift * share) % 1, min(1, saturation + gain * share), value * (1 - share))
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in shaded)


def lighter(colour, share):
    return mix(colour, "#FFFDEB", share)


class Picture:
    """An SVG document in canvas units. Gradients and filters are asked for where they are used."""

    def __init__(self, width, height, slice=None, outset=None, scale=None, opaque=False):
        self.width, self.height = width, height
        self._root = dict(data_slice=slice and " ".join(map(str, slice)), data_scale=scale,
                          data_outset=outset and " ".join(map(str, outset)),
                          data_opaque="true" if opaque else None)
        self._definitions, self._body = {}, []

    def add(self, *elements):
        self._body += elements
        return self

    def define(self, name, *children, **attributes):
        """Puts an element among the definitions, once, and returns its id."""
        key = (name, children, tuple(attributes.items()))
        return self._definitions.setdefault(key, f"d{len(self._definitions)}")

    def linear(self, *stops, x1=0, y1=0, x2=0, y2=1, **attributes):
        """A gradient paint. A stop is a colour (evenly spaced), or (offset, colour[, opacity])."""
        return f"url(#{self.define('linearGradient', *_stops(stops), x1=x1, y1=y1, x2=x2, y2=y2, **attributes)})"

    def radial(self, *stops, cx=0.5, cy=0.5, r=0.5, **attributes):
        return f"url(#{self.define('radialGradient', *_stops(stops), cx=cx, cy=cy, r=r, **attributes)})"

    def filter(self, *steps):
        return f"url(#{self.define('filter', *steps, x='-30%', y='-30%', width='160%', height='160%', color_interpolation_filters='sRGB')})"

    def blur(self, radius):
        return self.filter(tag("feGaussianBlur", stdDeviation=radius))

    def shadow(self, drop=3, radius=2.5, opacity=0.4, colour=SHADOW):
        """A filter that puts a soft shadow under what it is applied to."""
        return self.filter(tag("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius),
                           tag("feOffset", dy=drop, result="shape"),
                           tag("feFlood", flood_color=colour, flood_opacity=opacity),
                           tag("feComposite", in2="shape", operator="in"),
                           tag("feMerge", tag("feMergeNode"), tag("feMergeNode", in_="SourceGraphic")))

    def clip(self, *shapes):
        return f"url(#{self.define('clipPath', *shapes)})"

    def svg(self):
        definitions = (tag(name, *children, id=id, **dict(attributes))
                       for (name, children, attributes), id in self._definitions.items())
        return tag("svg", tag("defs", *definitions), *self._body, xmlns="http://www.w3.org/2000/svg",
                   width=self.width, height=self.height, viewBox=f"0 0 {self.width} {self.height}", **self._root)


def emoji(character, x, y, size, **attributes):
    """An emoji `size` high, centred on (x, y). It goes soft above about 128 baked pixels."""
    width = size * 136 / 128
    return tag("image", href=f"emoji:{character}", x=x - width / 2, y=y - size / 2, width=width, height=size,
               **attributes)


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
