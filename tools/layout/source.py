"""XML elements that remember where they were written."""

from __future__ import annotations

from dataclasses import dataclass, field
from pathlib import Path
from xml.parsers import expat


class LayoutError(Exception):
    """A mistake in a source file; reads as "file:line: message"."""

    def __init__(self, file: Path, line: int, message: str) -> None:
        super().__init__(file, line, message)
        self.file = file
        self.line = line
        self.message = message

    def __str__(self) -> str:
        return f"{self.file}:{self.line}: {self.message}"


@dataclass
class Element:
    tag: str
    attributes: dict[str, str]
    file: Path
    line: int
    children: list[Element] = field(default_factory=list)

    def error(self, message: str) -> LayoutError:
        return LayoutError(self.file, self.line, message)

    def required(self, attribute: str) -> str:
        if not self.attributes.get(attribute):
            raise self.error(f"<{self.tag}> needs '{attribute}'")
        return self.attributes[attribute]


def parse(file: Path, root_tag: str) -> Element:
    """Reads a file whose outermost element must be `root_tag`."""
    parser = expat.ParserCreate()
    stack = [Element("", {}, file, 0)]

    def start(tag: str, attributes: dict[str, str]) -> None:
        element = Element(tag, attributes, file, parser.CurrentLineNumber)
        stack[-1].children.append(element)
        stack.append(element)

    def text(content: str) -> None:
        if content.strip():
            raise LayoutError(file, parser.CurrentLineNumber, f"stray text '{content.strip()}'")

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: stack.pop()
    parser.CharacterDataHandler = text
    try:
        parser.Parse(file.read_bytes(), True)
    except expat.ExpatError as error:
        raise LayoutError(file, error.lineno, expat.ErrorString(error.code)) from None
    except OSError as error:
        raise LayoutError(file, 1, error.strerror or "unreadable") from None

    root = stack[0].children[0]
    if root.tag != root_tag:
        raise root.error(f"expected <{root_tag}>, not <{root.tag}>")
    return root
