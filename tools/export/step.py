"""What the modules of the export have in common. Each kind of source has one module, which is a `Step`."""

import hashlib
from collections.abc import Callable, Iterable
from dataclasses import dataclass
from pathlib import Path
from typing import Protocol

from ..source import Origin


class ConversionError(Exception):
    """A converter refused its input. The export adds the origin."""


@dataclass(frozen=True)
class Conversion:
    """Bytes that are dear to make, and so are cached. `recipe` holds all that the result depends on."""

    recipe: str
    run: Callable[[], bytes]


@dataclass(frozen=True)
class Output:
    """One file of res/. `needs` names other files of res/ that some source has to export too."""

    path: str
    content: bytes | Conversion
    origin: Origin
    needs: tuple[str, ...] = ()

    def digest(self) -> str:
        data = self.content if isinstance(self.content, bytes) else self.content.recipe.encode()
        return hashlib.sha256(data).hexdigest()


@dataclass(frozen=True)
class Text:
    """One entry of the language table, under its full key and with nothing escaped."""

    key: str
    text: str
    origin: Origin


class Step(Protocol):
    """A module that exports one kind of source. It runs only when one of its sources, or the export, changed."""

    __name__: str
    SOURCES: tuple[str, ...]
    """Glob patterns, from the repository root, for every file that the step reads."""

    def export(self, sources: list[Path]) -> Iterable[Output | Text]:
        """Gets the matching files, sorted. Raises `SourceError` at the first mistake."""
