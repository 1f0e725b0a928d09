"""A small painter of lit isometric solids.

x runs to the screen's lower right, y to its lower left and z up. Later shapes cover earlier ones, so a model is
painted from the back to the front and from the ground up. The sun stands on the left.
"""

import math
from collections.abc import Iterable, Sequence
from dataclasses import dataclass

from tools.export.drawings import Drawing
from tools.export.template import mix

Point = tuple[float, float, float]
Flat = tuple[float, float]

HULL, STEEL, SLATE, DARK = "#e4ecf9", "#93a7c9", "#566a92", "#28344f"
WHITE, INK, GLASS, LAMP = "#ffffff", "#070b16", "#1d4f7c", "#ffe2a0"
CYAN, GOLD, GREEN, RED, VIOLET = "#38d0ff", "#ffc247", "#5be39a", "#ff5d62", "#b57bff"
ORANGE, BLUE, TEAL, PINK = "#ff8a3c", "#4d8dff", "#35e6d2", "#ff7ad1"

_ACROSS = math.sqrt(3) / 2
_ROUND_WIDTH, _ROUND_HEIGHT = math.sqrt(1.5), math.sqrt(0.5)
_SUN = (-0.22, 0.56, 0.8)
_SHADOW_STEP = (0.3, -0.14)
_SHADE, _SUNLIGHT = "#111735", "#fff6e8"


def project(point: Point) -> Flat:
    x, y, z = point
    return (x - y) * _ACROSS, (x + y) / 2 - z


def lit(colour: str, light: float) -> str:
    """The colour under `light`: 0 in full shade, 1 in full sun."""
    if light > 0.8:
        return mix(colour, _SUNLIGHT, light - 0.8)
    return mix(colour, _SHADE, (0.8 - light) * 0.92)


def around(x: float, y: float, radius: float, count: int, turn: float = 0) -> list[Flat]:
    """The corners of a regular polygon; the first lies `turn` degrees from the x axis."""
    angles = (math.radians(turn + 360 * index / count) for index in range(count))
    return [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]


def rectangle(x: float, y: float, width: float, depth: float, cut: float = 0) -> list[Flat]:
    """Centred on (x, y), with `cut` taken off its corners."""
    a, b = width / 2, depth / 2
    corners = [(a, b), (-a, b), (-a, -b), (a, -b)]
    if cut:
        half = [(a, b - cut), (a - cut, b), (cut - a, b), (-a, b - cut)]
        corners = half + [(-u, -v) for u, v in half]
    return [(x + u, y + v) for u, v in corners]


def level(outline: Iterable[Flat], z: float) -> list[Point]:
    return [(x, y, z) for x, y in outline]


def between(start: Point, end: Point, share: float) -> Point:
    x, y, z = (a + (b - a) * share for a, b in zip(start, end))
    return x, y, z


def coordinates(points: Iterable[Flat]) -> str:
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def _centre(points: Sequence[Point]) -> Point:
    x, y, z = (sum(axis) / len(points) for axis in zip(*points))
    return x, y, z


def _dot(first: Iterable[float], second: Iterable[float]) -> float:
    return sum(a * b for a, b in zip(first, second))


def _outward(face: Sequence[Point], inside: Point) -> list[float]:
    normal = [0.0, 0.0, 0.0]
    for a, b in zip(face, [*face[1:], face[0]]):
        for axis, (u, v) in enumerate(((1, 2), (2, 0), (0, 1))):
            normal[axis] += (a[u] - b[u]) * (a[v] + b[v])
    side = _dot(normal, (a - b for a, b in zip(_centre(face), inside)))
    length = math.copysign(math.hypot(*normal) or 1, side)
    return [part / length for part in normal]


