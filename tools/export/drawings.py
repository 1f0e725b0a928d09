"""Pictures that are worked out by a program: Python files beside the SVG drawings, each with a `draw()`."""

import functools
import runpy
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from ..source import Origin
from . import raster
from .step import Conversion, Output

SOURCES = ("content/art/**/*.py",)


@dataclass(frozen=True)
class Drawing:
    """A PNG's path, its size in design units, the SVG elements that show it, and its pixels to a unit."""

    path: str
    width: float
    height: float
    body: str
    density: float = 2


def export(sources: list[Path]) -> Iterator[Output]:
    for file in sources:
        if draw := runpy.run_path(str(file)).get("draw"):
            yield from (_picture(drawing, Origin(file)) for drawing in draw())


def _picture(drawing: Drawing, origin: Origin) -> Output:
    size = f'width="{drawing.width}" height="{drawing.height}"'
    markup = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{drawing.body}</svg>'
    convert = functools.partial(raster.render_png, markup, drawing.density)
    return Output(drawing.path, Conversion(f"{raster.VERSION} {drawing.density} {markup}", convert), origin)
