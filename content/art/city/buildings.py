"""The 17 kinds of building. Each has a silhouette and an accent colour of its own."""

import math
from collections.abc import Iterator

from content.art.city.isometric import (
    BLUE, CYAN, DARK, GLASS, GOLD, GREEN, HULL, INK, LAMP, ORANGE, PINK, RED, SLATE, STEEL, TEAL, VIOLET, WHITE,
    Point, Scene, around, between, level, rectangle,
)  # fmt: skip
from content.art.city.parts import crate, crystal, door, hazard, mast, rock, ship, tank, tree, truss, vent
from tools.export.drawings import Drawing
from tools.export.template import mix

Z = 6
"""The top of the plinth that every building stands on."""


def plinth(s: Scene, accent: str, side: float) -> None:
    walls = s.box(0, 0, 0, (side, side, Z), "#46587f", cut=12, taper=1)
    s.stripe(walls, 0.5, accent, 1.6)
    for share in (-0.25, 0, 0.25):
        s.line([(side * share, 4 - side / 2, Z), (side * share, side / 2 - 4, Z)], INK, 0.7, 0.25)
        s.line([(4 - side / 2, side * share, Z), (side / 2 - 4, side * share, Z)], INK, 0.7, 0.25)
    s.floor(Z)


def command(s: Scene, accent: str) -> None:
    def bastion(x: float, y: float, height: float) -> None:
        s.windows(s.box(x, y, Z, (27, 27, height), HULL, cut=5, taper=2), LAMP, int(height / 13), 5)
        s.stripe(s.box(x, y, Z + height, (26, 26, 5), SLATE, cut=5), 0.5, accent, 1.4)
        s.dome(x, y, Z + height + 5, 8.5, accent)

    def fin(dx: float, dy: float) -> None:
        profile = ((15, 58), (36, 58), (23, 112), (15, 150))
        s.solid(*([(dx * out + dy * side, dy * out + dx * side, z) for out, z in profile] for side in (-3, 3)), HULL)
        s.neon([(dx * 35, dy * 35, 62), (dx * 23, dy * 23, 112)], accent, 1.6)

    bastion(-54, -54, 50)
    bastion(54, -54, 44)
    bastion(-54, 54, 44)
    hall = s.box(0, 0, Z, (112, 112, 26), STEEL, cut=24, taper=5)
    s.windows(hall, accent, 1, 8)
    s.box(0, 0, 32, (104, 104, 3), DARK, cut=22)
    s.windows(s.box(0, 0, 35, (86, 86, 20), HULL, cut=18, taper=4), LAMP, 2, 6)
    s.stripe(s.box(0, 0, 55, (80, 80, 4), SLATE, cut=17), 0.5, GOLD, 1.4)
    fin(-1, 0)
    fin(0, -1)
    for wall in s.box(0, 0, 59, (42, 42, 92), HULL, cut=9, taper=7):
        if wall.width > 15:
            s.paint(wall.patch(0.1, 0.9, 0.03, 0.97), GLASS)
        else:
            s.paint(wall.patch(0.2, 0.8, 0.03, 0.97), accent, glow=True)
            s.paint(wall.patch(0.4, 0.6, 0.03, 0.97), WHITE, 0.8)
        for storey in range(1, 12):
            s.line([wall.at(0.12, storey / 12), wall.at(0.88, storey / 12)], accent, 1, 0.6)
    fin(1, 0)
    fin(0, 1)
    s.cone(0, 0, 146, (17, 33), 11, STEEL)
    s.cylinder(0, 0, 157, 33, 9, GLASS)
    for x, y in around(0, 0, 33, 28, -39)[:14]:
        s.line([(x, y, 159), (x, y, 164)], mix(accent, WHITE, 0.5), 3, glow=True)
    s.cone(0, 0, 166, (35, 22), 7, HULL)
    s.ring(0, 0, 173, 18, GOLD, 1.6)
    s.cone(0, 0, 173, (13, 7), 14, HULL)
    s.cone(0, 0, 187, (5, 1.2), 34, STEEL)
    mast(s, 0, 0, 218, 22, accent)
    for x, y, size in ((0, 62, (30, 22, 19)), (62, 0, (22, 30, 19))):
        door(s, max(s.box(x, y, Z, size, HULL, taper=2), key=lambda wall: wall.width), accent, 0.24)
    bastion(54, 54, 20)


