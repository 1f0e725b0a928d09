"""Pieces that several models of the city share."""

import math

from content.art.city.isometric import (
    CYAN, DARK, GLASS, GOLD, HULL, INK, RED, SLATE, STEEL, WHITE,
    Point, Scene, Wall, around, between, level,
)  # fmt: skip
from tools.export.template import mix


def mast(scene: Scene, x: float, y: float, z: float, height: float, colour: str = RED) -> None:
    scene.pipe([(x, y, z), (x, y, z + height * 0.5)], 2.8, STEEL)
    scene.line([(x, y, z), (x, y, z + height)], HULL, 1.1)
    scene.lamp((x, y, z + height), colour, 1.8)


def crate(scene: Scene, x: float, y: float, z: float, colour: str, size: Point = (18, 10, 9)) -> None:
    scene.ribs(scene.box(x, y, z, size, colour), 2.6)


def tank(scene: Scene, x: float, y: float, z: float, radius: float, height: float, accent: str) -> None:
    scene.cylinder(x, y, z, radius + 1.5, 3, SLATE)
    scene.cylinder(x, y, z + 3, radius, height * 0.5, HULL)
    scene.cylinder(x, y, z + 3 + height * 0.5, radius, height * 0.25, accent)
    scene.cylinder(x, y, z + 3 + height * 0.75, radius, height * 0.25, HULL)
    scene.cone(x, y, z + 3 + height, (radius, radius * 0.4), radius * 0.4, STEEL)


def vent(scene: Scene, x: float, y: float, z: float, radius: float = 4) -> None:
    scene.cylinder(x, y, z, radius, 2.5, STEEL)
    scene.disc((x, y, z + 2.5), radius * 0.72, DARK)


def door(scene: Scene, wall: Wall, colour: str, half: float = 0.2, height: float = 0.7) -> None:
    scene.paint(wall.patch(0.46 - half, 0.54 + half, 0, height + 0.08), INK)
    scene.paint(wall.patch(0.5 - half, 0.5 + half, 0, height), colour, glow=True)
    scene.paint(wall.patch(0.5 - half, 0.5 + half, 0, height * 0.45), WHITE, 0.45)


def hazard(scene: Scene, wall: Wall, low: float, high: float) -> None:
    count = max(3, int(wall.width / 4))
    for index in range(count):
        scene.paint(wall.patch(index / count, (index + 1) / count, low, high), INK if index % 2 else GOLD, 0.9)


def truss(scene: Scene, start: Point, end: Point, offset: Point, colour: str) -> None:
    """A lattice girder: one rail from `start` to `end`, and another `offset` from it."""
    def beside(point: Point) -> Point:
        return point[0] + offset[0], point[1] + offset[1], point[2] + offset[2]

    steps = max(2, int(math.dist(start, end) / math.hypot(*offset)))
    knots = (between(start, end, step / steps) for step in range(steps + 1))
    scene.line([beside(knot) if step % 2 else knot for step, knot in enumerate(knots)], mix(colour, INK, 0.25), 1.3)
    scene.pipe([start, end], 2.4, colour)
    scene.pipe([beside(start), beside(end)], 2.4, colour)


def crystal(scene: Scene, foot: Point, radius: float, height: float, lean: tuple[float, float], colour: str) -> None:
    x, y, z = foot
    tip = (x + lean[0], y + lean[1], z + height)
    u, v, w = between(foot, tip, 0.72)
    shoulder = level(around(u, v, radius, 6, 20), w)
    walls = scene.solid(level(around(x, y, radius * 0.6, 6, 20), z), shoulder, colour)
    scene.solid(shoulder, [tip] * 6, mix(colour, WHITE, 0.35))
    for wall in walls:
        scene.paint([wall.at(0, 0), wall.at(1, 0), wall.at(0.7, 0.8)], mix(colour, WHITE, 0.3), 0.45, glow=True)
    scene.line([walls[0].at(1, 0.3), walls[0].at(1, 1), tip], WHITE, 0.9, 0.7)


def rock(scene: Scene, x: float, y: float, z: float, radius: float, colour: str) -> None:
    turn = x * 7 + y * 13
    waist = level(around(x, y, radius * 0.85, 5, turn + 12), z + radius * 0.55)
    scene.solid(level(around(x, y, radius, 5, turn), z), waist, colour)
    scene.solid(waist, level(around(x - radius * 0.15, y, radius * 0.35, 5, turn + 20), z + radius), colour)


def tree(scene: Scene, x: float, y: float, z: float, size: float, colour: str) -> None:
    scene.line([(x, y, z), (x, y, z + size * 1.4)], DARK, 2)
    for dx, dy, up, share in ((2, -3, 1.5, 0.7), (0, 0, 2, 0.8), (-1, 3, 1.4, 0.7)):
        scene.sphere((x + dx * size / 6, y + dy * size / 6, z + size * up), size * share, colour)


def ship(scene: Scene, centre: Point, heading: float, length: float, accent: str, thrust: bool = False) -> None:
    """A winged craft whose nose points `heading` degrees from the x axis."""
    cos, sin, unit = math.cos(math.radians(heading)), math.sin(math.radians(heading)), length / 100

    def at(ahead: float, side: float, up: float) -> Point:
        return (centre[0] + (ahead * cos - side * sin) * unit, centre[1] + (ahead * sin + side * cos) * unit,
                centre[2] + up * unit)  # fmt: skip

    def section(ahead: float, half: float, low: float, high: float, side: float = 0) -> list[Point]:
        middle = (low + high) / 2
        corners = ((-0.6, low), (0.6, low), (1, middle), (0.5, high), (-0.5, high), (-1, middle))
        return [at(ahead, side + share * half, up) for share, up in corners]

    def wing(side: int) -> None:
        outline = ((12, 8), (-28, 40), (-42, 40), (-34, 8))
        scene.solid(*([at(ahead, side * out, up) for ahead, out in outline] for up in (-1, 1)), STEEL)
        scene.paint([at(a, side * b, 1) for a, b in ((-15, 29), (-25, 37), (-41, 37), (-39, 29))], accent)
        scene.solid(section(-46, 6, -3, 8, side * 17), section(-10, 4.5, -2, 6, side * 17), HULL)
        if thrust:
            for half, reach, colour in ((5, -88, CYAN), (2.5, -68, WHITE)):
                flame = [at(-46, side * 17 - half, 2), at(reach, side * 17, 2), at(-46, side * 17 + half, 2)]
                scene.paint(flame, colour, 0.85, glow=True)

    near = 1 if cos > sin else -1
    wing(-near)
    body = [(section(-42, 8, -4, 8), section(-4, 12, -6, 12)), (section(-4, 12, -6, 12), section(54, 2, -1, 2))]
    for back, front in body if cos + sin > 0 else body[::-1]:
        scene.solid(back, front, HULL)
    scene.paint([at(-38, -2, 8.4), at(-6, -2.5, 12), at(-6, 2.5, 12), at(-38, 2, 8.4)], accent)
    scene.solid(section(0, 6, 8, 15), section(26, 2.5, 5, 8), mix(GLASS, CYAN, 0.5))
    scene.solid(*([at(a, side, b) for a, b in ((-20, 10), (-40, 24), (-46, 24), (-41, 8))] for side in (-1, 1)), accent)
    wing(near)
