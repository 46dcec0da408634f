"""Bakes assets/audio into the sounds that the game loads:  sounds.py OUTPUT_FOLDER

  *.abc        tunes in ABC notation, played by a General MIDI sound font; a tune's title is its name in the game
  effects.ini  effects made of layers of SoX synthesis
  voices.ini   what the callers say, spoken by Flite

Every sound is brought to the loudness of its folder (waves.py). A tune may carry:
  %%bake loop BEATS    it repeats without a seam after that many beats
  %%bake level DB      it is that much louder than the rest of its folder
"""
import configparser
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import waves
from baking import ASSETS, cached, digest, mirror

AUDIO = ASSETS / "audio"
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
NUMBERS_A_COLUMN = 15


def run(*command):
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)


def settings(file):
    parser = configparser.ConfigParser(interpolation=None)
    parser.read(AUDIO / file)
    return parser


def option(tune, name):
    found = re.search(rf"^%%bake {name} (\S+)", tune, re.MULTILINE)
    return float(found[1]) if found else 0


def play(tune, scratch):
    (scratch / "tune.abc").write_text(tune)
    run("abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid")
    run("fluidsynth", "-niq", "-r", str(waves.RATE), "-O", "float", "-o", "synth.dynamic-sample-loading=1",
        "-F", scratch / "tune.wav", SOUND_FONT, scratch / "tune.mid")
    wave = waves.sox(scratch / "tune.wav", channels=2)
    if beats := option(tune, "loop"):
        beats_a_minute = int(re.search(r"^Q:.*=(\d+)", tune, re.MULTILINE)[1])
        return waves.looped(wave, round(beats * 60 / beats_a_minute * waves.RATE))
    return waves.trimmed(wave)


def synthesise(recipe, _scratch):
    layers = []
    for line in recipe.strip().splitlines():
        starts, effects = line.split(":", 1)
        wave = waves.sox("-n", ["synth", *effects.split()])
        layers += [(round(float(start) * waves.RATE), wave) for start in starts.split()]
    return waves.trimmed(waves.mix(layers))


def speak(script, scratch):
    words, voice, effects = script.split("\n")
    run("flite", *voice.split(), "-t", words, "-o", scratch / "words.wav")
    return waves.trimmed(waves.sox(scratch / "words.wav", ["gain", "-9", *effects.split()]), floor=-38)


def tunes():
    for file in sorted(AUDIO.glob("*.abc")):
        header, *bodies = re.split(r"^(?=X:)", file.read_text(), flags=re.MULTILINE)
        for tune in bodies:
            yield re.search(r"^T:(.*)", tune, re.MULTILINE)[1], play, header + tune, option(tune, "level")


def effects():
    table = settings("effects.ini")
    for name in table.sections():
        yield name, synthesise, table[name]["layers"], table[name].getfloat("level", 0)


def calls():
    table = settings("voices.ini")
    for name in table.sections():
        caller = table[name]
        phrases = {"bingo": (caller["shout"], caller["shouting"])}
        for column, letter in enumerate(caller["letters"].split()):
            for number in range(column * NUMBERS_A_COLUMN + 1, (column + 1) * NUMBERS_A_COLUMN + 1):
                phrases[number] = (caller["call"].format(letter=letter, number=number), caller["calling"])
        for key, (words, voice) in phrases.items():
            yield f"{name}_{key}", speak, "\n".join([words, voice, caller["effects"]]), 0


def bake(sound):
    """Returns the sound's file name and its cache file."""
    name, make, source, level = sound
    target = waves.LOUDNESS[name.split("/")[0]] + level
    key = digest(source, str(target), Path(__file__), Path(waves.__file__))
    return name + ".ogg", cached(key + ".ogg", lambda path: waves.encode(
        waves.levelled(make(source, path.parent), target), path))


def main(output):
    with ThreadPoolExecutor() as pool:
        mirror(output, dict(pool.map(bake, [*tunes(), *effects(), *calls()])))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
