"""What lies between the buildings: the pads of the slots, roads, squares and the wild ground around them."""

import math
import random
from collections.abc import Iterator

from content.art.city.isometric import (
    BLUE, CYAN, DARK, GOLD, GREEN, HULL, LAMP, ORANGE, PINK, RED, SLATE, STEEL, TEAL, VIOLET, WHITE,
    Point, Scene, around, level, rectangle,
)  # fmt: skip
from content.art.city.parts import crate, crystal, mast, rock, ship, tank, tree, vent
from tools.export.drawings import Drawing
from tools.export.template import mix

DISTRICTS = {"civic": CYAN, "field": GREEN, "works": GOLD, "campus": VIOLET}
PLOT_PITCH = 231
"""From the middle of one plot to that of the next."""
DECK_HEIGHT = 10
STONE = "#5a5c9c"
LEAVES = ("#35c79a", "#2fa9a8", "#e07ad0")


def deck(accent: str, side: float = 148) -> Scene:
    """A platform whose top is at height 0."""
    s = Scene()
    s.floor(-DECK_HEIGHT)
    s.paint(level(rectangle(0, 0, side + 10, side + 10, 26), -DECK_HEIGHT), accent, 0.16, glow=True)
    walls = s.box(0, 0, -DECK_HEIGHT, (side + 4, side + 4, DECK_HEIGHT), "#5d709c", cut=24, taper=2)
    s.ribs(walls, 12)
    s.paint(level(rectangle(0, 0, side - 9, side - 9, 21), 0), "#2c3a5e")
    s.loop(level(rectangle(0, 0, side - 9, side - 9, 21), 0), accent, 1.3, 0.9, glow=True)
    s.floor(0)
    return s


def pad(accent: str) -> Scene:
    """A building's plinth hides the markings."""
    s = deck(accent)
    s.paint(level(rectangle(0, 0, 104, 104, 11), 0), "#1b2645")
    for step in range(-39, 40, 13):
        s.line([(step, -50, 0), (step, 50, 0)], accent, 0.7, 0.2)
        s.line([(-50, step, 0), (50, step, 0)], accent, 0.7, 0.2)
    for x, y in rectangle(0, 0, 2, 2):
        corner = ((49, 22), (49, 40), (40, 49), (22, 49))
        s.line([(x * u, y * v, 0) for u, v in corner], accent, 2.4, 0.9)
    s.disc((0, 0, 0), 27, accent, 0.14)
    s.loop(level(around(0, 0, 27, 32), 0), accent, 1.4, 0.7)
    for x, y in ((8, 8), (7, -7)):
        s.line([(-x, -y, 0), (x, y, 0)], mix(accent, WHITE, 0.2), 4, glow=True)
    return s


def road(accent: str) -> Scene:
    """Runs along x from one pad to the next; its mirror image runs along y."""
    s, reach, z = Scene(), PLOT_PITCH / 2 - 66, -4
    s.floor(-DECK_HEIGHT)
    s.box(0, 0, -DECK_HEIGHT, (2 * reach, 38, 6), "#4d5f8a")
    s.paint(level(rectangle(0, 0, 2 * reach, 29), z), "#1d2745")
    for y in (-14.5, 14.5):
        s.line([(-reach, y, z), (reach, y, z)], accent, 1.3, 0.9, glow=True)
    for x in range(-42, 40, 18):
        s.line([(x, 0, z), (x + 8, 0, z)], HULL, 1.4, 0.6)
    for x in (-22, 22):
        s.line([(x, -17, z), (x, -17, 16), (x, -11, 18)], STEEL, 1.3)
        s.disc((x, -6, z), 9, LAMP, 0.14)
        s.lamp((x, -11, 17), LAMP, 1.7)
    return s


def plaza() -> Scene:
    s = deck(CYAN)
    s.disc((0, 0, 0), 62, "#41547f")
    for x, y in around(0, 0, 62, 16):
        s.line([(0, 0, 0), (x, y, 0)], DARK, 0.9)
    for x, y in ((-56, -46), (-46, -58), (54, -52), (-52, 54)):
        tree(s, x, y, 0, 8, LEAVES[(x + y) % 3])
    s.cylinder(0, 0, 0, 44, 5, STEEL)
    s.disc((0, 0, 5), 40, "#0f5f9a")
    s.disc((0, 0, 5), 30, CYAN, 0.45, glow=True)
    s.ring(0, 0, 5, 40, CYAN, 1.6)
    s.cone(0, 0, 5, (15, 9), 10, HULL)
    s.disc((0, 0, 15), 7, CYAN, glow=True)
    s.ray(0, 0, 15, (7, 22), 34, CYAN)
    return s