def crystal_mine(s: Scene, accent: str) -> None:
    s.prism(-4, -4, Z, (45, 41), 9, SLATE, 10)
    s.disc((-4, -4, 15), 36, "#2a1552")
    s.ring(-4, -4, 15, 36, accent, 1.6)
    s.halo((-4, -4, 52), 74, accent, 0.55)
    for x, y, radius, height, lean in ((-18, -20, 11, 66, (-10, -6)), (10, -22, 12, 70, (10, -14)),
                                       (-24, 8, 11, 62, (-13, 11)), (-5, -5, 18, 122, (0, -3)),
                                       (16, 2, 9, 44, (12, -2)), (-2, 18, 9, 40, (-2, 12)), (13, 16, 6, 24, (5, 5))):  # fmt: skip
        crystal(s, (x, y, 15), radius, height, lean, "#a55cff")
    s.windows(s.box(40, -24, Z, (20, 26, 22), HULL), LAMP)
    truss(s, (42, -26, 28), (42, -26, 78), (0, 6, 0), GOLD)
    truss(s, (46, -24, 74), (16, -14, 88), (0, 0, 6), GOLD)
    s.neon([(16, -14, 88), (4, -6, 72)], PINK, 1.6)
    s.lamp((4, -6, 72), PINK, 2.6)
    hazard(s, s.box(18, 43, Z, (26, 14, 11), STEEL)[-1], 0.1, 0.45)
    for x in (11, 18, 25):
        crystal(s, (x, 43, 17), 3.6, 11, (x / 7 - 2, 0), accent)


def smelter(s: Scene, accent: str) -> None:
    for x, y, height in ((-34, -32, 92), (-10, -38, 78)):
        s.cone(x, y, Z, (11, 7.5), height, STEEL)
        s.cylinder(x, y, height - 14, 8.5, 8, accent)
        s.cylinder(x, y, height - 6, 8, 12, HULL)
        s.disc((x, y, height + Z), 6, "#ff6a1e", glow=True)
    s.cylinder(26, -22, Z, 22, 12, DARK)
    s.cone(26, -22, 18, (17, 23), 20, SLATE)
    s.band(26, -22, 26, 20, accent, 2.4)
    s.cone(26, -22, 38, (23, 17), 16, STEEL)
    s.disc((26, -22, 54), 14, "#ff6a1e", glow=True)
    s.disc((26, -22, 54), 9, "#ffe08a", glow=True)
    s.ray(26, -22, 54, (14, 18), 30, accent)
    walls = s.box(-20, 12, Z, (50, 60, 30), STEEL)
    s.ribs(walls)
    s.windows(walls[1:], accent, 1, 8)
    door(s, walls[0], accent, 0.16)
    for y in (-18, 2, 22):
        tooth = s.solid(*([(x, y, 36), (x, y + 20, 36), (x, y + 20, 49)] for x in (-45, 5)), HULL)
        s.windows(tooth[-1:], LAMP, 1, 8)
    s.box(26, 13, Z, (42, 14, 5), DARK)
    s.neon([(7, 13, 11), (44, 13, 11)], accent, 5)
    for x, y, z in ((22, 33, 0), (22, 43, 0), (22, 38, 6), (42, 34, 0)):
        s.box(x, y, Z + z, (17, 9, 6), HULL, taper=1.2)


