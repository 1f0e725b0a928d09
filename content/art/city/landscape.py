"""The planet under the city: its soil, the mountains on its horizon, and the stars above them."""

import random
from collections.abc import Iterator

from content.art.city.isometric import Flat, coordinates
from tools.export.drawings import Drawing
from tools.export.template import mix

SOIL, HAZE = "#2a3064", "#7d5fb0"
WORLD_WIDTH = 3500
RIDGE_HEIGHT = 340


def _fade(name: str, colour: str, opacity: float) -> str:
    stops = f'<stop stop-color="{colour}" stop-opacity="{opacity}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    return f'<radialGradient id="{name}">{stops}</radialGradient>'


def _crater(x: float, y: float, radius: float) -> str:
    def oval(dx: float, dy: float, share: float, fill: str) -> str:
        centre = f'cx="{x + dx * radius:.1f}" cy="{y + dy * radius:.1f}"'
        return f'<ellipse {centre} rx="{radius * share:.1f}" ry="{radius * share * 0.56:.1f}" fill="{fill}"/>'

    return (oval(0.15, 0.08, 1.6, "url(#dusk)") + oval(-0.04, -0.02, 1.1, "#3d4480") + oval(0, 0, 0.95, "#171b3c")
            + oval(0.12, 0.07, 0.8, "#272d5b"))  # fmt: skip


