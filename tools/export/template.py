"""The XML that art, effects and sounds are written in: variants, `{expressions}`, `<repeat>`, `<let>` and `if`."""

import functools
import math
import random
import re
from collections.abc import Iterator
from types import CodeType
from typing import Any

from ..source import Element, Origin, SourceError

Scope = dict[str, Any]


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
