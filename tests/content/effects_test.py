"""Holds every effect that the sample content gives to a research, an alliance technology, a building, an item, a VIP
level or a buff to a rule that reads it, on the side that makes its result.

A card that names an effect that no code reads promises what nothing computes: the player pays for it and nothing
changes. An effect is read where code names it: by its enumerator (`Effect::type26`, `ItemEffect::OpenChest`), or by a
constant that names that enumerator (`kRepairSpeed`) and that code uses in turn. The bonuses that the server makes
(script/rules/tech/Bonuses.h: a battle's, a gathering's, a fleet's cargo, salvage) count only where the stand-in
servers read them, and a part's research counts as the part's bonus, which the ship screens add by the effect's row.
"""

import re
import runpy
import unittest
from pathlib import Path

from tools.codegen.sheet_schema import read_schema
from tools.export.sheets import RuleSet, _read_tables

REPOSITORY = Path(__file__).resolve().parents[2]
SHEETS = REPOSITORY / "content/sheets"
SERVER_BONUSES = "script/rules/tech/Bonuses.h"
STAND_IN_SERVERS = re.compile(r"tools/sandbox/")
# What each source names its effects by: the sheet, and the columns that hold an effect's number.
NAMING = {
    "research and alliance technologies": ("Technology_Tech_Level", re.compile(r"Effect_ID")),
    "buildings": ("Building_Building_LvUp", re.compile(r"Building_Effect_ID\d")),
    "items": ("Item_Item_Use", re.compile(r"Effect_ID\d")),
    "buffs": ("Buff_buff", re.compile(r"id")),
}
# Effects that the content names and that no rule reads yet, each with what it promises: the list only shrinks.
NOT_YET_READ: dict[int, str] = {}
# The VIP levels name their effects by the table of privileges, line by line; the lines outside it give a
# figure of their own, which the code reads by the line's getter.
VIP_PRIVILEGES = "script/rules/vip/Privileges.h"


def rules() -> RuleSet:
    """The sample content's rows, as the export reads them."""
    ruled = RuleSet(read_schema(SHEETS / "schema.txt"))
    for file in sorted(SHEETS.rglob("*")):
        if file.suffix == ".tsv":
            _read_tables(file, ruled)
        elif file.suffix == ".py" and (fill := runpy.run_path(str(file)).get("fill")):
            fill(ruled)
    return ruled


def vip_lines(ruled: RuleSet) -> set[int]:
    """The VIP privilege lines that give something at some level."""
    lines = set()
    for row in ruled.rows["VIP_vip_privilege"].values():
        for column, cell in row.cells.items():
            if (line := re.fullmatch(r"vip_effect_value(\d+)", column)) and re.fullmatch(r"\d+", cell) and int(cell):
                lines.add(int(line[1]))
    return lines


def vip_privileges(sources: dict[str, str]) -> dict[int, int]:
    """The effect that each VIP line of the table adds to, by its line."""
    effects = enumerators(sources, "Effect")
    constants = {name: effects[enumerator] for text in sources.values()
                 for name, enumerator in re.findall(r"constexpr\s+Effect\s+(k\w+)\s*=\s*Effect::(\w+)\s*;", text)}
    table = sources.get(VIP_PRIVILEGES, "")
    return {int(line): constants[name] for line, name in re.findall(r"VipPrivilege\{(\d+),\s*(k\w+)\}", table)}


def named_effects(ruled: RuleSet, sources: dict[str, str]) -> dict[int, set[str]]:
    """Each effect number that the content names, with what names it."""
    named: dict[int, set[str]] = {}
    for source, (sheet, columns) in NAMING.items():
        for row in ruled.rows[sheet].values():
            for column, cell in row.cells.items():
                if columns.fullmatch(column) and re.fullmatch(r"\d+", cell) and int(cell) > 0:
                    named.setdefault(int(cell), set()).add(source)
    privileges = vip_privileges(sources)
    for line in vip_lines(ruled) & privileges.keys():
        named.setdefault(privileges[line], set()).add("VIP levels")
    return named


def code() -> dict[str, str]:
    """The client's and the stand-in servers' sources, comments and texts aside, by path."""
    noise = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.DOTALL)
    sources = {}
    for folder in ("script", "tools/sandbox"):
        for file in (REPOSITORY / folder).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                sources[file.relative_to(REPOSITORY).as_posix()] = noise.sub(" ", file.read_text())
    return sources


