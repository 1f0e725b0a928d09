"""Reads content/sheets/schema.txt, whose head describes its form."""

import re
from dataclasses import dataclass, field
from enum import Enum
from pathlib import Path

from tools.source import Origin, SourceError

_SHEET = re.compile(r"\[(?P<name>\w+)(?P<unregistered> unregistered)?\]\s*(?P<summary>.*)")
_COLUMN = re.compile(r"(?P<name>\S+)\s+(?P<kind>number|text|words)(\s+->(?P<targets>( \S+)+))?")
_RANGE = re.compile(r"(\w*)\{(\d+)\.\.(\d+)\}(\w*)")


class Kind(Enum):
    NUMBER = "number"
    TEXT = "text"
    WORDS = "words"


@dataclass(frozen=True)
class Column:
    name: str
    kind: Kind
    sheets: tuple[str, ...]
    """The sheets whose rows the cell names."""
    pictures: tuple[str, ...]
    """The files that the cell names, with "*" standing for it."""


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
            targets = (column["targets"] or "").split()
            pictures = tuple(target for target in targets if "*" in target)
            referred = tuple(target for target in targets if "*" not in target)
            for name in _expand(column["name"]):
                sheet.columns[name] = Column(name, Kind(column["kind"]), referred, pictures)
        else:
            raise SourceError(Origin(path, number), f"neither a new sheet nor a column: {line}")
    return sheets


def _expand(name: str) -> list[str]:
    if not (match := _RANGE.fullmatch(name)):
        return [name]
    prefix, first, last, suffix = match.groups()
    return [f"{prefix}{number}{suffix}" for number in range(int(first), int(last) + 1)]
