"""Writes the resources that tools read by name, derived from the designer's tables so that they never drift:
Room/room.json, the rooms of assets/data/rooms.json as a bare JSON array."""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent


def main(target):
    rooms = json.loads((ROOT / "assets/data/rooms.json").read_text())["rooms"]
    path = Path(target) / "Room" / "room.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps(rooms, indent=1) + "\n"
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


if __name__ == "__main__":
    main(sys.argv[1])
