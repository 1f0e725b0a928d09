"""Works out where everything lies, and dissolves the helpers that only served to say so."""

from __future__ import annotations

from collections.abc import Callable
from dataclasses import dataclass

from ..source import Element
from . import schema
from .length import SCREEN, ZERO, Length, evaluate, numbers
from .sugar import line_height
from .tree import Span, Widget


@dataclass(frozen=True)
class Axis:
    """The attributes that speak of one direction."""

    index: int
    position: str
    size: str
    low: str
    high: str
    align: str
    flow: str  # the helper that lines its children up this way


X = Axis(0, "x", "width", "left", "right", "align", "row")
Y = Axis(1, "y", "height", "bottom", "top", "valign", "column")
AXES = (X, Y)

SHARE = "*"  # as a size: what is left
FRACTIONS = {"left": 0.0, "bottom": 0.0, "start": 0.0, "center": 0.5, "right": 1.0, "top": 1.0, "end": 1.0}
CONTAINERS = {"node", "panel", "scroll", "list", "pages", *schema.HELPERS}
CORNER_ANCHORED = CONTAINERS | {"embed"}

Box = tuple[Span, Span]  # the area in which children are placed
EmbedSizer = Callable[[Element], tuple[Length, Length] | None]


def padded(box: Box, attributes: dict[str, str]) -> Box:
    left, top, right, bottom = (Length(float(word)) for word in attributes.get("padding", "0 0 0 0").split())
    across, up = box
    return (Span(across.start + left, _extent(across) - left - right),
            Span(up.start + bottom, _extent(up) - bottom - top))


class Placer:
    def __init__(self, embed_size: EmbedSizer) -> None:
        self._embed_size = embed_size

    def children(self, parent: Element, box: Box) -> list[Widget]:
        """The widgets that `parent`'s children become, laid out in `box`."""
        flow = _flow_axis(parent)
        if flow:
            cells = self._flow_cells(parent, flow, box)
        elif parent.tag == "grid":
            cells = _grid_cells(parent, box)
        else:
            cells = [box] * len(parent.children)
        return [widget for child, cell in zip(parent.children, cells) for widget in self._place(child, cell, flow)]

    def _place(self, element: Element, cell: Box, flow: Axis | None) -> list[Widget]:
        if element.tag == "text" and flow and "x" not in element.attributes:
            element.attributes.setdefault("align", "right" if _pinned_high(element, X) else "left")
        spans = (self._span(element, X, cell[0], flow), self._span(element, Y, cell[1], flow))
        attributes = {key: value for key, value in element.attributes.items() if key not in schema.PLACEMENT}
        kind = element.tag
        if kind in schema.HELPERS:
            attributes = {key: value for key, value in attributes.items() if key not in schema.HELPER_ONLY}
            if not attributes:
                return self.children(element, padded(spans, element.attributes))
            kind = "node" if attributes.keys() <= schema.NODE.keys() else "panel"
        if kind == "text":
            _align_like_anchor(attributes, spans)
            if flow and not spans[0].size:
                attributes.setdefault("max-width", numbers(_extent(cell[0]).value))
        if kind == "list" and "padding" in element.attributes:
            attributes["padding"] = element.attributes["padding"].split()[_flow_axis(element).index]

        width, height = map(_extent, spans)
        if kind == "scroll":
            width, height = self._inner_size(element, width, height)
            attributes["inner"] = numbers(width.value, height.value)
        children = self.children(element, padded((Span(ZERO, width), Span(ZERO, height)), element.attributes))
        return [Widget(kind, attributes.pop("name", ""), attributes, element.origin, spans, children)]

    def _inner_size(self, scroll: Element, width: Length, height: Length) -> tuple[Length, Length]:
        """As stated, or else the view's size, made higher if a child needs that."""
        if "inner" in scroll.attributes:
            width, height = (Length(float(word)) for word in scroll.attributes["inner"].split())
        else:
            needs = [self._need(child, Y, height) for child in scroll.children]
            heights = [need + _vertical_padding(scroll) if need else height for need in needs]
            height = max([height, *heights], key=lambda each: each.value)
        return Length(width.value), Length(height.value)

    def _span(self, element: Element, axis: Axis, cell: Span, flow: Axis | None) -> Span:
        extent = _extent(cell)
        at, low, high = (_length(element, key, axis, extent) for key in (axis.position, axis.low, axis.high))
        room = Span(cell.start + (low or ZERO), extent - (low or ZERO) - (high or ZERO))

        stated = axis.size in element.attributes
        if low and high or flow is axis and stated or _fills(element, axis):
            size = room.size
        else:
            size = self._size(element, axis, extent)

        default = 0.0 if element.tag in CORNER_ANCHORED else 0.5
        aligned = FRACTIONS.get(element.attributes.get(axis.align, "")) if element.tag == "text" else None
        anchor = float(element.attributes["anchor"].split()[axis.index]) if "anchor" in element.attributes else None
        if at:
            return Span(cell.start + at, size, _first(anchor, aligned, default))

        # `edge` is the point, as a fraction of both, at which the widget and its room coincide.
        if low and high:
            edge = _first(aligned, 0.0 if axis is X else 1.0)
        else:
            edge = 0.0 if low else 1.0 if high else _first(aligned, 0.5)
        sized_by_content = size is None or element.tag == "text"
        anchor = _first(anchor, edge if sized_by_content else default)
        return Span(room.start + _extent(room) * edge + (size or ZERO) * (anchor - edge), size, anchor)

    def _size(self, element: Element, axis: Axis, whole: Length) -> Length | None:
        if axis.size in element.attributes:
            return _length(element, axis.size, axis, whole)
        if element.tag == "embed":
            own = self._embed_size(element)
            if own is None:
                raise element.error(f"no layout '{element.attributes['layout']}' to take the size from")
            return own[axis.index]
        return None

    def _flow_cells(self, parent: Element, axis: Axis, box: Box) -> list[Box]:
        line = box[axis.index]
        gap = _gap(parent, axis)
        needs = [self._need(child, axis, _extent(line)) for child in parent.children]
        spare = _extent(line) - sum(filter(None, needs), gap * (len(needs) - 1))
        sharers = needs.count(None)
        if spare.value < -0.01 and parent.tag != "list":
            raise parent.error(f"its children need {-spare.value:g} more {axis.size}")

        justify = FRACTIONS[parent.attributes.get("justify", "center" if axis is X else "start")]
        offset = ZERO if sharers else spare * justify
        cells: list[Box] = []
        for need in needs:
            size = need or spare * (1 / sharers)
            cells.append((Span(line.start + offset, size), box[1]) if axis is X
                         else (box[0], Span(line.end - offset - size, size)))
            offset += size + gap
        return cells

    def _need(self, element: Element, axis: Axis, whole: Length) -> Length | None:
        """The room an element takes in a row or column, margins included; None for a share of what is left."""
        if element.attributes.get(axis.size) == SHARE:
            return None
        size = self._size(element, axis, whole) or self._natural(element, axis, whole)
        margins = (_length(element, key, axis, whole) or ZERO for key in (axis.low, axis.high))
        return size and sum(margins, size)

    def _natural(self, element: Element, axis: Axis, whole: Length) -> Length | None:
        """The height of a line of text, and of a row, column or grid whose children state theirs."""
        if axis is X or not (element.tag == "text" or element.children):
            return None
        if element.tag == "text":
            return Length(line_height(element))
        padding = _vertical_padding(element)
        if element.tag == "grid" and "row-height" in element.attributes:
            rows = _grid_rows(element)
            return padding + Length(float(element.attributes["row-height"])) * rows + _gap(element, Y) * (rows - 1)
        needs = [self._need(child, axis, whole) for child in element.children]
        known = [need for need in needs if need]
        if element.tag == "row" and known:
            return padding + max(known, key=lambda need: need.value)
        if element.tag == "column" and len(known) == len(needs):
            return sum(known, padding + _gap(element, Y) * (len(known) - 1))
        return None


