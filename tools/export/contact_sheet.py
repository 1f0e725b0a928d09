"""python3 -m tools.export.contact_sheet OUT.png PICTURE...: puts exported pictures side by side, for looking at."""

import argparse
import base64
import html
import math
from pathlib import Path

from .raster import render_png

_SHEET_WIDTH = 1280
_MARGIN = 8
_CAPTION_HEIGHT = 18


def _cell(picture: Path, size: int) -> str:
    kind = "png" if picture.suffix == ".png" else "jpeg"
    data = base64.b64encode(picture.read_bytes()).decode()
    inner = size - 2 * _MARGIN
    return (
        f'<rect x="2" y="2" width="{size - 4}" height="{size + _CAPTION_HEIGHT - 4}" fill="#0f1a2e"/>'
        f'<image x="{_MARGIN}" y="{_MARGIN}" width="{inner}" height="{inner}" href="data:image/{kind};base64,{data}"/>'
        f'<text x="{size / 2}" y="{size + _MARGIN}">{html.escape(picture.stem)}</text>'
    )


def contact_sheet(pictures: list[Path], size: int) -> bytes:
    columns = max(1, min(len(pictures), _SHEET_WIDTH // size))
    row_height = size + _CAPTION_HEIGHT
    cells = "".join(
        f'<g transform="translate({index % columns * size} {index // columns * row_height})">{_cell(picture, size)}</g>'
        for index, picture in enumerate(pictures)
    )
    markup = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * size}" '
        f'height="{math.ceil(len(pictures) / columns) * row_height}" font-family="Inter" font-size="11" '
        f'text-anchor="middle" fill="#8fa6c6"><rect width="100%" height="100%" fill="#070b16"/>{cells}</svg>'
    )
    return render_png(markup, density=1)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(prog="tools.export.contact_sheet", description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("pictures", type=Path, nargs="+")
    parser.add_argument("--cell", type=int, default=160, help="side of each picture's square, in pixels")
    arguments = parser.parse_args()
    arguments.out.write_bytes(contact_sheet(arguments.pictures, arguments.cell))
