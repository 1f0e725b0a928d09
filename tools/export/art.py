"""SVG drawings, exported as the pictures that each one names."""

import functools
import html
import re
from collections.abc import Iterator
from pathlib import Path

from ..source import Element, Origin, parse_xml
from . import raster, template
from .step import Conversion, Output
from .template import Scope

SOURCES = ("content/art/**/*.svg",)
DEFS_NAME = "defs.svg"

_DEFAULT_DENSITY = 2
_NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}
_URL = re.compile(r"url\(#([^)]+)\)")


class Library:
    """The colour names and definitions of some defs files; a later file overrides an earlier one."""

    def __init__(self, files: list[Path]) -> None:
        self.palette: Scope = {}
        self.definitions: dict[str, Element] = {}
        for file in files:
            for section in parse_xml(file).elements("palette", "defs"):
                if section.tag == "palette":
                    self.palette = template.bind(section, self.palette)
                else:
                    self.definitions |= {child.require("id"): child for child in section.children if child.tag}


def export(sources: list[Path]) -> Iterator[Output]:
    defs_files = sorted((file for file in sources if file.name == DEFS_NAME), key=lambda file: len(file.parts))

    @functools.cache
    def library_of(folder: Path) -> Library:
        return Library([file for file in defs_files if folder.is_relative_to(file.parent)])

    for file in sources:
        if file.name != DEFS_NAME:
            library = library_of(file.parent)
            drawing = parse_xml(file)
            for scope, origin in template.variants(drawing, library.palette):
                svg = template.expand(drawing, scope)
                _add_definitions(svg, library, scope)
                yield from _pictures(svg, origin)


def _pictures(svg: Element, origin: Origin) -> Iterator[Output]:
    paths = svg.require("export").split()
    width, height = svg.number("width"), svg.number("height")
    density = svg.number("density", _DEFAULT_DENSITY)
    insets = _slice_insets(svg, width, height)
    # Left out of the markup, so that equal pictures share one cache entry.
    for name in ("export", "density", "slice"):
        svg.attributes.pop(name, None)
    svg.attributes = _NAMESPACES | svg.attributes
    markup = _serialize(svg)

    for path in paths:
        if path.endswith(".png"):
            convert = functools.partial(raster.render_png, markup, density, insets)
        elif path.endswith(".jpg"):
            convert = functools.partial(raster.render_jpeg, markup)
        else:
            raise svg.error(f'"{path}" is neither a .png nor a .jpg')
        yield Output(path, Conversion(f"{raster.VERSION} {path[-3:]} {density} {insets} {markup}", convert), origin)


def _slice_insets(svg: Element, width: float, height: float) -> str:
    if "slice" not in svg.attributes:
        return ""
    insets = svg.numbers("slice", 1, 4)
    left, bottom, right, top = insets = insets * (4 // len(insets))
    if min(insets) < 0 or left + right >= width or bottom + top >= height:
        raise svg.error("the slice insets leave no middle to stretch")
    return " ".join(f"{inset:g}" for inset in insets)


def _add_definitions(svg: Element, library: Library, scope: Scope) -> None:
    """Copies in only what the drawing refers to, so that a new definition leaves other pictures cached."""
    known = {element.attributes.get("id") for element in svg.walk()}
    defs = Element("defs", {}, svg.origin)
    pending = list(svg.walk())
    while pending:
        element = pending.pop()
        for name in _references(element):
            if name in known:
                continue
            if name not in library.definitions:
                raise element.error(f'nothing has the id "{name}"')
            definition = template.expand(library.definitions[name], scope)
            known |= {part.attributes.get("id") for part in definition.walk()}
            pending += definition.walk()
            defs.children.append(definition)
    svg.children.insert(0, defs)


def _references(element: Element) -> Iterator[str]:
    for name, value in element.attributes.items():
        if name.endswith("href") and value.startswith("#"):
            yield value[1:]
        elif "url(" in value:
            yield from _URL.findall(value)


def _serialize(element: Element) -> str:
    if not element.tag:
        return html.escape(element.text)
    attributes = "".join(f' {name}="{html.escape(value)}"' for name, value in element.attributes.items())
    return f"<{element.tag}{attributes}>{''.join(map(_serialize, element.children))}</{element.tag}>"