def power_plant(s: Scene, accent: str) -> None:
    def pylon(x: float, y: float) -> None:
        rings = [level(rectangle(x * out, y * out, side, side), z)
                 for out, side, z in ((1, 13, 20), (1.18, 10, 66), (0.72, 3, 112))]  # fmt: skip
        s.stripe(s.solid(rings[0], rings[1], HULL), 0.75, accent, 2.4)
        s.solid(rings[1], rings[2], HULL)
        s.lamp((x * 0.72, y * 0.72, 112), accent, 2.2)

    s.cone(0, 0, Z, (47, 43), 14, STEEL)
    s.band(0, 0, 13, 45, accent)
    pylon(-24, -24)
    s.cone(0, 0, 20, (28, 20), 14, DARK)
    s.disc((0, 0, 34), 16, accent, glow=True)
    s.ray(0, 0, 34, (15, 11), 50, accent)
    s.halo((0, 0, 76), 62, accent, 0.8)
    s.ring(0, 0, 72, 29, accent, 1.8)
    s.sphere((0, 0, 76), 19, "#4dffa8")
    s.halo((0, 0, 77), 26, WHITE, 0.95)
    s.band(0, 0, 72, 29, accent, 2.4)
    pylon(33, -9)
    pylon(-9, 33)
    for x, y in ((44, 22), (22, 44), (38, 38)):
        s.cylinder(x, y, Z, 6.5, 19, SLATE)
        for z in (12, 17, 22):
            s.band(x, y, z, 6.7, accent, 1.3)
        s.dome(x, y, 25, 4, HULL)


def trade_post(s: Scene, accent: str) -> None:
    s.windows(s.box(-16, -16, Z, (62, 62, 24), HULL, cut=10), LAMP, 2, 6)
    s.box(-16, -16, 30, (70, 70, 5), accent, cut=12, taper=3)
    s.windows(s.prism(-16, -16, 35, (25, 25), 16, HULL, 8), LAMP, 1, 6)
    s.prism(-16, -16, 51, (30, 11), 13, accent, 8)
    s.ray(-16, -16, 64, (9, 22), 30, accent)
    s.halo((-16, -16, 102), 34, accent, 0.6)

    def coin(y: float, radius: float, count: int = 28) -> list[Point]:
        return [(-16 + u, y - 16 - u * 0.35, 102 + v * 1.12) for u, v in around(0, 0, radius, count)]

    s.solid(coin(-3, 20), coin(3, 20), "#f5a81f")
    s.paint(coin(3, 19), "#ffd45e")
    s.loop(coin(3, 15), "#b8740c", 2)
    s.paint([point for pair in zip(coin(3, 11, 4), coin(3, 4.2, 8)[1::2]) for point in pair], "#b8740c")
    for y, z, colour in ((-36, 0, RED), (-24, 0, BLUE), (-12, 0, accent), (-30, 9, TEAL)):
        crate(s, 38, y, Z + z, colour, (20, 11, 9))
    for x, colour in ((-34, RED), (-14, TEAL)):
        s.windows(s.box(x, 34, Z, (16, 14, 11), STEEL), LAMP)
        s.box(x, 36, 17, (19, 20, 5), colour, taper=5)
    s.cylinder(28, 28, Z, 21, 4, DARK)
    s.ring(28, 28, 10, 18, accent, 1.4)
    ship(s, (28, 28, 16), 100, 38, accent)


def defense_grid(s: Scene, accent: str) -> None:
    def launcher(x: float, y: float) -> None:
        s.prism(x, y, Z, (13, 10), 10, SLATE)
        face = s.box(x, y, 16, (17, 17, 14), HULL)[-1]
        for across in (0.25, 0.5, 0.75):
            for up in (0.3, 0.7):
                s.lamp(face.at(across, up), accent, 1.2)

    def barrel(x: float) -> None:
        breech, muzzle = (x, 16, 57), (x, 76, 66)
        s.pipe([breech, muzzle], 6, STEEL)
        s.pipe([breech, between(breech, muzzle, 0.4)], 10, SLATE)
        s.pipe([between(breech, muzzle, 0.86), muzzle], 8.5, DARK)
        s.lamp(muzzle, accent, 2.6)

    launcher(-38, -38)
    mast(s, -38, -38, 30, 64)
    launcher(39, -39)
    launcher(-39, 39)
    bunker = s.prism(0, 0, Z, (47, 37), 22, STEEL, 8)
    s.stripe(bunker, 0.68, accent, 2.4)
    for wall in bunker:
        hazard(s, wall, 0.04, 0.24)
    s.cylinder(0, 0, 28, 27, 9, DARK)
    s.band(0, 0, 33, 27, accent, 1.5)
    s.box(0, -2, 37, (44, 50, 10), SLATE, cut=8)
    s.stripe(s.box(0, -2, 47, (46, 52, 22), HULL, cut=9, taper=7), 0.25, accent, 2.6)
    s.box(0, -8, 69, (18, 20, 5), accent, cut=3, taper=2)
    barrel(-8)
    barrel(8)
    door(s, s.box(40, 40, Z, (18, 18, 12), SLATE, cut=5, taper=2)[1], accent, 0.3)


