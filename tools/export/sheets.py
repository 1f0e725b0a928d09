"""The rule tables and formulas of content/sheets, exported as config/<sheet>.txt. See docs/sheets.md."""

import inspect
import math
import runpy
from collections.abc import Iterable, Iterator
from dataclasses import dataclass
from pathlib import Path

from ..codegen.sheet_schema import Column, Kind, Sheet, read_schema
from ..source import Origin, SourceError, read_source
from . import texts
from .step import Output, Text

SOURCES = (
    "content/sheets/schema.txt",
    "content/sheets/**/*.tsv",
    "content/sheets/**/*.py",
    "tools/codegen/sheet_schema.py",
    *texts.SOURCES,
)

Cell = str | int | float | list[int] | list[str]
"""What a formula may give for a cell. A list is joined with "|"."""

_ROW_SEPARATOR = "#"
_CELL_SEPARATOR = "@"
_FORBIDDEN = frozenset(_ROW_SEPARATOR + _CELL_SEPARATOR + "\r\n")
_CLIENT_TEXT_SHEET = "Lang_client_lang"
_CLIENT_TEXT_MARK = "$"
_NO_WORDS = ("", "0")


@dataclass(frozen=True)
class Row:
    cells: dict[str, str]
    origin: Origin


class RuleSet:
    """Collects rows from all sources, and refuses those that the schema or the file format cannot hold."""

    def __init__(self, schema: dict[str, Sheet]) -> None:
        self.schema = schema
        self.rows: dict[str, dict[str, Row]] = {name: {} for name in schema}

    def add(self, sheet: str, /, **cells: Cell) -> None:
        """Adds a formula's row. A mistake is reported at the line that calls this."""
        caller = inspect.currentframe().f_back
        origin = Origin(Path(caller.f_code.co_filename), caller.f_lineno)
        self.add_row(sheet, Row({name: _cell_text(cell) for name, cell in cells.items()}, origin))

    def add_row(self, sheet: str, row: Row) -> None:
        self.check_columns(sheet, row.cells, row.origin)
        for name, cell in row.cells.items():
            _check_cell(self.schema[sheet].columns[name], cell, row.origin)
        key = row.cells.get("id")
        if not key:
            raise SourceError(row.origin, 'the row has no "id"')
        if earlier := self.rows[sheet].get(key):
            raise SourceError(row.origin, f"row {key} of {sheet} is already defined at {earlier.origin}")
        self.rows[sheet][key] = row

    def check_columns(self, sheet: str, names: Iterable[str], origin: Origin) -> None:
        if sheet not in self.schema:
            raise SourceError(origin, f'the schema has no sheet "{sheet}"')
        for name in names:
            if name not in self.schema[sheet].columns:
                raise SourceError(origin, f'{sheet} has no column "{name}"')


def export(sources: list[Path]) -> Iterator[Output | Text]:
    schema_file = next(file for file in sources if file.name == "schema.txt")
    own = [file for file in sources if file.is_relative_to(schema_file.parent)]
    rules = RuleSet(read_schema(schema_file))
    for file in own:
        if file.suffix == ".tsv":
            _read_tables(file, rules)
        elif file.suffix == ".py" and (fill := runpy.run_path(str(file)).get("fill")):
            fill(rules)

    client_texts = list(texts.export([file for file in sources if file.suffix == ".tsv" and file not in own]))
    _add_client_texts(client_texts, rules)
    client_keys = {text.key for text in client_texts}
    for name, sheet in rules.schema.items():
        if sheet.registered or rules.rows[name]:
            yield from _export_sheet(sheet, rules.rows[name], client_keys, Origin(schema_file))


def _cell_text(cell: Cell) -> str:
    if isinstance(cell, list):
        return "|".join(map(_cell_text, cell))
    return f"{cell:.14g}" if isinstance(cell, float) else str(cell)


def _check_cell(column: Column, cell: str, origin: Origin) -> None:
    # Words go to the language table, which can hold any character.
    if column.kind is not Kind.WORDS and not _FORBIDDEN.isdisjoint(cell):
        raise SourceError(origin, f'{column.name} holds a separator or a line break: "{cell}"')
    if column.kind is Kind.NUMBER and cell and not _is_number(cell):
        raise SourceError(origin, f'{column.name} takes a number, not "{cell}"')


def _is_number(cell: str) -> bool:
    try:
        return math.isfinite(float(cell)) and "_" not in cell
    except ValueError:
        return False


def _read_tables(file: Path, rules: RuleSet) -> None:
    """The file is named for its sheet. An empty line ends a table, and the next has a header of its own."""
    header: list[str] = []
    for number, line in enumerate(read_source(file).split("\n"), 1):
        origin = Origin(file, number)
        if not line:
            header = []
        elif line.startswith("#"):
            continue
        elif not header:
            header = line.split("\t")
            rules.check_columns(file.stem, header, origin)
            if len(set(header)) < len(header):
                raise SourceError(origin, "a column is named twice")
        else:
            cells = [texts.unescape(cell, origin) for cell in line.split("\t")]
            if len(cells) > len(header):
                raise SourceError(origin, f"{len(cells)} cells under {len(header)} columns")
            rules.add_row(file.stem, Row(dict(zip(header, cells)), origin))


def _add_client_texts(client_texts: list[Text], rules: RuleSet) -> None:
    """Screens also reach the client's texts through a sheet. A text defined twice is the language table's to report."""
    for key, origin in {texts.short_key(text.key): text.origin for text in client_texts}.items():
        rules.add_row(_CLIENT_TEXT_SHEET, Row({"id": key, "value": _CLIENT_TEXT_MARK + key}, origin))


def _export_sheet(sheet: Sheet, rows: dict[str, Row], client_keys: set[str], origin: Origin) -> Iterator[Output | Text]:
    lines = []
    for key in sorted(rows, key=lambda key: (0, int(key), "") if key.isdecimal() else (1, 0, key)):
        row = rows[key]
        cells = []
        for number, column in enumerate(sheet.columns.values(), 1):
            cell = row.cells.get(column.name) or ("0" if column.kind is Kind.NUMBER else "")
            if column.kind is not Kind.WORDS or cell in _NO_WORDS:
                cells.append(cell)
            elif cell.startswith(_CLIENT_TEXT_MARK):
                cells.append(_client_key(cell.removeprefix(_CLIENT_TEXT_MARK), client_keys, row.origin))
            else:
                cells.append(f"{sheet.name}_{key}_{number}")
                yield Text(cells[-1], cell, row.origin)
        lines.append(_CELL_SEPARATOR.join(cells))
    content = _CELL_SEPARATOR.join(sheet.columns) + _ROW_SEPARATOR + _ROW_SEPARATOR.join(lines)
    yield Output(f"config/{sheet.name}.txt", content.encode(), origin, _pictures(sheet, rows.values()))


def _client_key(short_key: str, client_keys: set[str], origin: Origin) -> str:
    key = texts.client_key(short_key)
    if key not in client_keys:
        raise SourceError(origin, f'no text has the key "{short_key}"')
    return key


def _pictures(sheet: Sheet, rows: Iterable[Row]) -> tuple[str, ...]:
    """The files that the rows name."""
    paths = {
        pattern.replace("*", cell)
        for row in rows
        for name, cell in row.cells.items()
        for pattern in sheet.columns[name].pictures
        if cell not in _NO_WORDS
    }
    return tuple(sorted(paths))
