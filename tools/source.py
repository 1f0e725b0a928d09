"""What the export, the layout language and the generators share: source files, and the mistakes found in them."""

import math
from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path
from xml.parsers import expat

ROOT = Path(__file__).resolve().parents[1]


@dataclass(frozen=True)
class Origin:
    """A place in a source file."""

    file: Path
    line: int = 1

    def __str__(self) -> str:
        return f"{self.file}:{self.line}"


class SourceError(Exception):
    """A mistake in a source, worded as a compiler would."""

    def __init__(self, origin: Origin | str, message: str) -> None:
        super().__init__(f"{origin}: error: {message}")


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
        if not self.attributes.get(name):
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


def parse_xml(file: Path) -> Element:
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
    except OSError as error:
        raise SourceError(Origin(file), error.strerror or "unreadable") from None
    return open_elements[0].children[0]


def read_source(file: Path) -> str:
    data = file.read_bytes()
    try:
        return data.decode()
    except UnicodeDecodeError as error:
        raise SourceError(Origin(file, data.count(b"\n", 0, error.start) + 1), "not UTF-8") from None


def write_if_changed(file: Path, text: str) -> None:
    """A generated header that is left untouched rebuilds nothing."""
    if not file.is_file() or file.read_text(encoding="utf-8") != text:
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text, encoding="utf-8")