def light_yard(s: Scene, accent: str) -> None:
    def arch(y: float, half: float, height: float) -> list[Point]:
        return [(-12 + u * half, y, Z + v * height) for u, v in around(0, 0, 1, 20)[:11]]

    s.paint(level(rectangle(-12, 26, 52, 52), Z), DARK)
    for y in range(8, 52, 10):
        for x in (-39, 15):
            s.lamp((x, y, Z), accent, 1.2)
    s.solid(arch(-50, 37, 50), arch(-2, 37, 50), HULL)
    for y in (-38, -24):
        s.line(arch(y, 37.4, 50.4)[:8], BLUE, 4)
    s.solid(arch(-6, 40, 54), arch(0, 40, 54), BLUE)
    s.paint(arch(0, 32, 44), "#0b1833")
    s.halo((-12, 0, 20), 30, accent)
    s.neon(arch(0, 32, 44), accent)
    s.ribs(s.box(39, -28, Z, (16, 18, 62), STEEL, taper=2))
    s.windows(s.box(39, -28, 68, (22, 24, 13), HULL, taper=-2), accent)
    s.box(39, -28, 81, (28, 30, 3), BLUE, taper=2)
    mast(s, 39, -28, 84, 26)
    ship(s, (-12, 26, 19), 90, 68, ORANGE)
    tank(s, 40, 6, Z, 7, 16, BLUE)
    crate(s, 38, 32, Z, ORANGE, (11, 18, 9))


def heavy_yard(s: Scene, accent: str) -> None:
    def leg(x: float, y: float) -> None:
        walls = s.box(x, y, Z, (11, 11, 84), accent, taper=1.5)
        for wall in walls:
            hazard(s, wall, 0.02, 0.1)
            s.line([wall.at(0.15 + step % 2 * 0.7, 0.14 + step * 0.09) for step in range(10)], INK, 1.1, 0.55)

    def section(x: float, half: float, low: float, high: float) -> list[Point]:
        middle = (low + high) / 2
        return [(x, y * half, z) for y, z in ((-0.6, low), (0.6, low), (1, middle), (0.7, high), (-0.7, high), (-1, middle))]

    def bridge(x: float) -> None:
        s.ribs(s.box(x, 0, 88, (11, 94, 10), accent), 8)
        s.box(x, 6, 98, (14, 16, 6), DARK)
        s.lamp((x, 44, 100), RED, 1.8)

    s.paint(level(rectangle(0, 0, 100, 52), Z), DARK)
    for x in (-30, 22):
        leg(x, -41)
        s.box(x, 0, Z, (12, 36, 16), SLATE, taper=2)
    s.solid(section(-62, 17, 26, 48), section(-48, 20, 24, 50), SLATE)
    flank = s.solid(section(-48, 23, 20, 52), section(22, 23, 20, 52), STEEL)
    s.stripe(flank[1:2], 0.4, CYAN, 1.8)
    s.solid(section(22, 23, 20, 52), section(72, 6, 30, 40), HULL)
    s.paint([(26, -4, 51.2), (68, -1.5, 41), (68, 1.5, 41), (26, 4, 51.2)], RED)
    s.windows(s.box(-22, 0, 52, (36, 20, 11), HULL, taper=2), CYAN, 1, 5)
    s.windows(s.box(-26, 0, 63, (14, 24, 8), HULL), CYAN, 1, 5)
    s.cylinder(8, 0, 52, 7, 6, SLATE)
    for y in (-2.5, 2.5):
        s.pipe([(12, y, 57), (30, y, 59)], 2.4, DARK)
    for x in (-30, 22):
        leg(x, 41)
        bridge(x)
    s.line([(22, 6, 88), (22, 6, 62)], HULL, 1)
    crate(s, 44, 32, Z, RED, (11, 18, 9))


