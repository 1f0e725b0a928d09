"""Colours and styles, and the step that turns an element's attributes into their plain form."""

from __future__ import annotations

import re
from pathlib import Path

from ..source import Element
from . import schema
from .reader import read

DEFAULT_STYLE = "default"
NOTHING = "none"  # takes back a picture or colour that a style gave


class Theme:
    def __init__(self, file: Path) -> None:
        self.file = file
        self.colors: dict[str, str] = {}
        self._styles: dict[str, dict[str, dict[str, str]]] = {kind: {} for kind in schema.WIDGETS}
        for element in read(file, "theme").children:
            if element.tag == "color":
                self.colors[element.require("name")] = self._read(element, "value", schema.COLOR)
            elif element.tag == "style":
                self._add_style(element)
            else:
                raise element.error(f"a theme holds <color> and <style>, not <{element.tag}>")

    def apply(self, element: Element) -> Element:
        """The element and all below it with styles merged in, shorthands spelt out and values checked."""
        if element.tag not in schema.ELEMENTS:
            raise element.error(
                f"unknown element <{element.tag}>{schema.suggestion(element.tag, schema.ELEMENTS)}")
        attributes = self._styles.get(element.tag, {}).get(DEFAULT_STYLE, {}) | self._merged(element)
        return Element(element.tag, {key: value for key, value in attributes.items() if value},
                       element.origin, [self.apply(child) for child in element.children])

    def _add_style(self, element: Element) -> None:
        name = element.require("name")
        attributes = {key: value for key, value in element.attributes.items() if key not in ("name", "for")}
        for kind in element.require("for").split():
            if kind not in self._styles:
                raise element.error(f"unknown element <{kind}>")
            self._styles[kind][name] = self._merged(Element(kind, attributes, element.origin))

    def _merged(self, element: Element) -> dict[str, str]:
        styles = self._styles.get(element.tag, self._styles["panel"])
        merged: dict[str, str] = {}
        for name in element.attributes.get("style", "").split():
            if name not in styles:
                raise element.error(
                    f"unknown style '{name}'{schema.suggestion(name, styles)}")
            merged |= styles[name]
        return merged | self._own(element)

    def _own(self, element: Element) -> dict[str, str]:
        readers = schema.ELEMENTS[element.tag]
        own: dict[str, str] = {}
        for key, value in element.attributes.items():
            if key == "style" or not value:
                continue
            if key in schema.SHORTHANDS:
                own = _spell_out(element, key) | own
            elif key not in readers:
                raise element.error(
                    f"unknown attribute '{key}'{schema.suggestion(key, readers)}")
            elif value == NOTHING and readers[key] in (schema.COLOR, schema.picture, schema.EDGES):
                own[key] = ""
            else:
                own[key] = self._read(element, key, readers[key])
        return own

    def _read(self, element: Element, key: str, reader: schema.Reader) -> str:
        value = element.require(key)
        try:
            return reader(self._color(value) if reader is schema.COLOR else value)
        except ValueError as error:
            raise element.error(f'{key}="{value}": {error}') from None

    def _color(self, value: str) -> str:
        """Looks a name up; "ink/80" is ink at 80 per cent opacity."""
        match = re.fullmatch(r"(.+)/(100|\d\d?)", value)
        if match:
            return f"{self._color(match[1])[:7]}{round(int(match[2]) * 2.55):02x}"
        return self.colors.get(value, value.lower())


def _spell_out(element: Element, shorthand: str) -> dict[str, str]:
    keys = schema.SHORTHANDS[shorthand]
    values = element.attributes[shorthand].split()
    if not values or len(keys) % len(values):
        raise element.error(f"'{shorthand}' gives {', '.join(keys)}; write sums without spaces")
    return dict(zip(keys, values * len(keys)))
