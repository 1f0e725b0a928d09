"""Reads content/sheets/schema.txt, whose head describes its form."""

import re
from dataclasses import dataclass, field
from enum import Enum
from pathlib import Path

_SHEET = re.compile(r"\[(?P<name>\w+)(?P<unregistered> unregistered)?\]\s*(?P<summary>.*)")
_COLUMN = re.compile(r"(?P<name>\S+)\s+(?P<kind>number|text|words)(\s+->(?P<targets>( \w+)+))?")
_RANGE = re.compile(r"(\w*)\{(\d+)\.\.(\d+)\}(\w*)")


class SchemaError(Exception):
    """A fault in the schema; the message begins with the file and line."""


class Kind(Enum):
    NUMBER = "number"
    TEXT = "text"
    WORDS = "words"


@dataclass(frozen=True)
class Column:
    name: str
    kind: Kind
    targets: tuple[str, ...] = ()


@dataclass
class Sheet:
    name: str
    summary: str
    registered: bool
    columns: dict[str, Column] = field(default_factory=dict)


def read_schema(path: Path) -> dict[str, Sheet]:
    """The sheets by name, in file order."""
    sheets: dict[str, Sheet] = {}
    sheet = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not line or line.startswith("#"):
            continue
        if (head := _SHEET.fullmatch(line)) and head["name"] not in sheets:
            sheet = sheets[head["name"]] = Sheet(head["name"], head["summary"], not head["unregistered"])
        elif sheet and (column := _COLUMN.fullmatch(line)):
            targets = tuple((column["targets"] or "").split())
            for name in _expand(column["name"]):
                sheet.columns[name] = Column(name, Kind(column["kind"]), targets)
        else:
            raise SchemaError(f"{path}:{number}: neither a new sheet nor a column: {line}")
    return sheets


def _expand(name: str) -> list[str]:
    if not (match := _RANGE.fullmatch(name)):
        return [name]
    prefix, first, last, suffix = match.groups()
    return [f"{prefix}{number}{suffix}" for number in range(int(first), int(last) + 1)]
