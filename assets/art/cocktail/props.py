"""What the cocktail bar's screens show whatever the event's content: the strawberry, the check mark and the
gift of a finished round."""
from bar import check_mark, party_gift, strawberry
from primitives import emblem


def pictures():
    yield "tool", emblem(96, strawberry)
    yield "check", emblem(72, check_mark)
    yield "gift_closed", emblem(200, party_gift, False)
    yield "gift_open", emblem(200, party_gift, True)
