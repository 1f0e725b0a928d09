"""The raiders of the galaxy map and what they drop. A group's id is level x 10 + difficulty; bosses are 901 on."""

from content.sheets.curves import numbered, slots, tidy
from content.sheets.ships.catalogue import raider_template
from tools.export.sheets import RuleSet

# Each band holds two levels: name, picture and the ships of each class at its weakest.
BANDS = (
    ("Scrap Raiders", "scrappers", (6,)),
    ("Void Corsairs", "corsairs", (8, 3)),
    ("Rogue Drones", "drones", (10, 5)),
    ("Ember Cult", "cult", (10, 5, 1)),
    ("Iron Marauders", "marauders", (12, 6, 2, 1)),
)
LEVELS_PER_BAND = 2
DIFFICULTIES = (1, 1.6, 2.5)
BOSSES = (("The Red Maw", "maw", 5), ("Hive Mother", "hive", 10))
FIRST_BOSS = 901
BOSS_STRENGTH = 8
RAIDER_FLAGSHIP = 9011
HARDEST = len(DIFFICULTIES)


def add_group(
    rules: RuleSet, id: int, level: int, rank: int, strength: float, name: str = "", picture: str = ""
) -> None:
    """A group of the level's band, with a drop of the same id. The hardest rank has a flagship."""
    band = (level - 1) // LEVELS_PER_BAND
    band_name, band_picture, ships = BANDS[band]
    stacks = {
        raider_template(ship_class, band + 1): max(1, tidy(count * level * strength))
        for ship_class, count in enumerate(ships, 1)
    }
    rules.add(
        "Monster_Monster_Group",
        id=id,
        Monster_Name=name or band_name,
        Monster_Icon=f"monster_{picture or band_picture}.png",
        Group_Lv=level,
        Group_Rank=rank,
        Monster_Hero_ID=RAIDER_FLAGSHIP if rank >= HARDEST else 0,
        Monster_Drop=id,
        Monster_EXP=tidy(40 * level * strength),
        **slots("Monster_ID{}", "Monster_Num{}", stacks),
    )
    add_drop(rules, id, level, rank)


def add_drop(rules: RuleSet, id: int, level: int, rank: int) -> None:
    """Resources, a material, a battle log and a map piece, each less likely than the one before."""
    size = int(level > 5)
    loot = {
        403011 + 10 * (level % 4) + size: rank,
        401201 + 10 * (level % 3) + size: rank + 1,
        400001 + size: rank,
        405011 + 100 * (rank % 2) + 10 * size + level % 4: 1,
    }
    chances = numbered("Item_Drop{}", (10000, 7000, 5000, 2500))
    rules.add("Drop_Drop", id=id, **slots("Item_ID{}", "Item_Num{}", loot), **chances)


def fill(rules: RuleSet) -> None:
    for level in range(1, len(BANDS) * LEVELS_PER_BAND + 1):
        for rank, strength in enumerate(DIFFICULTIES, 1):
            add_group(rules, level * 10 + rank, level, rank, strength)
    for id, (name, picture, level) in enumerate(BOSSES, FIRST_BOSS):
        add_group(rules, id, level, HARDEST + 1, BOSS_STRENGTH, name, picture)
