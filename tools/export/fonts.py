"""The fonts, copied from their Debian packages."""

from collections.abc import Iterator
from pathlib import Path

from ..source import Origin, SourceError
from .step import Output

_FONTS = {
    "fonts/body.otf": "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "fonts/body-bold.otf": "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf",
    "fonts/heading.otf": "/usr/share/fonts/opentype/jura/Jura-Bold.otf",
    "fonts/fallback.ttc": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
}

SOURCES = tuple(_FONTS.values())


def export(sources: list[Path]) -> Iterator[Output]:
    for path, name in _FONTS.items():
        file = Path(name)
        if file not in sources:
            raise SourceError(name, "not installed; see tools/setup/packages.txt")
        yield Output(path, file.read_bytes(), Origin(file))
