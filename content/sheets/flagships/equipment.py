"""Flagship equipment in ten classes of ten levels, and the materials that raise it."""

from dataclasses import dataclass

from content.sheets.curves import NUMERALS, grown, numbered, slots, tidy
from content.sheets.ships.catalogue import STAT_COLUMNS
from tools.export.sheets import RuleSet

LAST_CLASS = 10
LAST_LEVEL = 10
CLASS_GROWTH = 1.3
GAIN_PER_LEVEL = 0.03

GRADES = ("Plain", "Refined", "Superior", "Perfect")
MERGED_PER_GRADE = 3
FLAGSHIP_ITEM, MATERIAL = 4, 3


@dataclass(frozen=True)
class Material:
    first_id: int
    name: str
    picture: str
    use: str

    def item(self, grade: int) -> int:
        return self.first_id + grade - 1


LENS = Material(401201, "Lens", "lens", "weapons")
ALLOY = Material(401211, "Alloy", "alloy", "armor and holds")
CIRCUIT = Material(401221, "Circuit", "circuit", "wings and screens")
MATERIALS = (LENS, ALLOY, CIRCUIT)

# By branch: name, picture, value in class 1 and material.
PIECES = {
    1: ("Spinal Lance", "lance", 60, LENS),
    2: ("Siege Railgun", "railgun", 60, LENS),
    3: ("Salvo Launcher", "missile", 60, LENS),
    4: ("Honor Wing", "fighter", 60, CIRCUIT),
    5: ("Citadel Armor", "armor", 40, ALLOY),
    6: ("Aegis Field", "deflector", 40, CIRCUIT),
    7: ("Flak Screen", "flak", 40, ALLOY),
    8: ("Point Defense", "interceptor", 40, CIRCUIT),
    9: ("Deep Hold", "cargo", 600, ALLOY),
}
AIR_BRANCH = 4


def equipment_id(branch: int, grade: int = 1) -> int:
    """The last digit is the class, with 0 for the tenth."""
    return 500000 + branch * 10 + grade % LAST_CLASS


def level_key(branch: int, grade: int, level: int) -> int:
    return equipment_id(branch, grade) * 100 + level


def next_level_key(branch: int, grade: int, level: int) -> int:
    if level < LAST_LEVEL:
        return level_key(branch, grade, level + 1)
    return level_key(branch, grade + 1, 1) if grade < LAST_CLASS else 0


def materials_for(material: Material, grade: int, level: int) -> list[str]:
    """A level takes the piece's own material; a new class takes all three."""
    quality = (grade + 2) // 3
    if level < LAST_LEVEL:
        return [f"{material.item(quality)}_{(level + 1) // 2}"]
    return [f"{each.item(quality)}_5" for each in MATERIALS] if grade < LAST_CLASS else []


def add_class(rules: RuleSet, branch: int, grade: int) -> None:
    name, picture, first_value, material = PIECES[branch]
    id, quality = equipment_id(branch, grade), (grade + 1) // 2
    stats = {
        STAT_COLUMNS[branch]: grown(first_value, CLASS_GROWTH, grade),
        "Combat_Power": grown(40, CLASS_GROWTH, grade),
    }
    rules.add(
        "Item_Item_Equip",
        id=id,
        Item_Name=f"{name} {NUMERALS[grade - 1]}",
        Item_Desc=f"Flagship equipment of class {grade}.",
        Item_Icon=f"{picture}_{quality}",
        Item_Type=FLAGSHIP_ITEM,
        Item_Branch=branch,
        Item_Quality=quality,
        Target=0,
        **stats,
    )
    for level in range(1, LAST_LEVEL + 1):
        row = {"id": level_key(branch, grade, level), "Weapon_ID": id, "Weapon_Lv": level}
        gains = {column: tidy(value * GAIN_PER_LEVEL * (level - 1)) for column, value in stats.items()}
        rules.add("Weapon_lv_Weapon_Lv_Value", **row, **gains)
        needs = numbered("Item_ID{}", ["0"] * 5) | numbered("Item_ID{}", materials_for(material, grade, level))
        rules.add("Weapon_lv_Weapon_Lv_Cost", **row, **needs, lvup_ItemID=next_level_key(branch, grade, level))


def add_material(rules: RuleSet, material: Material, grade: int) -> None:
    merges = f" Three merge into one {GRADES[grade]} {material.name}." if grade < len(GRADES) else ""
    rules.add(
        "Item_Item_Use",
        id=material.item(grade),
        Item_Name=f"{GRADES[grade - 1]} {material.name}",
        Item_Desc=f"Upgrades flagship {material.use}.{merges}",
        Item_Icon=f"{material.picture}_{grade}",
        Item_Type=FLAGSHIP_ITEM,
        Item_Branch=MATERIAL,
        Item_Quality=grade,
        Can_Use=1,
        Bag_Use=int(grade < len(GRADES)),
    )
    if grade > 1:
        recipe = slots(
            "item_equiplow_id{}", "item_equiplow_num{}", {material.item(grade - 1): MERGED_PER_GRADE}, first=0
        )
        rules.add("Weapon_lv_item_equip_up", id=material.item(grade), **recipe)


def fill(rules: RuleSet) -> None:
    for branch in PIECES:
        for grade in range(1, LAST_CLASS + 1):
            add_class(rules, branch, grade)
    for material in MATERIALS:
        for grade in range(1, len(GRADES) + 1):
            add_material(rules, material, grade)
