"""The XML that art, effects and sounds are written in: variants, `{expressions}`, `<repeat>`, `<let>` and `if`."""

import functools
import math
import random
import re
from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path
from types import CodeType
from typing import Any
from xml.parsers import expat

from .step import Origin, SourceError

Scope = dict[str, Any]


@dataclass
class Element:
    """An element that knows where it was written. Text is a child with an empty tag."""

    tag: str
    attributes: dict[str, str]
    origin: Origin
    children: list["Element"] = field(default_factory=list)
    text: str = ""

    def error(self, message: str) -> SourceError:
        return SourceError(self.origin, f"<{self.tag}>: {message}")

    def require(self, name: str) -> str:
        if name not in self.attributes:
            raise self.error(f'"{name}" is missing')
        return self.attributes[name]

    def numbers(self, name: str, *counts: int) -> list[float]:
        """The numbers of an attribute, which must be as many as one of `counts` if any are given."""
        try:
            values = [float(word) for word in self.require(name).split()]
        except ValueError:
            values = []
        if not values or not all(map(math.isfinite, values)):
            raise self.error(f'"{name}" takes numbers')
        if counts and len(values) not in counts:
            raise self.error(f'"{name}" takes {" or ".join(map(str, counts))} number(s)')
        return values

    def number(self, name: str, default: float | None = None) -> float:
        return default if default is not None and name not in self.attributes else self.numbers(name, 1)[0]

    def choice(self, name: str, *choices: str) -> str:
        """An attribute that is one of `choices`; the first is the default."""
        value = self.attributes.get(name, choices[0])
        if value not in choices:
            raise self.error(f'"{name}" is one of {", ".join(choices)}')
        return value

    def flag(self, name: str) -> bool:
        return self.choice(name, "false", "true") == "true"

    def allow(self, *names: str) -> None:
        """Refuses any other attribute, so that a misspelt one is not silently ignored."""
        for name in self.attributes.keys() - set(names):
            raise self.error(f'unknown attribute "{name}"')

    def elements(self, *tags: str) -> list["Element"]:
        """The child elements, which must all have one of `tags`."""
        children = [child for child in self.children if child.tag]
        for child in children:
            if child.tag not in tags:
                raise child.error(f"not allowed in <{self.tag}>")
        return children

    def walk(self) -> Iterator["Element"]:
        yield self
        for child in self.children:
            yield from child.walk()


def parse(file: Path) -> Element:
    parser = expat.ParserCreate()
    parser.buffer_text = True
    open_elements = [Element("", {}, Origin(file))]

    def start(tag: str, attributes: dict[str, str]) -> None:
        element = Element(tag, attributes, Origin(file, parser.CurrentLineNumber))
        open_elements[-1].children.append(element)
        open_elements.append(element)

    def add_text(text: str) -> None:
        if text.strip() or "\n" not in text:
            open_elements[-1].children.append(Element("", {}, open_elements[-1].origin, text=text))

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: open_elements.pop()
    parser.CharacterDataHandler = add_text
    try:
        parser.Parse(file.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(Origin(file, error.lineno), expat.ErrorString(error.code)) from None
    return open_elements[0].children[0]


def variants(root: Element, scope: Scope) -> Iterator[tuple[Scope, Origin]]:
    """The parameters of each member of a family. A source without `<variant>` is a family of one."""
    for defaults in (child for child in root.children if child.tag == "defaults"):
        scope = bind(defaults, scope)
    rows = [child for child in root.children if child.tag == "variant"]
    if not rows:
        yield scope, root.origin
    for row in rows:
        for each in _combinations(row, scope):
            yield each, row.origin


def bind(element: Element, scope: Scope) -> Scope:
    """`scope` with the element's attributes as parameters; each can use those before it."""
    scope = dict(scope)
    for name, text in element.attributes.items():
        scope[name] = _value(substitute(text, scope, element.origin))
    return scope


def expand(element: Element, scope: Scope) -> Element:
    """A copy with expressions filled in, repeats unrolled, and whatever has a false `if` left out."""
    origin = element.origin
    attributes = {name: substitute(text, scope, origin) for name, text in element.attributes.items() if name != "if"}
    children = list(_expand_children(element, scope))
    return Element(element.tag, attributes, origin, children, substitute(element.text, scope, origin))


def substitute(text: str, scope: Scope, origin: Origin) -> str:
    def replace(match: re.Match[str]) -> str:
        if match["code"] is None:
            return match[0][0]
        value = _evaluate(match["code"], scope, origin)
        if isinstance(value, float) and not match["format"]:
            return f"{value:.4f}".rstrip("0").rstrip(".")
        try:
            return format(value, match["format"] or "")
        except (TypeError, ValueError) as error:
            raise SourceError(origin, f"{match[0]}: {error}") from None

    return _EXPRESSION.sub(replace, text) if "{" in text or "}" in text else text


def mix(first: str, second: str, share: float = 0.5) -> str:
    """The colour `share` of the way from one "#rrggbb" to another."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]), strict=True)
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


_EXPRESSION = re.compile(r"\{\{|\}\}|\{(?P<code>[^{}]+?)(?::(?P<format>[\w.]+))?\}")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
_FUNCTIONS = {
    "__builtins__": {},
    **{function.__name__: function for function in (abs, int, len, max, min, round, str, math.sqrt, mix)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "light": lambda color, share=0.4: mix(color, "#ffffff", share),
    "dark": lambda color, share=0.4: mix(color, "#000000", share),
    "rand": lambda *seed: random.Random(repr(seed)).random(),
    "pick": lambda index, *choices: choices[index % len(choices)],
}


@functools.cache
def _compile(code: str) -> CodeType:
    return compile(code.strip(), "<expression>", "eval")


def _evaluate(code: str, scope: Scope, origin: Origin) -> Any:
    try:
        return eval(_compile(code), _FUNCTIONS, scope)  # Sources are part of the repository, trusted like its code.
    except Exception as error:
        raise SourceError(origin, f"{{{code}}}: {error}") from None


def _value(text: str) -> int | float | str:
    """A number where the text is one. "01" stays a text, as file names need it."""
    if re.fullmatch(r"-?(0|[1-9]\d*)", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d*\.\d+", text) else text


def _alternatives(text: str) -> Iterator[int | float | str]:
    for part in text.split("|"):
        if match := _RANGE.fullmatch(part):
            yield from range(int(match[1]), int(match[2]) + 1)
        else:
            yield _value(part)


def _combinations(element: Element, scope: Scope) -> list[Scope]:
    """Like `bind`, once for each combination of the values in "1..4" and "a|b"."""
    scopes = [scope]
    for name, text in element.attributes.items():
        if name != "if":
            scopes = [
                each | {name: value}
                for each in scopes
                for value in _alternatives(substitute(text, each, element.origin))
            ]
    return scopes


def _expand_children(parent: Element, scope: Scope) -> Iterator[Element]:
    for child in parent.children:
        if child.tag in ("variant", "defaults"):
            continue
        if "if" in child.attributes and not _evaluate(child.attributes["if"], scope, child.origin):
            continue
        if child.tag == "let":
            scope = bind(child, scope)
        elif child.tag == "repeat":
            for each in _combinations(child, scope):
                yield from _expand_children(child, each)
        else:
            yield expand(child, scope)
