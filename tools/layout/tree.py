"""A resolved layout."""

from __future__ import annotations

from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path

from ..source import Element, Origin, SourceError
from .length import ZERO, Length


@dataclass(frozen=True)
class Span:
    """Where a widget lies along one axis. Without a size, it is as large as what it shows."""

    position: Length = ZERO
    size: Length | None = None
    anchor: float = 0

    @property
    def start(self) -> Length:
        return self.position - (self.size or ZERO) * self.anchor

    @property
    def end(self) -> Length:
        return self.start + (self.size or ZERO)


@dataclass
class Widget:
    kind: str
    name: str  # empty for decoration that no code looks for
    attributes: dict[str, str]  # with styles applied; name and placement are not among them
    origin: Origin
    spans: tuple[Span, Span]  # horizontal, vertical
    children: list[Widget] = field(default_factory=list)

    def walk(self) -> Iterator[Widget]:
        """This widget and all below it, parents first."""
        yield self
        for child in self.children:
            yield from child.walk()

    def error(self, message: str) -> SourceError:
        return SourceError(self.origin, message)


@dataclass
class Layout:
    name: str  # the file's stem; exported as image/<name>.csb
    attributes: dict[str, str]  # those of <layout>, as written
    root: Widget
    dependencies: list[Path]  # every file that was read
    timeline: Element | None = None
