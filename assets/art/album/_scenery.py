"""The sceneries of the album's sets and the subjects of their cards, shared by the cards and the set tiles."""
from plants import flower_bed, grass, tulip_row
from props import bunting, fairy_lights
from skies import cloud, motes, sky, stars, sun

# What each card shows, by its id without the theme.
SUBJECTS = {
    "tulip": "🌷", "daisy": "🌼", "rose": "🌹", "hibiscus": "🌺", "seedling": "🌱", "sunflower": "🌻",
    "blossom": "🌸", "bouquet": "💐", "lotus": "🪷", "clover": "🍀",
    "snail": "🐌", "ladybird": "🐞", "bee": "🐝", "caterpillar": "🐛", "ant": "🐜", "butterfly": "🦋",
    "hedgehog": "🦔", "rabbit": "🐇", "owl": "🦉", "peacock": "🦚",
    "teapot": "🫖", "cupcake": "🧁", "cookie": "🍪", "strawberry": "🍓", "lemon": "🍋", "cake": "🍰",
    "honey": "🍯", "doughnut": "🍩", "party_cake": "🎂", "sun_hat": "👒",
    "shell": "🐚", "bucket": "🪣", "sunglasses": "🕶️", "ice_cream": "🍦", "beach_ball": "🏐", "crab": "🦀",
    "parasol": "⛱️", "flip_flops": "🩴", "lighthouse": "🗼", "sailboat": "⛵",
    "fish": "🐟", "tropical_fish": "🐠", "shrimp": "🦐", "squid": "🦑", "coral": "🪸", "pufferfish": "🐡",
    "octopus": "🐙", "turtle": "🐢", "dolphin": "🐬", "whale": "🐳",
    "balloon": "🎈", "candy": "🍬", "popcorn": "🍿", "lollipop": "🍭", "ticket": "🎟️", "carousel": "🎠",
    "ferris_wheel": "🎡", "teddy": "🧸", "roller_coaster": "🎢", "circus_tent": "🎪",
}

# The glow behind a subject, by rarity.
HALOS = {"Common": None, "Rare": "#BFEAFF", "Epic": "#FFE27A"}


def meadow(p):
    sky(p, 100)
    sun(p, p.between(20, 130), 26, 11)
    cloud(p, p.between(10, 140), 40, 0.32)
    p.fill("M0 96Q75 82 150 98V150H0Z", p.linear("#A8E25A", "#5DBB2F"))
    flower_bed(p, -10, 160, 138, 0.42, ("#FF5E8A", "#FFC526", "#B56CFF", "#FF7A45"))


def lawn(p):
    sky(p, 90, ("#55B8F5", "#B8E9FF", "#FFF6D2"))
    cloud(p, p.between(20, 130), 30, 0.28)
    p.fill("M0 88Q75 74 150 90V150H0Z", p.linear("#9EDB4E", "#3C9E2C"))
    grass(p, 34, 0, 92, 150, 150)


def tea_table(p):
    sky(p, 80, ("#FFB8D8", "#FFE3EF", "#FFF6E8"))
    tulip_row(p, -10, 84, 160, 80, 0.35)
    p.fill("M0 92H150V150H0Z", "#FFFFFF")
    checks = "".join(f"M{x} {y}h15v15h-15Z" for x in range(0, 150, 30) for y in range(92, 150, 30))
    checks += "".join(f"M{x} {y}h15v15h-15Z" for x in range(15, 150, 30) for y in range(107, 150, 30))
    p.fill(checks, "#FF8AB8", 0.8)


def beach(p):
    sky(p, 82, ("#38A8F5", "#9EE0FF", "#FFF6D2"))
    sun(p, p.between(100, 135), 24, 12)
    p.fill("M0 80H150V108H0Z", p.linear("#2EA6F2", "#1668CC"))
    p.line("M0 96Q20 92 40 96T80 96T120 96T160 96", "#FFFFFF", 1.5, 0.6)
    p.fill("M0 104Q75 96 150 108V150H0Z", p.linear("#FFE7A6", "#F2C46A"))


def deep_sea(p):
    p.wash(p.linear("#48C8F0", "#1A6FC4", "#0D3A80"))
    for x, y in p.scatter(14, 0, 0, 150, 150):
        p.spot(x, y, 2.5, 2.5, "#FFFFFF", 0.45)
    p.fill("M0 132Q40 118 80 130T150 126V150H0Z", "#F2C46A")
    motes(p, 8, 0, 0, 150, 120, colour="#DFF6FF", size=6)


def fair(p):
    sky(p, 150, ("#3A2A7A", "#8A4AB8", "#FF9AB8"))
    stars(p, 16, 0, 0, 150, 70)
    bunting(p, -10, 18, 160, 24, 16, 7)
    fairy_lights(p, -10, 118, 160, 112, 14, 9, colours=("#FFD866", "#FF8AB8", "#8FE0FF"))


SCENERY = {("garden", 0): meadow, ("garden", 1): lawn, ("garden", 2): tea_table,
           ("seaside", 0): beach, ("seaside", 1): deep_sea, ("seaside", 2): fair}