def _flow_axis(parent: Element) -> Axis | None:
    if parent.tag == "list":
        return X if parent.attributes.get("direction") == "horizontal" else Y
    return next((axis for axis in AXES if axis.flow == parent.tag), None)


def _grid_rows(grid: Element) -> int:
    return max(1, -(-len(grid.children) // int(grid.require("columns"))))


def _grid_cells(grid: Element, box: Box) -> list[Box]:
    columns, rows = int(grid.require("columns")), _grid_rows(grid)
    across, up = box
    gap_x, gap_y = _gap(grid, X), _gap(grid, Y)
    width = (_extent(across) - gap_x * (columns - 1)) * (1 / columns)
    height = _length(grid, "row-height", Y, ZERO) or (_extent(up) - gap_y * (rows - 1)) * (1 / rows)
    return [(Span(across.start + (width + gap_x) * (index % columns), width),
             Span(up.end - height - (height + gap_y) * (index // columns), height))
            for index in range(len(grid.children))]


def _fills(element: Element, axis: Axis) -> bool:
    if axis.size in element.attributes:
        return element.attributes[axis.size] == SHARE
    return element.tag in CONTAINERS and axis.position not in element.attributes


def _pinned_high(element: Element, axis: Axis) -> bool:
    return axis.high in element.attributes and axis.low not in element.attributes


def _align_like_anchor(attributes: dict[str, str], spans: Box) -> None:
    for axis, span in zip(AXES, spans):
        attributes.setdefault(axis.align, {0: axis.low, 1: axis.high}.get(span.anchor, "center"))


def _length(element: Element, key: str, axis: Axis, whole: Length) -> Length | None:
    if key not in element.attributes:
        return None
    try:
        return evaluate(element.attributes[key], whole, SCREEN[axis.index])
    except ValueError:
        raise element.error(
            f"{key}=\"{element.attributes[key]}\": expected a length such as 16, 50% or 100%-32") from None


def _gap(element: Element, axis: Axis) -> Length:
    return Length(float(element.attributes.get("gap", "0").split()[-axis.index]))


def _vertical_padding(element: Element) -> Length:
    return Length(sum(map(float, element.attributes.get("padding", "").split()[1::2])))


def _extent(span: Span) -> Length:
    return span.size or ZERO


def _first(*values: float | None) -> float:
    return next(value for value in values if value is not None)
