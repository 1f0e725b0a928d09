"""Flagships, with a template for each star, and the items and technologies that grant them."""

from dataclasses import dataclass

from content.sheets.curves import level_id, tidy
from content.sheets.flagships.equipment import equipment_id
from content.sheets.research import trees
from content.sheets.research.trees import Technology, add_technology
from tools.export.sheets import RuleSet

LEVELS_PER_STAR = 10
MOST_STARS = 5
SKILL_SLOTS = 4
LINE, ELITE, LEGEND, ALLIANCE, TRAINING = range(1, 6)
CARD_COLOURS = {LINE: "blue", ELITE: "violet", LEGEND: "gold", ALLIANCE: "gold", TRAINING: "green"}
GRANTS_FLAGSHIP = 104
ALLIANCE_ROOT = 701


@dataclass(frozen=True)
class Flagship:
    id: int
    """The template of star s is this + s."""
    name: str
    picture: str
    type: int
    hp: int
    tonnage: int
    speed: int
    skill: int
    equipment: tuple[int, ...]
    """Branches."""
    item: int = 0
    technology: int = 0
    stars: int = MOST_STARS


FLAGSHIPS = (
    Flagship(1010, "Kestrel", "kestrel", LINE, 2000, 120, 150, 1, (1, 2, 5, 6), item=401093),
    Flagship(1020, "Ironwood", "ironwood", LINE, 2800, 140, 110, 4, (2, 5, 7, 9), item=401094),
    Flagship(1030, "Nightjar", "nightjar", ELITE, 3000, 170, 160, 3, (1, 3, 5, 6, 7, 8), item=401095),
    Flagship(1040, "Halcyon", "halcyon", ELITE, 3600, 190, 120, 5, (1, 4, 6, 7, 8, 9), item=401096),
    Flagship(1050, "Sovereign", "sovereign", LEGEND, 5200, 240, 120, 2, (1, 2, 3, 4, 5, 6, 7, 8), item=401097),
    Flagship(1060, "Daybreak", "daybreak", LEGEND, 4600, 260, 140, 6, (1, 2, 3, 4, 5, 6, 8, 9), item=401098),
    Flagship(4010, "Concord", "concord", ALLIANCE, 4000, 300, 120, 4, (1, 2, 5, 6), technology=722, stars=1),
    Flagship(4020, "Covenant", "covenant", ALLIANCE, 6000, 450, 120, 5, (1, 3, 5, 6, 7, 8), technology=723, stars=1),
    Flagship(4030, "Unity", "unity", ALLIANCE, 9000, 650, 120, 6, (1, 2, 3, 4, 5, 6, 7, 8), technology=724, stars=1),
    Flagship(5010, "Training Drone", "drone", TRAINING, 400, 20, 100, 0, (5,), stars=1),
    Flagship(9010, "Red Maw", "maw", LINE, 2400, 200, 100, 2, (2, 3, 5, 6), stars=1),
)


def add_template(rules: RuleSet, flagship: Flagship, star: int) -> None:
    rules.add(
        "Hero_Hero",
        id=flagship.id + star,
        Hero_Name=flagship.name,
        # The battle picture is named by what comes before the "_".
        Hero_Icon=f"{flagship.picture}_flagship",
        Hero_Picture=CARD_COLOURS[flagship.type],
        Hero_Base=CARD_COLOURS[flagship.type],
        Hero_Type=flagship.type,
        Hero_Rank=star,
        Level_Star=star * LEVELS_PER_STAR,
        After_Starup=flagship.id + star + 1 if star < flagship.stars else 0,
        Hero_Hp=flagship.hp,
        Hero_Hp_Up=flagship.hp // 10,
        Hero_Cost_Limit=flagship.tonnage,
        Hero_Cost_Up=flagship.tonnage // 5,
        Speed=flagship.speed,
        Hero_Energy=100 + 10 * (star - 1),
        Hero_Skill_num=min(star, SKILL_SLOTS),
        Begin_Skill=flagship.skill,
        Hero_Equip=[equipment_id(branch) for branch in flagship.equipment],
        Card_Exp=1000 if flagship.type == TRAINING else 300 * star,
        Combat_Power=tidy((flagship.hp / 10 + flagship.tonnage / 2 + flagship.speed / 5) * (0.85 + 0.15 * star)),
        Tech_Homologous=level_id(flagship.technology, 1) if flagship.technology else 0,
    )


def add_commission(rules: RuleSet, flagship: Flagship) -> None:
    rules.add(
        "Item_Item_Use",
        id=flagship.item,
        Item_Name=f"{flagship.name} Commission",
        Item_Desc=f"The flagship {flagship.name} joins your command, if a berth is free.",
        Item_Icon=f"commission_{flagship.picture}",
        Item_Type=4,
        Item_Branch=4,
        Item_Quality=flagship.type + 2,
        Can_Use=1,
        Bag_Use=1,
        Effect_ID1=GRANTS_FLAGSHIP,
        Effect_Value1A=flagship.id + 1,
    )


def fill(rules: RuleSet) -> None:
    for level in range(1, MOST_STARS * LEVELS_PER_STAR + 1):
        rules.add("Hero_Hero_Exp", id=level, Hero_Exp=tidy(100 * level**1.5))
    for flagship in FLAGSHIPS:
        for star in range(1, flagship.stars + 1):
            add_template(rules, flagship, star)
        if flagship.item:
            add_commission(rules, flagship)
    after = ALLIANCE_ROOT
    for tier, flagship in enumerate((each for each in FLAGSHIPS if each.technology), 1):
        description = f"Lets the alliance commission the flagship {flagship.name}."
        add_technology(
            rules,
            Technology(
                flagship.technology, flagship.name, "rank", trees.ALLIANCE_SHIPS, tier, after, 0, 0, description, 1
            ),
        )
        after = flagship.technology
