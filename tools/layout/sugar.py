"""Attributes that stand for something longer."""

from __future__ import annotations

from ..source import Element
from .length import numbers

GLOW_EFFECT = "anniu-texiao"  # the effect that glows over a held button
ICON_MARGIN = 16
LINE_HEIGHT = 1.4  # of the font size


def line_height(text: Element) -> int:
    return round(float(text.require("font-size")) * LINE_HEIGHT)


def desugar(element: Element) -> None:
    """Rewrites a styled element, and all below it, in place."""
    attributes = element.attributes
    if attributes.get("tap") == "false":
        del attributes["tap"]
    if "tap" in attributes:
        # A tap that does nothing still takes the touch, so that it reaches nothing underneath.
        if attributes["tap"] != "none":
            element.require("name")
        attributes.setdefault("touch", "true")
    if element.tag == "embed":
        attributes["layout"] = attributes.get("layout") or element.require("module")
    if element.tag == "button":
        _add_icon_and_glow(element)
    if "lines" in attributes:
        attributes.setdefault("height", numbers(int(attributes.pop("lines")) * line_height(element)))
        attributes.setdefault("width", "*")
        attributes.setdefault("valign", "top")
    for child in element.children:
        desugar(child)


def _add_icon_and_glow(button: Element) -> None:
    attributes = button.attributes
    icon, size, tint = (attributes.pop(key, "") for key in ("icon", "icon-size", "icon-tint"))
    if icon:
        given = {"src": icon, "width": size, "height": size, "tint": tint, "scaling": "fit"}
        if "text" in attributes:
            given["left"] = numbers(ICON_MARGIN)
            attributes.setdefault("indent", numbers(ICON_MARGIN + float(size or 0)))
        button.children.insert(
            0, Element("image", {key: value for key, value in given.items() if value}, button.origin))
    if attributes.pop("glow", "false") == "true":
        attributes["glow"] = GLOW_EFFECT