def park() -> Scene:
    s = deck(TEAL)
    s.paint(level(rectangle(0, 0, 130, 130, 19), 0), "#1f6b62")
    s.line([(-64, 0, 0), (-20, 4, 0), (4, 20, 0), (0, 64, 0)], "#8ea6c4", 6)
    s.disc((22, -12, 0), 27, "#8ea6c4")
    s.disc((22, -12, 0), 24, "#1f93cf")
    s.disc((18, -14, 0), 13, CYAN, 0.6, glow=True)
    spots = ((-44, -44), (-20, -46), (-42, -18), (8, -52), (50, -46), (-44, 30), (-24, 48), (50, 26), (28, 42))
    for index, (x, y) in enumerate(spots):
        tree(s, x, y, 0, 8 + index % 3, LEAVES[index % 3])
    return s


def homes() -> Scene:
    s = deck(CYAN)
    for x, y, side, height in ((-32, -32, 34, 58), (26, -36, 30, 40), (-36, 24, 30, 32)):
        s.windows(s.box(x, y, 0, (side, side, height), STEEL, cut=4), LAMP, int(height / 10), 5)
        s.box(x, y, height, (side - 4, side - 4, 3), SLATE, cut=4)
        vent(s, x, y, height + 3, 5)
    s.cylinder(24, 22, 0, 22, 7, STEEL)
    s.band(24, 22, 4, 22, LAMP, 1.6)
    s.dome(24, 22, 7, 21, TEAL, 0.85)
    for x, y in ((56, -4), (-4, 56)):
        tree(s, x, y, 0, 6, LEAVES[0])
    return s


def solar_farm() -> Scene:
    s = deck(GREEN)
    for y in (-42, -4, 34):
        for x in (-29, 29):
            s.box(x, y, 0, (30, 4, 9), SLATE)
            panel = [(x - 25, y - 12, 20), (x + 25, y - 12, 20), (x + 25, y + 12, 7), (x - 25, y + 12, 7)]
            s.solid([(u, v, z - 2) for u, v, z in panel], panel, "#2d58c4")
            for step in range(-25, 26, 10):
                s.line([(x + step, y - 12, 20), (x + step, y + 12, 7)], CYAN, 0.7, 0.7)
            s.line([(x - 25, y, 13.5), (x + 25, y, 13.5)], CYAN, 0.7, 0.7)
    return s


def depot() -> Scene:
    s = deck(GOLD)
    tank(s, -38, -38, 0, 16, 30, ORANGE)
    tank(s, -42, 4, 0, 13, 22, ORANGE)
    colours = (RED, BLUE, GOLD, TEAL, STEEL)
    for index, (x, y, count) in enumerate(((8, -46, 3), (42, -42, 1), (8, -28, 2), (40, -20, 2), (-20, 44, 1), (22, 22, 2), (22, 40, 1))):
        for layer in range(count):
            crate(s, x, y, layer * 12, colours[(index * 2 + layer) % 5], (28, 14, 12))
    return s


def airfield() -> Scene:
    s = deck(GOLD)
    s.disc((0, 0, 0), 58, DARK)
    s.loop(level(around(0, 0, 50, 32), 0), GOLD, 2.4)
    for x, y in around(0, 0, 58, 12):
        s.lamp((x, y, 0), CYAN, 1.5)
    mast(s, -54, -54, 0, 44)
    ship(s, (0, 0, 12), 0, 88, BLUE)
    return s


def boulders(seed: int, gems: str | None = None) -> Scene:
    s, chance = Scene(), random.Random(seed)
    spots = sorted(((chance.uniform(-30, 30), chance.uniform(-30, 30)) for _ in range(7)), key=sum)
    if gems:
        s.halo((0, 0, 8), 50, gems, 0.4)
    for index, (x, y) in enumerate(spots):
        if gems and index % 3:
            crystal(s, (x * 0.6, y * 0.6, 0), chance.uniform(4, 7), 46 - 5 * index, (x / 3, y / 3), gems)
        else:
            rock(s, x, y, 0, chance.uniform(12, 22) - 1.5 * index, STONE)
    return s


