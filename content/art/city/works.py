"""What the city's animations move about: the scaffold of a building site and the globe over the plaza."""

from collections.abc import Iterator

from content.art.city.isometric import CYAN, GOLD, ORANGE, WHITE, Scene, around, level
from content.art.city.parts import hazard, truss
from tools.export.drawings import Drawing


def scaffold() -> Scene:
    """Only its near sides, since it is drawn over the building."""
    s = Scene()
    corners = ((-50, 56), (50, 56), (56, 50), (56, -50))
    for z in (30, 58):
        s.pipe(level(corners, z), 2.2, GOLD)
    for x, y in ((-50, 56), (56, -50), (0, 56), (56, 0)):
        truss(s, (x, y, 0), (x, y, 66), (3, -3, 0), GOLD)
        s.lamp((x + 1.5, y - 1.5, 69), ORANGE, 2.2)
    for x, y, size in ((0, 59, (92, 2, 8)), (59, 0, (2, 92, 8))):
        hazard(s, max(s.box(x, y, 0, size, GOLD), key=lambda wall: wall.width), 0, 1)
    s.lift()
    return s


def globe() -> Scene:
    s = Scene()
    s.halo((0, 0, 0), 40, CYAN, 0.8)
    s.sphere((0, 0, 0), 17, CYAN)
    for out, up in around(0, 0, 17, 12)[-1:] + around(0, 0, 17, 12)[:3]:
        s.band(0, 0, up, out, WHITE, 0.7, glow=False)
    s.neon([(x, y, (x - y) * 0.2) for x, y in around(0, 0, 27, 36, -100)[:30]], GOLD, 1.6)
    s.lift()
    return s


def draw() -> Iterator[Drawing]:
    yield scaffold().drawing("image/building/scaffold.png", 216, 152, ground=64)
    yield globe().drawing("image/city/globe.png", 88, 88, ground=44)
