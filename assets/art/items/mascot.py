"""The plum who guides the player. Every part is drawn on the same canvas, so that stacked they make the whole."""
from candy import face, shine
from primitives import WHITE, both_sides, disc, emblem, group, line, oval, path, place
from svg import HUES
from tokens import PLUM, flower, leaf, plum

GREEN = HUES["green"]


def limb(d):
    return line(d, PLUM.outline, 8.4) + line(d, PLUM.mid, 5.2)


def mitten(p, x, y, turn):
    shape = "M-4 5Q-7 2-9-2Q-8-6-4.5-3Q-6-11 0-10Q7-10 6-1Q6 3 4 5Z"
    return place(x, y, path(shape, p.linear(WHITE, "#EDE2F7"), PLUM.outline, 1.5), turn=turn)


def arm(p):
    return limb("M26 10Q39 8 41-5") + mitten(p, 41, -9, 5)


def crown_leaf(p):
    return place(0, -28, place(0, 0, leaf(p), turn=52, scale=0.53), place(0, 0, leaf(p), turn=-64, scale=0.34))


def body(p):
    shoe = path("M5 46Q4 38 13 38Q23 39 23 46Q23 48 20 48H7Q5 48 5 46Z", face(p, GREEN), GREEN.outline, 1.5)
    smile = "M-9 14Q0 17 9 14Q8 26 0 26Q-8 26-9 14Z"
    mouth = (path(smile, "#4A0F33") + group(oval(0, 25, 6, 4.5, "#FF7FA8"), clip_path=p.clip(path(smile, WHITE)))
             + line(smile, PLUM.outline, 1.4))
    return (both_sides(limb("M11 32V41"), shoe, shine("M12 41Q16 40.5 18 42", 1.2))
            + limb("M-28 11Q-39 13-40 22") + mitten(p, -40, 25, 185) + place(0, 4, plum(p), scale=0.75) + mouth
            + both_sides(oval(20, 14, 6, 4, "#FF8FC4", opacity=0.75, filter=p.blur(0.6)),
                         line("M7-11Q12-14.5 17-11.5", PLUM.outline, 1.6))
            + place(-19, -23, flower(p), scale=0.2, turn=-15))


def eyes_open(p):
    def eye(x):
        pupil = x * 0.93
        return (oval(x, 2, 7.4, 9, WHITE, PLUM.outline, 1.4) + oval(pupil, 3, 5, 6.3, p.linear("#1F0B40", "#6A2CBC"))
                + disc(pupil - 1.7, 0, 2.1, WHITE) + disc(pupil + 1.9, 5.6, 1, WHITE))

    return eye(-12) + eye(12)


def eyes_closed(p):
    return both_sides(line("M6 5Q12-3 18 5", PLUM.outline, 2.4))


def whole(p):
    return arm(p) + crown_leaf(p) + body(p) + eyes_open(p)


def pictures():
    parts = dict(mascot=whole, mascot_body=body, mascot_arm=arm, mascot_leaf=crown_leaf, mascot_eyes_open=eyes_open,
                 mascot_eyes_closed=eyes_closed)
    for name, part in parts.items():
        yield name, emblem(256, part, shadow=False)
