"""Replaces <include>, <slot>, <repeat>, `if` and $parameters by what they stand for."""

from __future__ import annotations

from collections.abc import Callable
from dataclasses import dataclass, field, replace
from pathlib import Path
from string import Template

from ..source import Element
from .schema import suggestion

FrameFinder = Callable[[str, Element], Element]  # the frame of that name, as seen from that <include>
FALSE = ("", "false", "none")
MAX_REPEAT = 1000


@dataclass(frozen=True)
class Scope:
    values: dict[str, str] = field(default_factory=dict)
    slots: dict[str, list[Element]] = field(default_factory=dict)  # a slot is taken out when it is filled
    frames: tuple[Path, ...] = ()  # those being expanded


class Expander:
    def __init__(self, find_frame: FrameFinder) -> None:
        self._find_frame = find_frame

    def children(self, parent: Element, scope: Scope = Scope()) -> list[Element]:
        return [result for child in parent.children for result in self._expand(child, scope)]

    def _expand(self, written: Element, scope: Scope) -> list[Element]:
        element = replace(written, attributes=_substituted(written, scope.values))
        wanted = element.attributes.pop("if", "true") not in FALSE
        unwanted = element.attributes.pop("unless", "") not in FALSE
        if unwanted or not wanted:
            return []
        match element.tag:
            case "include":
                return self._include(element, scope)
            case "repeat":
                return self._repeat(element, scope)
            case "slot":
                return scope.slots.pop(element.attributes.get("name", ""), [])
        children = self.children(element, scope)
        # A row or column that was only there for a slot which nobody filled takes no room.
        unused = element.tag in ("row", "column") and element.children and not children
        return [] if unused and "style" not in element.attributes else [replace(element, children=children)]

    def _include(self, include: Element, scope: Scope) -> list[Element]:
        name = include.require("layout")
        frame = self._find_frame(name, include)
        if frame.origin.file in scope.frames:
            raise include.error(f"frame '{name}' includes itself")

        given = {key: value for key, value in include.attributes.items() if key != "layout"}
        slots: dict[str, list[Element]] = {}
        for child in self.children(include, scope):
            slots.setdefault(child.attributes.pop("slot", ""), []).append(child)
        values = {key: given.pop(key, default) for key, default in frame.attributes.items()}
        results = self.children(frame, Scope(values, slots, (*scope.frames, frame.origin.file)))
        for slot, (child, *_) in slots.items():
            raise child.error(f"frame '{name}' has no slot" + (f" '{slot}'" if slot else ""))

        # What is not a parameter goes to the frame's outermost element, and is checked there.
        if len(results) == 1:
            outer = results[0]
            return [replace(outer, attributes=outer.attributes | given, origin=include.origin)]
        for key in given:
            raise include.error(f"frame '{name}' has no parameter '{key}'{suggestion(key, values)}")
        return results

    def _repeat(self, repeat: Element, scope: Scope) -> list[Element]:
        attributes = dict(repeat.attributes)
        index = attributes.pop("index", "i")
        try:
            first = int(attributes.pop("from", "1"))
            stated = int(attributes.pop("count")) if "count" in attributes else None
        except ValueError:
            raise repeat.error("'count' and 'from' are whole numbers") from None

        lists = {key: value.split("|") for key, value in attributes.items()}
        count = max(map(len, lists.values()), default=0) if stated is None else stated
        if not 0 < count <= MAX_REPEAT:
            raise repeat.error(f"it needs a count from 1 to {MAX_REPEAT}, or a list of values")
        for key, items in lists.items():
            if len(items) not in (1, count):
                raise repeat.error(f"'{key}' has {len(items)} values for {count} rounds")

        results: list[Element] = []
        for turn in range(count):
            values = {key: items[turn % len(items)] for key, items in lists.items()}
            values[index] = str(first + turn)
            results += self.children(repeat, replace(scope, values=scope.values | values))
        return results


def _substituted(element: Element, values: dict[str, str]) -> dict[str, str]:
    try:
        return {key: Template(text).substitute(values) if "$" in text else text
                for key, text in element.attributes.items()}
    except KeyError as error:
        raise element.error(f"unknown parameter ${error.args[0]}{suggestion(error.args[0], values)}") from None
    except ValueError:
        raise element.error("write $$ for a dollar sign") from None