def _outline_of(points: Iterable[Flat]) -> list[Flat]:
    """The convex hull."""

    def half(ordered: list[Flat]) -> list[Flat]:
        kept: list[Flat] = []
        for x, y in ordered:
            while len(kept) > 1:
                (ax, ay), (bx, by) = kept[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                kept.pop()
            kept.append((x, y))
        return kept[:-1]

    ordered = sorted(points)
    return half(ordered) + half(ordered[::-1])


@dataclass(frozen=True)
class Wall:
    """A face of a solid, to decorate. Places on it are shares of its width and of its height."""

    corners: tuple[Point, Point, Point, Point]

    def at(self, across: float, up: float) -> Point:
        a, b, c, d = self.corners
        return between(between(a, b, across), between(d, c, across), up)

    def patch(self, left: float, right: float, low: float, high: float) -> list[Point]:
        return [self.at(left, low), self.at(right, low), self.at(right, high), self.at(left, high)]

    @property
    def width(self) -> float:
        return math.dist(*self.corners[:2])


class Scene:
    """Collects a model. Solids cast shadows on the last `floor`, and lights bloom."""

    def __init__(self) -> None:
        self._gradients: dict[str, str] = {}
        self._below: list[str] = []
        self._shapes: list[str] = []
        self._shadows: list[str] = []
        self._lights: list[str] = []
        self._floor = 0.0

    def floor(self, z: float) -> None:
        """What has been painted so far is ground, with its surface at `z`."""
        self._bloom()
        self._below += [self._blurred(self._shadows, "soft", 0.5), *self._shapes]
        self._shapes, self._shadows, self._floor = [], [], z

    def lift(self) -> None:
        """What has been painted since the last floor is in the air, and casts no shadow."""
        self._shadows = []

    def drawing(self, path: str, width: float, height: float, ground: float, density: float = 1.5) -> Drawing:
        """The picture, with the model's origin `ground` above the middle of its lower edge."""
        self._bloom()
        region = f'filterUnits="userSpaceOnUse" x="{-width / 2}" y="{ground - height}" width="{width}" height="{height}"'
        blurs = (f'<filter id="{name}" {region}><feGaussianBlur stdDeviation="{size}"/></filter>'
                 for name, size in (("soft", 2), ("bloom", 3.2)))  # fmt: skip
        gradients = (markup.replace("@", name) for markup, name in self._gradients.items())
        layers = [*self._below, self._blurred(self._shadows, "soft", 0.5), *self._shapes]
        place = f'transform="translate({width / 2} {height - ground})" stroke-linejoin="round" stroke-linecap="round"'
        body = f'<defs>{"".join([*blurs, *gradients])}</defs><g {place}>{"".join(layers)}</g>'
        return Drawing(path, width, height, body, density)

    # Solids

    def solid(self, bottom: Sequence[Point], top: Sequence[Point], colour: str) -> list[Wall]:
        """The convex body between two outlines of as many corners. Gives the walls that can be seen."""
        self._bloom()
        inside = _centre([*bottom, *top])
        walls = [Wall((bottom[i - 1], bottom[i], top[i], top[i - 1])) for i in range(len(bottom))]
        seen = [wall for wall in walls if self._face(wall.corners, inside, colour)]
        for cap in (bottom, top):
            self._face(cap, inside, colour)
        self._cast([*bottom, *top])
        return seen

    def box(self, x: float, y: float, z: float, size: Point, colour: str, cut: float = 0, taper: float = 0) -> list[Wall]:
        """Stands on (x, y, z). Its roof is `taper` narrower on every side."""
        width, depth, height = size
        roof = rectangle(x, y, width - 2 * taper, depth - 2 * taper, cut * (1 - 2 * taper / width))
        return self.solid(level(rectangle(x, y, width, depth, cut), z), level(roof, z + height), colour)

    def prism(self, x: float, y: float, z: float, radii: Flat, height: float, colour: str, sides: int = 6) -> list[Wall]:
        bottom, top = (around(x, y, radius, sides, 45 + 180 / sides) for radius in radii)
        return self.solid(level(bottom, z), level(top, z + height), colour)

    def cone(self, x: float, y: float, z: float, radii: Flat, height: float, colour: str) -> None:
        """Round, with `radii` at its foot and at its top."""
        self._bloom()
        rims = [point for radius, up in zip(radii, (z, z + height)) for point in level(around(x, y, radius, 40), up)]
        lights = ((0, 0.6), (0.22, 0.98), (0.5, 0.58), (0.82, 0.14), (1, 0.3))
        fill = self._gradient("linear", "", ((at, lit(colour, light), 1) for at, light in lights))
        self._add(f'<polygon points="{coordinates(_outline_of(map(project, rims)))}" fill="{fill}"/>')
        self._add(self._ellipse((x, y, z + height), radii[1], f'fill="{lit(colour, 0.84)}" {self._edge(colour)}'))
        self._cast(rims)

    def cylinder(self, x: float, y: float, z: float, radius: float, height: float, colour: str) -> None:
        self.cone(x, y, z, (radius, radius), height, colour)

    def dome(self, x: float, y: float, z: float, radius: float, colour: str, opacity: float = 1) -> None:
        (u, v), a, b = project((x, y, z)), radius * _ROUND_WIDTH, radius * _ROUND_HEIGHT
        path = f"M{u - a:.1f} {v:.1f}a{a:.1f} {a:.1f} 0 0 1 {2 * a:.1f} 0a{a:.1f} {b:.1f} 0 0 1 {-2 * a:.1f} 0"
        rim = self._edge(colour) if opacity < 1 else ""
        self._add(f'<path d="{path}" fill="{self._ball(colour)}" fill-opacity="{opacity}" {rim}/>')
        self._cast([*level(around(x, y, radius, 12), z), *level(around(x, y, radius * 0.6, 12), z + radius * 0.8)])

    def sphere(self, centre: Point, radius: float, colour: str) -> None:
        self._bloom()
        self._add(self._circle(centre, radius * _ROUND_WIDTH, self._ball(colour)))
        self._cast(level(around(*centre[:2], radius, 12), centre[2]))

    def pipe(self, points: Sequence[Point], width: float, colour: str) -> None:
        self.line(points, lit(colour, 0.25), width)
        self.line([(x, y + width * 0.08, z + width * 0.2) for x, y, z in points], lit(colour, 0.85), width * 0.5)

    # Paint and light

    def paint(self, points: Iterable[Point], colour: str, opacity: float = 1, glow: bool = False) -> None:
        self._add(f'<polygon points="{coordinates(map(project, points))}" fill="{colour}" opacity="{opacity}"/>', glow)

    def line(self, points: Iterable[Point], colour: str, width: float = 1, opacity: float = 1, glow: bool = False) -> None:
        stroke = f'fill="none" stroke="{colour}" stroke-width="{width:.1f}" opacity="{opacity}"'
        self._add(f'<polyline points="{coordinates(map(project, points))}" {stroke}/>', glow)

    def loop(self, points: Sequence[Point], colour: str, width: float = 1, opacity: float = 1, glow: bool = False) -> None:
        self.line([*points, points[0]], colour, width, opacity, glow)

    def neon(self, points: Sequence[Point], colour: str, width: float = 2) -> None:
        self.line(points, colour, width, glow=True)
        self.line(points, mix(colour, WHITE, 0.65), width * 0.4)

    def band(self, x: float, y: float, z: float, radius: float, colour: str, width: float = 2, glow: bool = True) -> None:
        """The near half of a ring, as it shows around something round."""
        arc = level(around(x, y, radius, 40, -45)[:21], z)
        if glow:
            self.neon(arc, colour, width)
        else:
            self.line(arc, colour, width)

    def ring(self, x: float, y: float, z: float, radius: float, colour: str, width: float = 2) -> None:
        points = level(around(x, y, radius, 40), z)
        self.neon([*points, points[0]], colour, width)

    def disc(self, centre: Point, radius: float, colour: str, opacity: float = 1, glow: bool = False) -> None:
        self._add(self._ellipse(centre, radius, f'fill="{colour}" opacity="{opacity}"'), glow)

    def halo(self, centre: Point, radius: float, colour: str, opacity: float = 0.7) -> None:
        stops = ((0, colour, opacity), (0.45, colour, opacity * 0.35), (1, colour, 0))
        self._add(self._circle(centre, radius, self._gradient("radial", "", stops)))

    def lamp(self, centre: Point, colour: str, radius: float = 2) -> None:
        self.halo(centre, radius * 3.2, colour)
        self._add(self._circle(centre, radius, colour), glow=True)
        self._add(self._circle(centre, radius * 0.55, mix(colour, WHITE, 0.8)))

    def ray(self, x: float, y: float, z: float, radii: Flat, height: float, colour: str) -> None:
        """Light that fades as it rises."""
        rims = [point for radius, up in zip(radii, (z, z + height)) for point in level(around(x, y, radius, 24), up)]
        fill = self._gradient("linear", 'x2="0" y2="1"', ((0, colour, 0), (1, colour, 0.7)))
        self._add(f'<polygon points="{coordinates(_outline_of(map(project, rims)))}" fill="{fill}"/>')

    def windows(self, walls: Iterable[Wall], colour: str, rows: int = 1, pitch: float = 7) -> None:
        """Rows of panes in dark frames, a few of them unlit."""
        for wall in walls:
            columns = int(wall.width / pitch)
            for row in range(rows if columns > 1 else 0):
                low, high = (0.12 + 0.8 * (row + share) / rows for share in (0.22, 0.74))
                self.paint(wall.patch(0.07, 0.93, low - 0.03 / rows, high + 0.03 / rows), "#131c36")
                for column in range(columns):
                    left, right = (0.08 + 0.84 * (column + share) / columns for share in (0.14, 0.86))
                    on = (column * 5 + row * 3 + int(wall.corners[0][0])) % 7 != 0
                    self.paint(wall.patch(left, right, low, high), colour if on else GLASS, glow=on and row % 2 == 0)

    def stripe(self, walls: Iterable[Wall], up: float, colour: str, width: float = 1.8) -> None:
        for wall in walls:
            self.neon([wall.at(0.1, up), wall.at(0.9, up)], colour, width)

    def ribs(self, walls: Iterable[Wall], pitch: float = 6) -> None:
        for wall in walls:
            count = int(wall.width / pitch)
            for rib in range(1, count):
                self.line([wall.at(rib / count, 0.08), wall.at(rib / count, 0.92)], INK, 0.9, 0.3)

    def _add(self, markup: str, glow: bool = False) -> None:
        self._shapes.append(markup)
        if glow:
            self._lights.append(markup)

    def _bloom(self) -> None:
        """Lays down the glow of the lights so far, before a solid can come to stand in front of them."""
        self._shapes.append(self._blurred(self._lights, "bloom", 0.85))
        self._lights = []

    def _face(self, face: Sequence[Point], inside: Point, colour: str) -> bool:
        normal = _outward(face, inside)
        if sum(normal) < 1e-3:
            return False
        light = round(0.3 + 0.68 * _dot(normal, _SUN), 2)
        stops = ((0, lit(colour, light + 0.07), 1), (1, lit(colour, light - 0.13), 1))
        fill = self._gradient("linear", 'x2="0.25" y2="1"', stops)
        edge = self._edge(lit(colour, light))
        self._add(f'<polygon points="{coordinates(map(project, face))}" fill="{fill}" {edge}/>')
        return True

    def _cast(self, points: Iterable[Point]) -> None:
        (dx, dy), floor = _SHADOW_STEP, self._floor
        fallen = (project((x + dx * (z - floor), y + dy * (z - floor), floor)) for x, y, z in points)
        self._shadows.append(f'<polygon points="{coordinates(_outline_of(fallen))}" stroke="#000" stroke-width="4"/>')

    def _gradient(self, kind: str, geometry: str, stops: Iterable[tuple[float, str, float]]) -> str:
        inner = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops)
        markup = f'<{kind}Gradient id="@" {geometry}>{inner}</{kind}Gradient>'
        return f'url(#{self._gradients.setdefault(markup, f"g{len(self._gradients)}")})'

    def _ball(self, colour: str) -> str:
        lights = ((0, 1.5), (0.25, 0.88), (0.62, 0.45), (0.9, 0.1), (1, 0.25))
        return self._gradient("radial", 'cx="0.32" cy="0.28" r="0.8"', ((at, lit(colour, light), 1) for at, light in lights))

    @staticmethod
    def _edge(colour: str) -> str:
        return f'stroke="{mix(colour, WHITE, 0.22)}" stroke-width="0.6"'

    @staticmethod
    def _ellipse(centre: Point, radius: float, look: str) -> str:
        (u, v), a, b = project(centre), radius * _ROUND_WIDTH, radius * _ROUND_HEIGHT
        return f'<ellipse cx="{u:.1f}" cy="{v:.1f}" rx="{a:.1f}" ry="{b:.1f}" {look}/>'

    @staticmethod
    def _circle(centre: Point, radius: float, fill: str) -> str:
        u, v = project(centre)
        return f'<circle cx="{u:.1f}" cy="{v:.1f}" r="{radius:.1f}" fill="{fill}"/>'

    @staticmethod
    def _blurred(shapes: list[str], blur: str, opacity: float) -> str:
        return f'<g filter="url(#{blur})" opacity="{opacity}">{"".join(shapes)}</g>' if shapes else ""
