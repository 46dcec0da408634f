"""Sound as NumPy arrays of frames by channels, and how its loudness is measured."""
import subprocess

import numpy

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]
WINDOW = RATE // 10

# The loudness of each folder's sounds. Speech stands above the effects, so that no call is missed.
LOUDNESS = {"voice": -15, "sfx": -18, "music": -15}
CEILING = -2  # Leaves room for the overshoot of the lossy encoding.


def sox(source, effects=(), channels=1):
    """Runs SoX on a file, or on nothing when `source` is "-n". Its noise is the same at every run."""
    command = ["sox", "-R", "-V1", source, *RAW, "-c", str(channels), "-", *effects]
    raw = subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout
    return numpy.frombuffer(raw, numpy.float32).reshape(-1, channels).astype(float)


def encode(wave, path):
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={wave.shape[1]}", f"--raw-rate={RATE}", "--serial=1",
               "--quality=4", "-o", path, "-"]
    subprocess.run(command, input=(wave * 32767).round().astype("<i2").tobytes(), check=True)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(wave):
    """The highest sample, in decibels below full scale."""
    return 20 * numpy.log10(numpy.abs(wave).max() + 1e-9)


def loudness(wave):
    """The power of the loudest tenth of a second, in decibels below full scale."""
    energy = numpy.pad((wave ** 2).mean(axis=1), WINDOW).cumsum()
    return 10 * numpy.log10((energy[WINDOW:] - energy[:-WINDOW]).max() / WINDOW + 1e-18)


def mix(layers):
    """Adds up (start frame, wave) pairs."""
    total = numpy.zeros((max(start + len(wave) for start, wave in layers), layers[0][1].shape[1]))
    for start, wave in layers:
        total[start:start + len(wave)] += wave
    return total


def trimmed(wave, floor=-42):
    """Without the hush before and after it, and faded at both ends so that it does not click."""
    heard = numpy.flatnonzero(numpy.abs(wave).max(axis=1) > gain(peak(wave) + floor))
    wave = wave[heard[0]:heard[-1] + 1].copy()
    attack, release = RATE // 1000, len(wave) // 10
    wave[:attack] *= numpy.linspace(0, 1, attack)[:, None]
    wave[-release:] *= numpy.linspace(1, 0, release)[:, None]
    return wave


def looped(wave, frames):
    """Cut to `frames`, with what rings on past the end laid over the start."""
    return mix([(0, numpy.zeros((frames, wave.shape[1]))), (0, wave[:frames]), (0, wave[frames:2 * frames])])


def levelled(wave, target):
    """Brought to the loudness `target`, or as near as its peak allows."""
    return wave * gain(min(target - loudness(wave), CEILING - peak(wave)))
