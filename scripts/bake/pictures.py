"""Bakes assets/art into the pictures that the game loads:  pictures.py OUTPUT_FOLDER

A picture comes from an .svg file, or from a script whose `pictures()` yields (name, SVG text) pairs.
Its name in the game is its folder and name, such as "kit/button_green". Scripts import their shared
motifs from assets/art/lib, or from modules beside them whose names start with "_".

The root <svg> gives its size in canvas units, and may carry:
  data-slice="L T R B"   nine-slice borders, measured from the picture's edges
  data-outset="L T R B"  how far shadows and glows reach outside the rectangle that the picture is given
  data-scale="S"         pixels baked for each unit (2 unless given)
  data-opaque="true"     no transparency: baked as JPEG, which loads and draws faster
An <image href="emoji:X"> shows the emoji X, 136 wide by 128 high.
"""
import ast
import base64
import io
import json
import re
import runpy
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from baking import ASSETS, cached, digest, mirror

ART = ASSETS / "art"
LIB = ART / "lib"
BLEED_PIXELS = 3
CANVAS_WIDTH = 1280
# In square canvas units: the game paints pictures larger than this off its main thread.
LARGE_AREA = 80_000


def emoji_address(match):
    def draw(path):
        subprocess.run(["pango-view", "-q", "--font=Noto Color Emoji 109px", "--background=transparent",
                        "--margin=0", "-t", match[1], "-o", path], check=True)

    data = cached(f"emoji-{digest(match[1])}.png", draw).read_bytes()
    return f'href="data:image/png;base64,{base64.b64encode(data).decode()}"'


def bleed(image):
    """Spreads colour into transparent pixels, so that scaling draws no dark fringe."""
    import numpy
    from PIL import Image

    pixels = numpy.array(image.convert("RGBA"))
    known = pixels[..., 3] > 0
    for _ in range(BLEED_PIXELS):
        for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
            fresh = numpy.roll(known, step, axis) & ~known
            pixels[fresh, :3] = numpy.roll(pixels, step, axis)[fresh, :3]
            known |= fresh
    return Image.fromarray(pixels)


def render(source, scale, path):
    from PIL import Image

    svg = re.sub(r'href="emoji:([^"]+)"', emoji_address, source.read_text())
    png = subprocess.run(["rsvg-convert", "--unlimited", "--zoom", scale], input=svg.encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png))
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=92, subsampling=0)
    else:
        bleed(image).save(path, compress_level=3)


def shrink(source, width, path):
    from PIL import Image

    image = Image.open(source)
    size = (width, round(image.height * width / image.width))
    shrunk = image.resize(size, Image.LANCZOS)
    if path.suffix == ".jpg":
        shrunk.save(path, quality=92, subsampling=0)
    else:
        shrunk.save(path, compress_level=3)


def bake(name, source):
    """Returns the picture's cache files by their names, and its line of the index."""
    with source.open() as text:
        root = dict(re.findall(r'([\w-]+)="([^"]*)"', re.search(r"<svg[^>]*>", text.read(4096))[0]))
    suffix = ".jpg" if root.get("data-opaque") == "true" else ".png"
    key = digest(source if source.is_relative_to(ART) else source.name, Path(__file__))
    scale = root.get("data-scale", "2")
    try:
        baked = cached(key + suffix, lambda path: render(source, scale, path))
    except subprocess.CalledProcessError:
        raise SystemExit(f"The picture {name} could not be drawn from {source}") from None
    files = {name + suffix: baked}
    # A window of the usual size reads this copy, in less than half the time and memory: a backdrop as wide
    # as that window, another large picture at a pixel for each unit.
    width, height = float(root["width"]), float(root["height"])
    if suffix == ".jpg":
        small_width = CANVAS_WIDTH
    else:
        unsliced = "data-slice" not in root
        small_width = round(width) if unsliced and width * height > LARGE_AREA else 0
    has_small_copy = 0 < small_width < width * float(scale)
    if has_small_copy:
        small = name + ".small" + suffix
        files[small] = cached(key + ".small" + suffix, lambda path: shrink(baked, small_width, path))
    borders = (root.get(key, "0 0 0 0") for key in ("data-slice", "data-outset"))
    return files, " ".join([name + suffix, root["width"], root["height"], *borders, str(int(has_small_copy))])


def imported_files(script, found):
    """Adds the script and every art module that it imports, however indirectly, to `found`."""
    found.add(script)
    for node in ast.walk(ast.parse(script.read_text())):
        names = [a.name for a in node.names] if isinstance(node, ast.Import) else []
        for name in [node.module] if isinstance(node, ast.ImportFrom) else names:
            for module in (script.parent / f"{name}.py", LIB / f"{name}.py"):
                if module.exists() and module not in found:
                    imported_files(module, found)
    return found


def drawings(source):
    """The (picture name, SVG file) pairs that one source file stands for."""
    folder = source.parent.relative_to(ART)
    if source.suffix == ".svg":
        return [(str(folder / source.stem), source)]
    return [(str(folder / name), file) for name, file in drawings_of(source)]


def drawings_of(source):
    """The (name, SVG file) pairs that one art script draws, named without their folder."""

    def run(listing):
        sys.path[:0] = [str(source.parent), str(LIB)]
        for name, module in list(sys.modules.items()):  # Another script's modules may have the same names.
            if str(getattr(module, "__file__", "")).startswith(str(ART)):
                del sys.modules[name]
        made = [(name, cached(digest(svg) + ".svg", lambda path: path.write_text(svg)).name)
                for name, svg in runpy.run_path(str(source))["pictures"]()]
        listing.write_text(json.dumps(made))

    listing = cached(digest(*sorted(imported_files(source, set()))) + ".json", run)
    return [(name, listing.with_name(file)) for name, file in json.loads(listing.read_text())]


def main(output):
    sources = [path for path in sorted(ART.rglob("*")) if path.suffix in (".svg", ".py")
               and not path.is_relative_to(LIB) and not path.name.startswith("_")]
    with ProcessPoolExecutor() as pool:
        pairs = [pair for found in pool.map(drawings, sources) for pair in found]
        names = [name for name, _ in pairs]
        if twice := {name for name in names if names.count(name) > 1}:
            raise SystemExit(f"Pictures made twice: {', '.join(sorted(twice))}")
        baked = list(pool.map(bake, names, [source for _, source in pairs]))
    index = "".join(line + "\n" for _, line in baked)
    files = {file: source for made, _ in baked for file, source in made.items()}
    mirror(output, files | {"index.txt": cached(digest(index) + ".txt", lambda path: path.write_text(index))})


if __name__ == "__main__":
    main(Path(sys.argv[1]))