def repair_dock(s: Scene, accent: str) -> None:
    def arm(x: float, y: float) -> None:
        elbow, hand = (x * 1.1, y * 1.1, 66), (x * 0.3 + 6, y * 0.3 + 6, 52)
        s.cone(x, y, Z, (10, 7), 14, SLATE)
        s.pipe([(x, y, 20), elbow], 8, accent)
        s.pipe([elbow, hand], 5.5, HULL)
        s.sphere(elbow, 5, DARK)
        s.lamp(hand, LAMP, 2.6)

    walls = s.box(-32, -32, Z, (36, 36, 78), HULL, cut=4)
    for wall in walls[::2]:
        for across, up in (((0.4, 0.6), (0.6, 0.92)), ((0.13, 0.87), (0.72, 0.8))):
            s.paint(wall.patch(*across, *up), mix(accent, INK, 0.2), glow=True)
        s.paint(wall.patch(0, 1, 0.48, 0.53), DARK)
    s.box(-32, -32, 84, (39, 39, 5), accent, cut=5, taper=2)
    vent(s, -36, -28, 89, 7)
    mast(s, -24, -42, 89, 20)
    s.cone(8, 8, Z, (42, 39), 8, STEEL)
    s.disc((8, 8, 14), 34, DARK)
    s.ring(8, 8, 14, 30, accent, 2)
    s.ray(8, 8, 14, (27, 27), 24, accent)
    arm(38, -38)
    ship(s, (8, 8, 32), 10, 66, RED)
    arm(-38, 38)


def vault(s: Scene, accent: str) -> None:
    def wheel(wall_y: float, radius: float, count: int = 28) -> list[Point]:
        return [(u, wall_y, 30 + v) for u, v in around(0, 0, radius, count)]

    walls = s.box(0, -4, Z, (98, 92, 40), SLATE, cut=12, taper=13)
    s.ribs(walls, 14)
    s.stripe(walls, 0.8, accent)
    s.box(0, -4, 46, (74, 68, 5), DARK, cut=9)
    s.box(0, -4, 51, (64, 58, 13), STEEL, cut=8, taper=8)
    s.box(0, -4, 64, (30, 26, 4), GOLD, cut=4, taper=2)
    s.lamp((0, -4, 69), accent, 3)
    for y in (-24, 14):
        s.solid(*([(30, y + side, Z), (54, y + side, Z), (38, y + side, 54), (30, y + side, 54)] for side in (-5, 5)), STEEL)
    portal = s.box(0, 36, Z, (56, 22, 50), STEEL)[-1]
    hazard(s, portal, 0.91, 0.99)
    s.paint(wheel(47, 22), INK)
    s.loop(wheel(47, 22), accent, 2, glow=True)
    s.solid(wheel(47, 18), wheel(51, 18), GOLD)
    s.loop(wheel(51, 13), "#8a5508", 2)
    for spoke in wheel(52, 11, 6):
        s.pipe([(0, 52, 30), spoke], 2.8, HULL)
    s.sphere((0, 53, 30), 3.4, DARK)


def design_bureau(s: Scene, accent: str) -> None:
    s.windows(s.box(-2, -2, Z, (62, 62, 20), STEEL, cut=8), LAMP, 1)
    for wall in s.box(-2, -2, 26, (66, 66, 22), GLASS, cut=9, taper=-9):
        count = max(1, int(wall.width / 9))
        for pane in range(count):
            s.paint(wall.patch((pane + 0.1) / count, (pane + 0.9) / count, 0.1, 0.85), accent, 0.75, glow=pane % 2 == 0)
    s.box(-2, -2, 48, (90, 90, 5), HULL, cut=13)
    s.paint(level(rectangle(-2, -2, 72, 72, 9), 53), "#14408c")
    for step in range(-26, 30, 12):
        s.line([(step, -36, 53), (step, 32, 53)], CYAN, 0.6, 0.6)
        s.line([(-36, step, 53), (32, step, 53)], CYAN, 0.6, 0.6)
    s.ring(-2, -2, 53, 12, accent)
    s.ray(-2, -2, 53, (11, 44), 48, accent)
    half = [(52, 0), (12, 10), (-20, 42), (-32, 42), (-24, 14), (-38, 8)]
    plan = level(half + [(x, -y) for x, y in half[:0:-1]], 108)
    s.paint(plan, accent, 0.4)
    for corner in plan[:2] + plan[4:8] + plan[-1:]:
        s.line([corner, (-6, 0, 122)], mix(accent, WHITE, 0.5), 0.9)
    s.neon([*plan, plan[0]], accent, 2)
    door(s, s.box(2, 40, Z, (26, 20, 15), HULL)[-1], accent)


