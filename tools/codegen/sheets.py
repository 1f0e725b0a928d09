"""Generates the accessor class of every configuration sheet, and the fields of the registry."""

import argparse
import sys
from pathlib import Path

from tools.codegen.sheet_schema import Column, Kind, Sheet, read_schema
from tools.source import SourceError, write_if_changed

_FOLDER = "script/sheets"
_NOTICE = "// Generated from content/sheets/schema.txt by tools/codegen/sheets.py. Do not edit.\n"


def getter_name(column: str) -> str:
    """Need_resourceA is read by getNeedResourceA."""
    return "get" + "".join(part[:1].upper() + part[1:] for part in column.split("_"))


def field_name(sheet: str) -> str:
    return sheet[0].lower() + sheet[1:]


def _getter(index: int, column: Column) -> str:
    signature = f"{getter_name(column.name)}(const RowKey& key) const"
    if column.kind is Kind.NUMBER:
        return (
            "    template <CellNumber Number = double>\n"
            f"    [[nodiscard]] Number {signature} {{ return readNumber<Number>(key, {index}); }}\n"
        )
    return f"    [[nodiscard]] std::string_view {signature} {{ return readText(key, {index}); }}\n"


def _declaration(sheet: Sheet) -> str:
    summary = f"/// {sheet.summary}\n" if sheet.summary else ""
    getters = "".join(_getter(index, column) for index, column in enumerate(sheet.columns.values()))
    return (
        f"{summary}class Cfg2Profile_{sheet.name} : public SheetAccessor {{\npublic:\n"
        f"    explicit Cfg2Profile_{sheet.name}(const ClientDataProxy& dataProxy);\n\n{getters}}};\n"
    )


def _definition(sheet: Sheet) -> str:
    columns = ", ".join(f'"{name}"' for name in sheet.columns)
    return (
        f"constexpr std::string_view k{sheet.name}[] = {{{columns}}};\n"
        f"Cfg2Profile_{sheet.name}::Cfg2Profile_{sheet.name}(const ClientDataProxy& dataProxy)\n"
        f'    : SheetAccessor(dataProxy, "{sheet.name}", k{sheet.name}) {{}}\n'
    )


def _in_namespace(pieces: list[str]) -> str:
    return "\n".join(["\nnamespace qf {\n", *pieces, "}  // namespace qf\n"])


def generate(sheets: list[Sheet]) -> dict[str, str]:
    """The text of each generated file, by its name."""
    return {
        "Accessors.h": f'#pragma once\n\n#include "{_FOLDER}/SheetAccessor.h"\n'
        + _in_namespace([_declaration(sheet) for sheet in sheets]),
        "Accessors.cpp": f'#include "{_FOLDER}/auto/Accessors.h"\n'
        + _in_namespace([_definition(sheet) for sheet in sheets]),
        "RegistryFields.inc": "".join(
            f"Cfg2Profile_{sheet.name} {field_name(sheet.name)}{{dataProxy}};\n" for sheet in sheets if sheet.registered
        ),
    }


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("schema", type=Path)
    parser.add_argument("output", type=Path, help="the folder that receives the files")
    arguments = parser.parse_args()
    try:
        sheets = read_schema(arguments.schema)
    except SourceError as error:
        sys.exit(str(error))
    for name, text in generate(list(sheets.values())).items():
        write_if_changed(arguments.output / name, _NOTICE + text)


if __name__ == "__main__":
    main()
