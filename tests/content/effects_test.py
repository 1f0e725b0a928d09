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
    "VIP levels": ("VIP_vip_privilege", re.compile(r"vip_effect_id\d+")),
    "buffs": ("Buff_buff", re.compile(r"id")),
}
# Effects that the content names and that no rule reads yet, each with what it promises: the list only shrinks.
NOT_YET_READ = {
    9: "flagship berths, read as the first effect of the flagship dock's level",
    10: "resources hidden from raiders, which the raids take by the command centre's level instead",
    11: "designs on file",
    12: "alliance helps for each job",
    13: "the radar's level, which the radar reads as its building's level",
    19: "repair berths",
    20: "fuel in one order, read as the first effect of the refinery's level",
    52: "scout jamming",
    53: "decoy signals",
    104: "an item that grants a flagship",
    105: "the new identity, which the profile uses by its item",
    106: "the jump gate, which the map uses by its item",
}


def rules() -> RuleSet:
    """The sample content's rows, as the export reads them."""
    ruled = RuleSet(read_schema(SHEETS / "schema.txt"))
    for file in sorted(SHEETS.rglob("*")):
        if file.suffix == ".tsv":
            _read_tables(file, ruled)
        elif file.suffix == ".py" and (fill := runpy.run_path(str(file)).get("fill")):
            fill(ruled)
    return ruled


def named_effects(ruled: RuleSet) -> dict[int, set[str]]:
    """Each effect number that the content names, with what names it."""
    named: dict[int, set[str]] = {}
    for source, (sheet, columns) in NAMING.items():
        for row in ruled.rows[sheet].values():
            for column, cell in row.cells.items():
                if columns.fullmatch(column) and re.fullmatch(r"\d+", cell) and int(cell) > 0:
                    named.setdefault(int(cell), set()).add(source)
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
        named = named_effects(ruled)
        self.assertIn(26, named, "the content was not read")
        read = readers(code())
        unread = {effect: sorted(sources) for effect, sources in named.items()
                  if effect not in read and effect not in parts_bonuses(ruled) and effect not in NOT_YET_READ}
        self.assertEqual(unread, {})
        self.assertEqual(sorted(effect for effect in NOT_YET_READ if effect in read or effect not in named), [],
                         "read now, or named no more: take them off the list")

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