def embassy(s: Scene, accent: str) -> None:
    def banner(x: float, y: float, colour: str) -> None:
        s.pipe([(x, y, Z), (x, y, 96)], 2.4, HULL)
        cloth = [(x + u, y - u, z) for u, z in ((-6, 92), (6, 92), (6, 54), (0, 61), (-6, 54))]
        s.paint(cloth, colour)
        s.loop(cloth, GOLD, 1.1)
        s.lamp((x, y, 78), LAMP, 2.4)
        s.sphere((x, y, 97), 2.2, GOLD)

    s.cylinder(0, 0, Z, 47, 4, STEEL)
    s.cylinder(0, 0, 10, 42, 4, HULL)
    s.cylinder(0, 0, 14, 30, 36, "#2c4f96")
    for x, y in around(0, 0, 30, 14, -32)[:7]:
        s.line([(x, y, 18), (x, y, 38)], LAMP, 4, glow=True)
    for x, y in sorted(around(0, 0, 36, 14, -45)[:8], key=sum):
        s.cylinder(x, y, 14, 2.8, 36, HULL)
    s.cylinder(0, 0, 50, 40, 6, HULL)
    s.band(0, 0, 53, 40, GOLD, 1.6)
    s.cylinder(0, 0, 56, 31, 7, STEEL)
    s.dome(0, 0, 63, 29, accent)
    for turn in range(-15, 130, 30):
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        s.line([(out * cos, out * sin, 63 + up) for out, up in around(0, 0, 29, 32)[:9]], GOLD, 1, 0.85)
    s.cone(0, 0, 91, (6, 1), 24, GOLD)
    s.ring(0, 0, 118, 10, GOLD, 1.4)
    s.lamp((0, 0, 120), LAMP, 4)
    banner(44, -40, RED)
    banner(-40, 44, TEAL)
    for x, y in ((47, 26), (26, 47)):
        tree(s, x, y, Z, 6, "#3fbf8a")


def radar(s: Scene, accent: str) -> None:
    hub = (-6, -4, 78)
    facing, across, up = (0.05, 0.77, 0.64), (1, -0.06, 0), (-0.04, -0.64, 0.77)

    def rim(radius: float, ahead: float, count: int = 32) -> list[Point]:
        def place(u: float, v: float) -> Point:
            x, y, z = (h + f * ahead + a * u + b * v for h, f, a, b in zip(hub, facing, across, up))
            return x, y, z

        return [place(u, v) for u, v in around(0, 0, radius, count)]

    truss(s, (38, -40, Z), (38, -40, 70), (-3, 4, 0), RED)
    mast(s, 37, -38, 70, 22)
    s.windows(s.prism(-6, -6, Z, (38, 34), 20, STEEL, 8), accent)
    s.cone(-6, -6, 26, (20, 11), 24, HULL)
    s.band(-6, -6, 36, 17.5, accent)
    s.box(-6, -8, 50, (20, 16, 22), SLATE, taper=2)
    s.solid(rim(14, -8), rim(46, 10), STEEL)
    for radius, ahead, colour in ((46, 10, HULL), (42, 9, "#b9c8e2"), (31, 4, "#cfdaee"), (17, 0, HULL)):
        s.paint(rim(radius, ahead), colour)
    for inner, outer in zip(rim(6, -1, 12), rim(43, 9, 12)):
        s.line([inner, outer], SLATE, 0.7, 0.6)
    s.loop(rim(45, 10), accent, 2.2, glow=True)
    feed = rim(0, 40, 1)[0]
    for foot in rim(40, 9, 3):
        s.line([foot, feed], DARK, 1.5)
    s.lamp(feed, accent, 3.6)
    s.cylinder(36, 30, Z, 10, 9, SLATE)
    s.sphere((36, 30, 23), 11, HULL)