def soil(width: int = 875, height: int = 480) -> Drawing:
    """Tiles without a seam: what crosses an edge comes in again at the opposite one."""
    chance = random.Random(7)

    def spot() -> Flat:
        return chance.uniform(0, width), chance.uniform(0, height)

    marks = []
    for _ in range(46):
        (x, y), radius = spot(), chance.uniform(50, 170)
        fill = chance.choice(("dusk", "dust", "moss"))
        marks.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{radius:.0f}" ry="{radius / 2:.0f}" fill="url(#{fill})"/>')
    for _ in range(26):
        x, y = spot()
        crack = coordinates((x + step * 16 + chance.uniform(-6, 6), y + chance.uniform(-7, 7)) for step in range(5))
        marks.append(f'<polyline points="{crack}" fill="none" stroke="#141836" stroke-width="1.3" opacity="0.55"/>')
    marks += [_crater(*spot(), chance.uniform(5, 26)) for _ in range(11)]
    for _ in range(240):
        (x, y), size = spot(), chance.uniform(1, 3.4)
        pebble = ((x - size, y), (x - size / 3, y - size), (x + size, y - size / 3), (x + size / 2, y + size / 2))
        marks.append(f'<ellipse cx="{x + size:.1f}" cy="{y + 0.6:.1f}" rx="{size * 1.3:.1f}" ry="{size / 2:.1f}" fill="#171b3c"/>')
        marks.append(f'<polygon points="{coordinates(pebble)}" fill="#4a5190"/>')

    copies = "".join(f'<use href="#marks" x="{x}" y="{y}"/>' for x in (-width, 0, width) for y in (-height, 0, height))
    grain = ('<filter id="grain" x="0" y="0" width="1" height="1">'
             '<feTurbulence type="fractalNoise" baseFrequency="0.024 0.05" numOctaves="4" stitchTiles="stitch"/>'
             '<feColorMatrix values="0 0 0 0 0.004  0 0 0 0 0.006  0 0 0 0 0.03  1.1 0 0 0 -0.36"/></filter>')  # fmt: skip
    fades = _fade("dusk", "#10142f", 0.45) + _fade("dust", "#5a53a0", 0.3) + _fade("moss", "#2a7690", 0.24)
    whole = f'width="{width}" height="{height}"'
    body = f'<defs>{fades}{grain}<g id="marks">{"".join(marks)}</g></defs><rect {whole} fill="#2c3366"/>{copies}'
    return Drawing("image/city/soil.png", width, height, f'{body}<rect {whole} filter="url(#grain)"/>', 1.2)


def _horizon(x: float) -> float:
    return 150 + 70 * (2 * x / WORLD_WIDTH - 1) ** 2


def _mountain(chance: random.Random, x: float, foot: float, height: float, haze: float) -> str:
    reach = height * chance.uniform(1.2, 1.9)
    peak = (x, foot - height)

    def slope(end: float) -> list[Flat]:
        return [(x + end * share + chance.uniform(-0.1, 0.1) * height, foot - height * (1 - share) * chance.uniform(0.8, 1.1))
                for share in (0.22, 0.45, 0.7)] + [(x + end, foot + 4)]  # fmt: skip

    left, spine, right = slope(-reach), slope(reach * chance.uniform(-0.1, 0.25)), slope(reach)
    spine[-1] = (spine[-1][0], foot + height * 0.16)
    faces = (([peak, *left, *spine[::-1]], "#6560ae"), ([peak, *right, *spine[::-1]], "#242657"),
             ([peak, left[0], left[1], spine[0]], "#a88ad6"), ([left[1], left[3], spine[2]], "#4b4b92"),
             ([spine[1], right[1], right[2]], "#30326c"))  # fmt: skip
    return "".join(f'<polygon points="{coordinates(points)}" fill="{mix(colour, HAZE, haze)}"/>' for points, colour in faces)


def ridge() -> Drawing:
    """Covers the upper edge of the soil, and fades into it."""
    chance = random.Random(11)
    curve = [(x, _horizon(x)) for x in range(0, WORLD_WIDTH + 1, 50)]

    def strip(above: float, below: float, colour: str, opacity: float) -> str:
        outline = [(x, y - above) for x, y in curve] + [(x, y + below) for x, y in reversed(curve)]
        return f'<polygon points="{coordinates(outline)}" fill="{colour}" opacity="{opacity}"/>'

    def chain(drop: float, tallest: float, gap: int, haze: float) -> str:
        places = [x + chance.uniform(-gap, gap) / 2 for x in range(0, WORLD_WIDTH + gap, gap)]
        chance.shuffle(places)
        return "".join(_mountain(chance, x, _horizon(x) + drop, tallest * chance.uniform(0.35, 1), haze) for x in places)

    airglow = "".join(strip(step * 4, 2, mix("#6fe0ff", "#c060d8", step / 32), 0.03) for step in range(32, 0, -1))
    plain = "".join(strip(0, 118 - step * 2, mix(SOIL, HAZE, step / 90), 0.03 + step / 300) for step in range(52))
    mist = "".join(strip(step * 2, step * 2 + 6, HAZE, 0.035) for step in range(12))
    body = airglow + chain(3, 74, 70, 0.62) + plain + chain(14, 62, 130, 0.25) + mist + chain(40, 40, 260, 0)
    return Drawing("image/city/ridge.png", WORLD_WIDTH, RIDGE_HEIGHT, body, 1)


def stars(width: int = 700, height: int = 550) -> Drawing:
    chance = random.Random(5)
    body = _fade("shine", "#bfe0ff", 0.5)
    for index in range(230):
        x, y, size = chance.uniform(12, width - 12), chance.uniform(12, height - 12), 0.6 + chance.random() ** 4 * 1.3
        colour, centre = chance.choice(("#ffffff", "#bfe0ff", "#ffe0c0")), f'cx="{x:.1f}" cy="{y:.1f}"'
        body += f'<circle {centre} r="{size:.1f}" fill="{colour}" opacity="{chance.uniform(0.45, 1):.2f}"/>'
        if index % 32 == 0:
            body += f'<circle {centre} r="8" fill="url(#shine)"/>'
            body += f'<path d="M{x:.1f} {y - 9:.1f}q0 9 9 9q-9 0-9 9q0-9-9-9q9 0 9-9" fill="#fff"/>'
    return Drawing("image/city/stars.png", width, height, body, 1)


def draw() -> Iterator[Drawing]:
    yield from (soil(), ridge(), stars())
