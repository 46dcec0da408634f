"""Turns a room's scenes and objects into pictures. Where each object lies is in assets/data/hidden_objects.json."""
from _clutter import outlined_emoji
from painter import Painter

OBJECT_SIDE = 72


def room_pictures(room, scenes, objects):
    for number, paint in enumerate(scenes, 1):
        p = Painter(1280, 720, f"{room}_{number}", scale=1.5, opaque=True)
        paint(p)
        p.vignette(0.2, "#2A1440")
        yield f"{room}_{number}", p.svg()
    for name, character in objects.items():
        p = Painter(OBJECT_SIDE, OBJECT_SIDE, name)
        p.stamp(outlined_emoji, OBJECT_SIDE / 2, OBJECT_SIDE / 2, 1, 0, character)
        yield f"{room}_{name}", p.svg()