def enumerators(sources: dict[str, str], enum: str) -> dict[str, int]:
    """The numbers of an enum's enumerators, those that follow on from one before them included."""
    numbers: dict[str, int] = {}
    for text in sources.values():
        for body in re.findall(rf"\benum\s+class\s+{enum}\s*(?::\s*\w+\s*)?\{{([^}}]*)\}}", text):
            last = 0
            for entry in filter(None, (entry.strip() for entry in body.split(","))):
                name, _, value = (part.strip() for part in entry.partition("="))
                last = int(value) if re.fullmatch(r"\d+", value) else numbers.get(value, last + 1)
                numbers[name] = last
    return numbers


def readers(sources: dict[str, str]) -> dict[int, set[str]]:
    """Each effect number with the files that read it, by an enumerator or a constant that names one."""
    effects = enumerators(sources, "Effect")
    items = enumerators(sources, "ItemEffect")
    read: dict[int, set[str]] = {}
    constants: dict[str, tuple[int, str]] = {}
    for path, text in sources.items():
        for name, enumerator in re.findall(r"constexpr\s+Effect\s+(k\w+)\s*=\s*Effect::(\w+)\s*;", text):
            constants[name] = (effects[enumerator], path)
    for path, text in sources.items():
        if path == "script/base/enum/Enum_Build.h":
            continue
        # A constant's own definition names its effect but reads nothing.
        uses = re.sub(r"constexpr\s+Effect\s+k\w+\s*=\s*Effect::\w+\s*;", " ", text)
        for enumerator in re.findall(r"\bEffect::(\w+)", uses):
            if enumerator in effects:
                read.setdefault(effects[enumerator], set()).add(path)
        for enumerator in re.findall(r"\bItemEffect::(\w+)", text):
            if enumerator in items:
                read.setdefault(items[enumerator], set()).add(path)
        for name in set(re.findall(r"\bk[A-Z]\w*", text)) & constants.keys():
            number, where = constants[name]
            defined_here = where == path and len(re.findall(rf"\b{name}\b", text)) == 1
            server_made = where == SERVER_BONUSES and not STAND_IN_SERVERS.match(path)
            if not defined_here and not server_made:
                read.setdefault(number, set()).add(path)
    return read


def parts_bonuses(ruled: RuleSet) -> set[int]:
    """The effects that a research gives a ship part, by their row's part."""
    return {int(key) for key, row in ruled.rows["Effect_Effect"].items()
            if row.cells.get("Ship_Parts_ID", "0") not in ("", "0")}


class EffectsTest(unittest.TestCase):
    def test_every_effect_that_the_content_names_is_read_where_its_result_is_made(self) -> None:
        ruled = rules()
        sources = code()
        named = named_effects(ruled, sources)
        self.assertIn(26, named, "the content was not read")
        self.assertIn("VIP levels", named[36], "the VIP table was not read")
        read = readers(sources)
        unread = {effect: sorted(sources) for effect, sources in named.items()
                  if effect not in read and effect not in parts_bonuses(ruled) and effect not in NOT_YET_READ}
        self.assertEqual(unread, {})
        self.assertEqual(sorted(effect for effect in NOT_YET_READ if effect in read or effect not in named), [],
                         "read now, or named no more: take them off the list")

    def test_every_vip_line_that_gives_something_adds_to_an_effect_or_is_read_by_its_own_getter(self) -> None:
        sources = code()
        table = vip_privileges(sources)
        by_getter = {int(line) for text in sources.values() for line in re.findall(r"\bgetVipEffectValue(\d+)\b", text)}
        self.assertEqual(sorted(vip_lines(rules()) - table.keys() - by_getter), [])
        self.assertEqual(sorted(table.keys() & by_getter), [], "a line is both an effect and a figure of its own")

    def test_a_bonus_of_the_server_counts_only_where_the_stand_in_servers_read_it(self) -> None:
        sources = {
            SERVER_BONUSES: "inline constexpr Effect kFleetCargo = Effect::type36;",
            "script/base/enum/Enum_Build.h": "enum class Effect { type36 = 36, type37 };",
            "script/quillfen/army/model/Fleet.cpp": "raisedBy(room, bonus(kFleetCargo));",
            "script/rules/tech/Other.h": "inline constexpr Effect kFleetAttack = Effect::type37;",
            "script/quillfen/army/model/Attack.cpp": "attack(kFleetAttack);",
        }
        self.assertEqual(readers(sources), {37: {"script/quillfen/army/model/Attack.cpp"}})
        sources["tools/sandbox/handlers/Army.cpp"] = "raisedBy(room, effectValue(player, kFleetCargo));"
        self.assertIn("tools/sandbox/handlers/Army.cpp", readers(sources)[36])


if __name__ == "__main__":
    unittest.main()