def glowcaps() -> Scene:
    s = Scene()
    s.halo((0, 0, 6), 48, TEAL, 0.35)
    for x, y, size in ((-12, -10, 13), (16, -14, 8), (-18, 16, 7), (10, 12, 9), (26, 14, 4)):
        s.cone(x, y, 0, (size * 0.26, size * 0.16), size * 2, STEEL)
        s.band(x, y, size * 2, size, TEAL, 2)
        s.dome(x, y, size * 2, size, "#2aa6c4")
        s.lamp((x, y + size / 2, size * 2.8), PINK, size / 9)
    return s


def mesa(seed: int, tallest: float) -> Scene:
    s, chance = Scene(), random.Random(seed)
    for x, y, radius, height in ((-14, -18, 52, 1), (42, -22, 32, 0.55), (-22, 40, 34, 0.45), (32, 30, 20, 0.22)):
        turn = chance.uniform(0, 50)
        spokes = [(math.radians(turn + index * 360 / 7), radius * chance.uniform(0.85, 1.1)) for index in range(7)]
        tiers = [[(x + math.cos(angle) * out * share, y + math.sin(angle) * out * share, tallest * height * up) for angle, out in spokes]
                 for share, up in ((1, 0), (0.74, 0.3), (0.68, 0.62), (0.56, 1))]  # fmt: skip
        for tier, colour in enumerate(("#474a8a", "#6a5fa6", "#5f62a8")):
            s.solid(tiers[tier], tiers[tier + 1], colour)
    return s


def lake(seed: int) -> Scene:
    s, chance = Scene(), random.Random(seed)
    swells = [(waves, chance.uniform(0, math.tau)) for waves in (2, 3, 5)]

    def shore(radius: float, z: float) -> list[Point]:
        def out(x: float, y: float) -> float:
            return radius * (1 + sum(0.26 / waves * math.sin(waves * math.atan2(y, x) + at) for waves, at in swells))

        return [(x * out(x, y), y * out(x, y), z) for x, y in around(0, 0, 1, 72)]

    s.paint(shore(132, 0), "#2c7fa6", 0.3, glow=True)
    s.paint(shore(122, 2), "#4c5394")
    s.paint(shore(114, 2), "#181d44")
    for step in range(9):
        s.paint(shore(110 - step * 10, -3), mix("#2fc4d8", "#173f8c", (step / 8) ** 0.6))
    s.loop(shore(109, -3), "#9ff4ff", 1.2, 0.8, glow=True)
    for _ in range(16):
        x, y = chance.uniform(-56, 56), chance.uniform(-56, 56)
        s.line([(x, y, -3), (x + 8, y - 8, -3)], "#bff6ff", 1.2, 0.45)
    for x, y, z in sorted(chance.sample(shore(122, 0), 11), key=sum):
        rock(s, x, y, z, chance.uniform(5, 13), STONE)
    return s


def flyer(across: float, up: float) -> Scene:
    """A ship that crosses the screen in this direction."""
    s, sideways = Scene(), across / math.sqrt(3)
    ship(s, (0, 0, 0), math.degrees(math.atan2(-up - sideways, sideways - up)), 76, ORANGE, thrust=True)
    s.lift()
    return s


def draw() -> Iterator[Drawing]:
    for name, accent in DISTRICTS.items():
        yield pad(accent).drawing(f"image/city/pad_{name}.png", 272, 176, ground=88)
        yield road(accent).drawing(f"image/city/road_{name}.png", 144, 112, ground=56)
    yield deck(CYAN, 186).drawing("image/city/pad_citadel.png", 336, 216, ground=108, density=1.4)
    for square in (plaza, park, homes, solar_farm, depot, airfield):
        yield square().drawing(f"image/city/{square.__name__}.png", 272, 208, ground=88)

    wild = {"rocks": boulders(3), "amethyst": boulders(5, VIOLET), "beryl": boulders(8, TEAL), "glowcaps": glowcaps()}
    for name, scene in wild.items():
        yield scene.drawing(f"image/city/{name}.png", 136, 120, ground=50)
    yield mesa(1, 84).drawing("image/city/butte.png", 224, 200, ground=64)
    yield mesa(6, 40).drawing("image/city/mesa.png", 224, 160, ground=64)
    yield lake(2).drawing("image/city/lake.png", 440, 272, ground=136, density=1.1)

    courses = {"north_west": (-1, 1.05), "north_east": (2, 1), "south_west": (-5, -3), "south_east": (1, -1.3)}
    for name, course in courses.items():
        yield flyer(*course).drawing(f"image/city/ship_{name}.png", 176, 128, ground=64, density=1.25)
