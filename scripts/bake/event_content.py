"""Bakes each limited-time event's content file, which the server hands out:  event_content.py OUTPUT_FOLDER

assets/events/NAME/ holds content.json, the event's art scripts in art/ and its tunes in music.abc. The
manifest names the event, its kind ("eventType"), its music (a tune's title) and its pictures by field:
  "background": "backdrop", "sprites": {"field": "picture"}, "spriteLists": {"field": ["picture", ...]}
Art scripts import the motifs of assets/art/lib as the game's own art does, yet their pictures stay out of the
game: they reach a player only through the server. The file is "PVEVENT1", the manifest's length in four
little-endian bytes, the manifest, and the files' bytes in the manifest's order.
"""
import json
import struct
import sys
from pathlib import Path

import pictures
import sounds
from baking import ASSETS, cached, digest, mirror

EVENTS = ASSETS / "events"
MAGIC = b"PVEVENT1"


def event_pictures(folder):
    """The event's pictures: their names and baked files."""
    baked = {}
    for script in sorted((folder / "art").glob("*.py")):
        for name, svg in pictures.drawings_of(script):
            files, line = pictures.bake(f"events/{folder.name}/{name}", svg)
            big = next(path for file, path in files.items() if ".small." not in file)
            width, height = (float(n) for n in line.split()[1:3])
            baked[name] = (name + big.suffix, big, width, height)
    return baked


def event_music(folder, title):
    text = (folder / "music.abc").read_text()
    header, *bodies = text.split("\nX:")
    for body in bodies:
        tune = "X:" + body
        if f"T:{title}\n" in tune:
            return sounds.bake((f"music/{title}", sounds.play, header + "\n" + tune, 0))[1]
    raise SystemExit(f"{folder}/music.abc has no tune called {title}")


def pack(folder):
    manifest = json.loads((folder / "content.json").read_text())
    baked = event_pictures(folder)

    def file_of(picture):
        if picture not in baked:
            raise SystemExit(f"{folder}/content.json names the picture {picture}, which no art script draws")
        return baked[picture][0]

    music = event_music(folder, manifest["eventMusic"])
    files = {"music.ogg": music}
    written = {"eventName": manifest["eventName"], "eventType": manifest["eventType"], "eventMusic": "music.ogg",
               "background": file_of(manifest["background"]),
               "sprites": {field: file_of(name) for field, name in manifest.get("sprites", {}).items()},
               "spriteLists": {field: [file_of(name) for name in names]
                               for field, names in manifest.get("spriteLists", {}).items()}}
    written["files"] = [{"name": "music.ogg", "size": music.stat().st_size}]
    for name, path, width, height in baked.values():
        files[name] = path
        written["files"].append({"name": name, "size": path.stat().st_size, "width": width, "height": height})
    head = json.dumps(written, separators=(",", ":")).encode()
    body = b"".join(path.read_bytes() for path in files.values())
    content = MAGIC + struct.pack("<I", len(head)) + head + body
    return cached(digest(content) + ".content", lambda path: path.write_bytes(content))


def main(output):
    mirror(output, {folder.name + ".content": pack(folder)
                    for folder in sorted(EVENTS.iterdir()) if (folder / "content.json").exists()})


if __name__ == "__main__":
    main(Path(sys.argv[1]))
