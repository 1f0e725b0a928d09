import re
import tempfile
import unittest
from pathlib import Path

from tools.codegen.sheet_schema import read_schema
from tools.codegen.sheets import field_name, getter_name
from tools.export import sheets
from tools.export.step import Output, Text
from tools.source import ROOT, SourceError

Rows = dict[str, dict[str, str]]

SCHEMA = """
[Lang_client_lang]
id     text
value  words
[Shop_Shop]
id          number
Name        words
Icon        text    -> image/*.png
Cost{1..2}  number
"""


def export(root: Path) -> list[Output | Text]:
    return list(sheets.export(sorted(file for pattern in sheets.SOURCES for file in root.glob(pattern))))


class SheetExportTest(unittest.TestCase):
    def export(self, sources: dict[str, str]) -> list[Output | Text]:
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in {"sheets/schema.txt": SCHEMA, "text/a.tsv": "OK\tFine", **sources}.items():
            file = root / "content" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        return export(root)

    def test_merges_tables_and_formulas_and_moves_words_to_the_language_table(self) -> None:
        products = self.export({
            "sheets/a/Shop_Shop.tsv": "# Offers\nName\tid\nNo. #1\\nCrate\t10\n\nid\tCost2\tName\n9\t2.5\t$OK\n",
            "sheets/b/more.py": "def fill(rules):\n    rules.add('Shop_Shop', id=100, Icon='box', Cost1=3.0)",
        })  # fmt: skip
        files = {each.path: each for each in products if isinstance(each, Output)}
        self.assertEqual(
            files["config/Shop_Shop.txt"].content,
            b"id@Name@Icon@Cost1@Cost2#9@lang_client_1_OK_1@@0@2.5#10@Shop_Shop_10_2@@0@0#100@@box@3@0",
        )
        self.assertEqual(files["config/Shop_Shop.txt"].needs, ("image/box.png",))
        self.assertEqual(files["config/Lang_client_lang.txt"].content, b"id@value#OK@lang_client_1_OK_1")
        texts = {each.key: each.text for each in products if isinstance(each, Text)}
        self.assertEqual(texts, {"Shop_Shop_10_2": "No. #1\nCrate"})

    def test_reports_mistakes_with_file_and_line(self) -> None:
        for name, source, message in (
            ("Shop_Shop.tsv", "#\nid\tPrice\n", r'Shop_Shop.tsv:2: .*no column "Price"'),
            ("Shop_Shop.tsv", "id\tIcon\n1\ta@b", r"tsv:2: .*separator"),
            ("Shop_Shop.tsv", "id\tIcon\n1\ta#b", r"tsv:2: .*separator"),
            ("Shop_Shop.tsv", "id\tIcon\n1\ta\\nb", r"tsv:2: .*line break"),
            ("Shop_Shop.tsv", "id\n1\n2\n1", r"tsv:4: .*already defined at .*tsv:2"),
            ("Shop_Shop.tsv", "id\tName\n1\t$ABSENT", r'tsv:2: .*no text has the key "ABSENT"'),
            ("Shop_Shop.tsv", "id\tCost1\n1\tfree", r"tsv:2: .*takes a number"),
            ("Shop_Shop.tsv", "id\n1\t2", r"tsv:2: .*2 cells under 1"),
            ("Shop_Shop.tsv", "Cost1\n1", r'tsv:2: .*no "id"'),
            ("Shop_Shelf.tsv", "id\n1", r"tsv:1: .*no sheet"),
            ("offers.py", "def fill(rules):\n    rules.add('Shop_Shop', id=1, Price=2)", r"offers.py:2: .*no column"),
            ("schema.txt", "[A]\nid integer", r"schema.txt:2: "),
        ):
            with self.subTest(source), self.assertRaisesRegex(SourceError, message):
                self.export({f"sheets/{name}": source})

    def test_names_of_getters_and_fields(self) -> None:
        columns = ("Need_resourceA", "Building_initLv", "coeffic_5", "en_US", "id")
        getters = ["getNeedResourceA", "getBuildingInitLv", "getCoeffic5", "getEnUS", "getId"]
        self.assertEqual(list(map(getter_name, columns)), getters)
        self.assertEqual(field_name("VIP_vip_privilege"), "vIP_vip_privilege")


def parse(content: bytes) -> Rows:
    header, *rows = (line.split("@") for line in content.decode().split("#") if line)
    return {row[0]: dict(zip(header, row, strict=True)) for row in rows}


def named_keys(cell: str) -> list[str]:
    """The keys in a cell, which may be a list whose entries carry a count."""
    keys = (re.split("[=_]", entry)[0] for entry in cell.split("|"))
    return [key for key in keys if key not in ("", "0", "-1")]


class SampleRuleSetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls) -> None:
        cls.schema = read_schema(ROOT / "content/sheets/schema.txt")
        cls.sheets = {Path(each.path).stem: parse(each.content) for each in export(ROOT) if isinstance(each, Output)}

    def references(self) -> list[tuple[str, str, tuple[str, ...]]]:
        """Where a key stands, the key, and the sheets of which one must have it."""
        found = [
            (f"{name} {id} {column.name}", key, column.sheets)
            for name, rows in self.sheets.items()
            for column in self.schema[name].columns.values()
            if column.sheets
            for id, row in rows.items()
            for key in named_keys(row[column.name])
        ]
        return found + self.conditional_references()

    def conditional_references(self) -> list[tuple[str, str, tuple[str, ...]]]:
        """Those whose sheet depends on another cell of the row."""
        found = []
        for name, selector, column, targets in (
            ("Item_Item_Use", "Effect_ID1", "Effect_Value1A", {"101": "Item_chest_fixed", "104": "Hero_Hero"}),
            ("Technology_Tech", "Tec_Type", "Tec_Building", dict.fromkeys("123", "Building_Building_LvUp")),
            ("Technology_Tech", "Tec_Type", "Tec_Building", dict.fromkeys("45", "League_league_member")),
            ("Technology_Tech_Level", "Effect_ID", "Effect_Value", {"207": "Ship_Parts_Ship_Templet"}),
            *(
                (
                    f"Quest_{kind}_quest",
                    "rewards_type",
                    "rewards_id",
                    {"13": "Item_Item_Use", "17": "Ship_Parts_Ship_Templet"},
                )
                for kind in ("daily", "main", "time")
            ),
        ):
            for id, row in self.sheets[name].items():
                for kind, key in zip(row[selector].split("|"), row[column].split("|"), strict=True):
                    if kind in targets:
                        found.append((f"{name} {id} {column}", key, (targets[kind],)))
        return found

    def test_no_reference_is_broken(self) -> None:
        broken = [
            f"{place}: {key}"
            for place, key, targets in self.references()
            if not any(key in self.sheets[target] for target in targets)
        ]
        self.assertEqual(broken, [])

    def test_has_the_rows_that_the_client_asks_for_by_number(self) -> None:
        for name, ids in {
            "Coeffic_Coeffic": [2, 3, 5, 6, 7],
            "Player_initial_role": [1],
            "VIP_vip_privilege": range(1, 11),
            "Queue_queue": range(1001, 1012),
            "Building_Building": range(1, 18),
            "Building_Location_Building_Location": set(range(1, 41)) - {2, 3, 18},
            "Effect_Effect": [*range(1, 9), 16, 17, 18, *range(21, 26), *range(27, 33), 207],
            "Technology_Tech": [*range(1, 24), *range(701, 733)],
            "Item_Item_Use": [*range(300001, 300005), 300008, 300009, 300012, *range(400001, 400013),
                              *range(401093, 401099), *range(402116, 402122)],
            "TimeGift_TimeGift": range(1101, 1111),
            "Gift_Gift": [1116],
            "Recharge_recharge": [10000006],
            "Recharge_recharge_num": [30000001],
            "World_galaxy": range(1, 3001),
        }.items():  # fmt: skip
            self.assertEqual([id for id in ids if str(id) not in self.sheets[name]], [], name)
        territories = [row["belongGroup"] for row in self.sheets["World_galaxy"].values() if row["galaxyType"] == "4"]
        self.assertEqual(sorted(map(int, territories)), list(range(1, 11)))

    def test_every_level_of_every_building_and_technology_can_be_reached(self) -> None:
        for name, prefix in (("Building_Building_LvUp", "Building_Require"), ("Technology_Tech_Level", "Tec_Require")):
            waiting = {
                int(id): {int(row[f"{prefix}{slot}"]) for slot in range(1, 5)} | {int(id) - 1}
                for id, row in self.sheets[name].items()
            }
            while ready := [id for id, needs in waiting.items() if needs.isdisjoint(waiting)]:
                for id in ready:
                    del waiting[id]
            self.assertEqual(list(waiting), [], name)

    def test_every_design_fits_its_hull(self) -> None:
        parts = self.sheets["Ship_Parts_Ship_Parts"]
        for id, template in self.sheets["Ship_Parts_Ship_Templet"].items():
            (hull, _), *fittings = (
                (parts[part], int(count)) for part, count in re.findall(r"(\d+)=(\d+)", template["Parts"])
            )
            with self.subTest(id):
                self.assertEqual(hull["Parts_Branch"], "10")
                for kind, capacity in (("2", "Weapon_Set"), ("3", "Defense_Set")):
                    load = sum(
                        int(part["Load_Use"]) * count for part, count in fittings if part["Ship_Parts_Type"] == kind
                    )
                    self.assertLessEqual(load, int(hull[capacity]))
                for part, _ in fittings:
                    self.assertIn(hull["Ship_CanUse"], part["Ship_CanUse"].split("|"))