def industry_lab(s: Scene, accent: str) -> None:
    s.windows(s.box(-26, -18, Z, (42, 58, 48), HULL, cut=5), accent, 3, 6)
    s.box(-26, -18, 54, (45, 61, 4), accent, cut=6)
    s.box(-26, -18, 58, (12, 20, 8), DARK)
    teeth = [((24 if index % 4 < 2 else 18) * u, (24 if index % 4 < 2 else 18) * v)
             for index, (u, v) in enumerate(around(0, 0, 1, 32, 5))]  # fmt: skip
    s.halo((-26, -18, 90), 40, accent, 0.45)
    for depth in range(-4, 5):
        colour = mix(accent, INK, 0.45) if depth < 4 else mix(accent, WHITE, 0.15)
        s.paint([(u - 26, depth - 18, 88 + v) for u, v in teeth], colour)
    s.paint([(u - 26, -14, 88 + v) for u, v in around(0, 0, 9, 20)], DARK)
    s.lamp((-26, -14, 88), LAMP, 3.4)
    for y, height in ((-34, 36), (-8, 30)):
        s.pipe([(-4, y, height + 16), (28, y, height + 16), (28, y, height)], 4, STEEL)
        s.cylinder(28, y, Z, 11, 6, SLATE)
        s.cylinder(28, y, 12, 9.5, height - 12, "#b6f04a")
        s.halo((28, y, height * 0.6), 20, "#d6ff7a", 0.6)
        s.cone(28, y, height, (11, 6), 6, HULL)
    walls = s.box(2, 31, Z, (76, 30, 20), STEEL, cut=4)
    s.windows(walls, LAMP)
    for x in (-22, -4, 14):
        vent(s, x, 31, 26, 6)


def weapons_lab(s: Scene, accent: str) -> None:
    def spike(x: float, y: float) -> None:
        s.solid(level(rectangle(x, y, 14, 14), Z), level(rectangle(x * 0.85, y * 0.85, 3, 3), 58), HULL)
        s.neon([(x * 0.85, y * 0.85, 58), (x * 0.5, y * 0.5, 74), (x * 0.42, y * 0.42, 68), (0, 0, 90)], accent, 1)
        s.lamp((x * 0.85, y * 0.85, 58), accent, 2.4)

    spike(-41, -41)
    spike(41, -41)
    spike(-41, 41)
    walls = s.box(0, 0, Z, (84, 84, 24), SLATE, cut=6, taper=9)
    s.windows(walls, accent, 1, 9)
    s.box(0, 0, 30, (62, 62, 4), accent, cut=5)
    for wall in s.box(0, 0, 34, (62, 62, 30), HULL, taper=17):
        s.paint([wall.at(0.36, 0.08), wall.at(0.64, 0.08), wall.at(0.5, 0.85)], accent, glow=True)
    s.cylinder(0, 0, 64, 6, 50, DARK)
    for z, radius in ((70, 17), (82, 14), (94, 11), (105, 8)):
        s.cylinder(0, 0, z, radius, 4, STEEL)
        s.band(0, 0, z + 2, radius, accent, 2)
    s.halo((0, 0, 124), 34, accent, 0.8)
    s.lamp((0, 0, 124), accent, 8)
    for y in (8, 20, 32):
        s.cylinder(46, y, Z, 3.6, 18, HULL)
        s.cone(46, y, 24, (3.6, 0.3), 10, RED)


