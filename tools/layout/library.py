"""Finds layouts and frames, and runs the steps that resolve one."""

from __future__ import annotations

import functools
from pathlib import Path

from ..source import ROOT, Element
from . import schema
from .expand import Expander
from .fit import prepare_for_fitting
from .length import SCREEN, ZERO, Length, evaluate
from .place import Placer, padded
from .reader import read
from .sugar import desugar
from .theme import Theme
from .tree import Layout, Span, Widget

SHARED = Path("content/layout")
FRAMES = "frames"
LAYOUT_PATTERNS = ("script/quillfen/*/control/*.xml", "script/component/**/*.xml", f"{SHARED}/*/*.xml")
SOURCE_PATTERNS = (*LAYOUT_PATTERNS, f"script/quillfen/*/control/{FRAMES}/*.xml", f"{SHARED}/*/{FRAMES}/*.xml",
                   f"{SHARED}/theme.xml")
NAMED_SIZES = {"screen": "screen screen", "panel": "640 856"}


def find_layouts(repository: Path = ROOT) -> list[Path]:
    """Every layout of the game."""
    return sorted(file for pattern in LAYOUT_PATTERNS for file in repository.glob(pattern)
                  if file.parent.name != FRAMES)


class Library:
    """The layouts of one source tree. Each file is read and resolved once."""

    def __init__(self, repository: Path = ROOT) -> None:
        self.theme = Theme(repository / SHARED / "theme.xml")
        self._shared_frames = repository / SHARED / FRAMES
        self._files = {file.stem: file for file in find_layouts(repository)}
        self._read = functools.cache(read)
        self._layouts: dict[Path, Layout] = {}
        self._resolving: set[Path] = set()

    def load(self, file: Path) -> Layout:
        file = file.resolve()
        if file not in self._layouts:
            self._resolving.add(file)
            try:
                self._layouts[file] = self._resolve(file)
            finally:
                self._resolving.remove(file)
        return self._layouts[file]

    def has_own_view(self, file: Path) -> bool:
        """False for a file that only gives another layout a second module."""
        return "view" not in self._read(file.resolve(), "layout").attributes

    def _resolve(self, file: Path) -> Layout:
        source = read(file, "layout")
        dependencies = {file, self.theme.file}

        def find_frame(name: str, include: Element) -> Element:
            frame = self._frame(name, include)
            dependencies.add(frame.origin.file)
            return frame

        def embed_size(embed: Element) -> tuple[Length, Length] | None:
            nested = self._nested(embed.attributes["layout"], embed)
            if nested is None:
                return None
            dependencies.add(nested.root.origin.file)
            return _root_size(self._read(nested.root.origin.file, "layout"))

        elements = Expander(find_frame).children(source)
        timelines = [element for element in elements if element.tag == "timeline"]
        if len(timelines) > 1:
            raise timelines[1].error("a layout has one <timeline>")
        body = self.theme.apply(Element("node", {"padding": source.attributes.get("padding", "")},
                                        source.origin, [element for element in elements if element.tag != "timeline"]))
        desugar(body)

        width, height = _root_size(source)
        box = (Span(ZERO, Length(width.value, per_root=1)), Span(ZERO, Length(height.value, per_root=1)))
        name = (source.attributes.get("module", "").split() or [file.stem])[0]
        root = Widget("node", name, {}, source.origin, (Span(ZERO, width), Span(ZERO, height)),
                      Placer(embed_size).children(body, padded(box, body.attributes)))
        if source.attributes.get("fit", str(source.attributes["size"] == "panel").lower()) == "true":
            prepare_for_fitting(root)
        self._check(root)
        return Layout(file.stem, dict(source.attributes), root, sorted(dependencies), next(iter(timelines), None))

    def _frame(self, name: str, include: Element) -> Element:
        """A feature's own frames come before the shared ones."""
        beside = include.origin.file.parent
        folders = (beside if beside.name == FRAMES else beside / FRAMES, self._shared_frames)
        for folder in folders:
            if (file := folder / f"{name}.xml").is_file():
                return self._read(file, "frame")
        known = [file.stem for folder in folders for file in folder.glob("*.xml")]
        raise include.error(f"unknown frame '{name}'{schema.suggestion(name, known)}")

    def _nested(self, name: str, embed: Element | Widget) -> Layout | None:
        """The layout that an embed shows; None while it is not written yet."""
        file = self._files.get(name, embed.origin.file.with_name(f"{name}.xml"))
        if file.resolve() in self._resolving:
            raise embed.error(f"layout '{name}' embeds itself")
        return self.load(file) if file.is_file() else None

    def _check(self, root: Widget) -> None:
        for widget in root.walk():
            if any(span.size and span.size.value < 0 for span in widget.spans):
                raise widget.error("the margins leave no room for this")
            if widget.kind == "embed":
                self._nested(widget.attributes["layout"], widget)
            names: set[str] = set()
            for child in widget.children:
                if child.name and child.name in names:
                    raise child.error(f"'{child.name}' is already the name of a sibling")
                names.add(child.name)


def _root_size(source: Element) -> tuple[Length, Length]:
    for key in source.attributes.keys() - schema.ROOT:
        raise source.error(f"unknown attribute '{key}'{schema.suggestion(key, schema.ROOT)}")
    size = source.require("size")
    try:
        width, height = NAMED_SIZES.get(size, size).split()
        return evaluate(width, ZERO, SCREEN[0]), evaluate(height, ZERO, SCREEN[1])
    except ValueError:
        raise source.error(f'size="{size}": expected a width and a height, "panel" or "screen"') from None


@functools.cache
def _game_library() -> Library:
    return Library()


def load(path: Path | str) -> Layout:
    """Resolves a layout file with the game's theme and frames. Raises SourceError."""
    return _game_library().load(Path(path))
