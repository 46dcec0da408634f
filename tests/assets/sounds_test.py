"""Measures the baked sounds:  sounds_test.py BAKED_FOLDER"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "bake"))

import numpy
import waves

# The loudness in decibels and the length in seconds that each folder's sounds must lie between.
LIMITS = {"voice": ((-16, -14), (0.4, 2)), "sfx": ((-27, -16), (0.03, 6)), "music": ((-16, -14), (60, 300))}
CLIPPING = -0.5
CALLS = [f"voice/{caller}_{call}" for caller in ("female", "male") for call in [*range(1, 76), "bingo"]]


def seam_faults(wave):
    """A loop must neither jump nor fall silent where its end meets its start."""
    join = numpy.concatenate([wave[-waves.WINDOW:], wave[:waves.WINDOW]])
    steps = numpy.abs(numpy.diff(join, axis=0)).max(axis=1)
    if steps[waves.WINDOW - 1] > 2 * numpy.delete(steps, waves.WINDOW - 1).max():
        yield "clicks at its seam"
    if min(waves.loudness(wave[-waves.WINDOW:]), waves.loudness(wave[:waves.WINDOW])) < waves.loudness(wave) - 25:
        yield "has a gap at its seam"


def faults(file):
    wave = waves.sox(file, channels=2)
    measures = {"loudness": waves.loudness(wave), "length": len(wave) / waves.RATE}
    for (what, value), (least, most) in zip(measures.items(), LIMITS[file.parent.name]):
        if not least <= value <= most:
            yield f"has a {what} of {value:.2f}, outside {least} to {most}"
    if waves.peak(wave) > CLIPPING:
        yield "is clipped"
    if file.parent.name == "music":
        yield from seam_faults(wave)


def main(folder):
    found = [f"{name} is missing" for name in [*CALLS, "music/garden"] if not (folder / f"{name}.ogg").exists()]
    found += [f"{file.relative_to(folder)} {fault}" for file in sorted(folder.rglob("*.ogg")) for fault in faults(file)]
    sys.exit("\n".join(found) or 0)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
