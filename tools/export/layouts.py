"""Layouts, resolved by tools/layout and exported as the XML that platform/widget/LayoutLoader reads."""

from collections.abc import Iterator
from pathlib import Path
from xml.etree import ElementTree

from ..layout import Layout, Library, Widget, find_layouts, library, schema
from ..layout.length import Length, numbers
from ..layout.place import AXES
from ..source import Element, Origin
from . import effects
from .step import Output

SOURCES = (*library.SOURCE_PATTERNS, "tools/layout/*.py")

_NOT_FOR_THE_CLIENT = {"tap", "default-tap", "field", "edit", "module", "fit", "case", "group"}


def export(_sources: list[Path]) -> Iterator[Output]:
    layouts = Library()
    for file in filter(layouts.has_own_view, find_layouts()):
        layout = layouts.load(file)
        yield Output(layout_path(layout.name), encode(layout), Origin(file), _pictures(layout))


def layout_path(name: str) -> str:
    return f"image/{name}.csb"


def encode(layout: Layout) -> bytes:
    document = ElementTree.Element("layout")
    document.append(_widget(layout.root))
    if layout.timeline:
        document.append(_timeline(layout.timeline, layout.root))
    ElementTree.indent(document, " ")
    return ElementTree.tostring(document, "utf-8") + b"\n"


def _widget(widget: Widget) -> ElementTree.Element:
    attributes = {"name": widget.name} if widget.name else {}
    for axis, span in zip(AXES, widget.spans):
        attributes[axis.position] = _length(span.position)
        if span.size:
            attributes[axis.size] = _length(span.size)
    attributes["anchor"] = numbers(*(span.anchor for span in widget.spans))
    attributes |= {key: value for key, value in widget.attributes.items() if key not in _NOT_FOR_THE_CLIENT}
    if widget.kind == "embed":
        attributes["layout"] = layout_path(attributes["layout"])

    element = ElementTree.Element(widget.kind, attributes)
    element.extend([_widget(child) for child in widget.children])
    return element


def _length(length: Length) -> str:
    return numbers(length.value) if length.fixed else numbers(length.value, length.per_root, length.per_screen)


def _pictures(layout: Layout) -> tuple[str, ...]:
    return tuple(sorted({value for widget in layout.root.walk() for key, value in widget.attributes.items()
                         if schema.WIDGETS[widget.kind].get(key) is schema.picture}))


def _timeline(timeline: Element, root: Widget) -> ElementTree.Element:
    """Its tracks are those of an armature's movement, with the named widgets for bones."""
    timeline.allow("length")
    length = timeline.number("length")
    if length <= 0:
        raise timeline.error('"length" must be above 0')

    names = sorted({widget.name for widget in root.walk()})
    bones = {name: index for index, name in enumerate(names)}
    curves = [curve for track in timeline.elements("track") for curve in effects.track_curves(track, length, bones)]
    element = ElementTree.Element("timeline", length=numbers(length))
    for curve in sorted(curves, key=lambda curve: curve["keys"][0][0]):
        ElementTree.SubElement(element, "curve", node=names[curve["bone"]], channel=curve["channel"],
                               ease=curve["ease"], shift=numbers(curve["shift"]),
                               keys=numbers(*(number for key in curve["keys"] for number in key)))
    return element