def defense_lab(s: Scene, accent: str) -> None:
    def emitter(x: float, y: float) -> None:
        s.box(x, y, Z, (13, 13, 24), HULL, cut=3, taper=2)
        s.lamp((x, y, 33), accent, 3)

    emitter(41, -41)
    emitter(-41, 41)
    s.cone(0, 0, Z, (50, 48), 10, STEEL)
    s.disc((0, 0, 16), 45, DARK)
    s.windows(s.prism(0, 0, 16, (29, 25), 16, HULL), LAMP, 1, 6)
    s.prism(0, 0, 32, (18, 14), 8, BLUE)
    s.dome(0, 0, 16, 47, accent, 0.42)
    for turn in range(-45, 136, 30):
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        s.line([(out * cos, out * sin, 16 + up) for out, up in around(0, 0, 47, 32)[:9]], WHITE, 0.8, 0.45)
    for out, up in around(0, 0, 47, 16)[1:4]:
        s.band(0, 0, 16 + up, out, mix(accent, WHITE, 0.4), 0.8, glow=False)
    s.band(0, 0, 16, 47, accent, 2.4)
    s.cylinder(0, 0, 62, 7, 5, HULL)
    s.ray(0, 0, 67, (6, 14), 22, accent)
    half = [(0, 128), (6, 123), (11, 122), (11, 106), (7, 96), (0, 89)]
    left, right = ([(side * u, -side * u, z) for u, z in half] for side in (-1, 1))
    s.halo((0, 0, 108), 34, accent, 0.6)
    s.paint(left, mix(accent, WHITE, 0.55))
    s.paint(right, mix(accent, INK, 0.15))
    s.loop(left + right[::-1], WHITE, 1.6)
    emitter(41, 41)


def refinery(s: Scene, accent: str) -> None:
    def globe(x: float, y: float, radius: float) -> None:
        for u, v in around(x, y, radius * 0.85, 6):
            s.pipe([(u, v, Z), (u, v, radius + 10)], 2.6, SLATE)
        s.sphere((x, y, radius + 12), radius, HULL)
        s.band(x, y, radius + 12, radius, accent, 5, glow=False)
        vent(s, x, y, 2 * radius + 11, 3.4)

    truss(s, (-40, -8, Z), (-40, -8, 98), (-3, 4, 0), STEEL)
    s.pipe([(-41, -6, 96), (-41, -6, 108)], 4, RED)
    for x, y, radius, height in ((-28, -32, 11, 100), (-2, -38, 8, 74)):
        s.cylinder(x, y, Z, radius, 14, SLATE)
        for z in range(20, height, 20):
            s.cylinder(x, y, z, radius + 3, 2.5, accent)
            s.cylinder(x, y, z + 2.5, radius, 17.5, STEEL)
        s.dome(x, y, 20 * math.ceil(height / 20), radius, HULL)
    s.pipe([(-20, -30, 88), (4, -14, 88), (4, -14, 14), (4, 30, 14)], 3.6, accent)
    globe(30, -16, 20)
    globe(-22, 26, 21)
    s.windows(s.box(30, 30, Z, (30, 28, 16), STEEL), LAMP)
    tank(s, 30, 30, 22, 7, 8, accent)


MODELS = {
    "crystal": (crystal_mine, VIOLET),
    "titanium": (smelter, ORANGE),
    "energy": (power_plant, GREEN),
    "coins": (trade_post, GOLD),
    "defense": (defense_grid, RED),
    "light_yard": (light_yard, CYAN),
    "heavy_yard": (heavy_yard, "#ffb020"),
    "repair": (repair_dock, "#3ddc84"),
    "vault": (vault, "#ffd978"),
    "design": (design_bureau, "#6fe0ff"),
    "embassy": (embassy, BLUE),
    "radar": (radar, TEAL),
    "industry_lab": (industry_lab, "#e8d23c"),
    "weapons_lab": (weapons_lab, "#ff4f9a"),
    "defense_lab": (defense_lab, "#5ab8ff"),
    "fuel": (refinery, "#ff7043"),
}


def draw() -> Iterator[Drawing]:
    for name, (model, accent) in MODELS.items():
        scene = Scene()
        plinth(scene, accent, 112)
        model(scene, accent)
        yield scene.drawing(f"image/building/building_{name}.png", 216, 216, ground=64, density=1.6)

    scene = Scene()
    plinth(scene, CYAN, 152)
    command(scene, CYAN)
    yield scene.drawing("image/building/building_command.png", 336, 336, ground=84, density=1.6)
