"""How technologies are grouped and priced, for the formulas that define them."""

from dataclasses import dataclass

from content.sheets.curves import NUMERALS, grown, lettered, level_id, numbered, tidy
from tools.export.sheets import RuleSet

LABS = {1: 14, 2: 15, 3: 16}
"""The building kind that researches each type. The other types belong to the alliance."""
LAB_LEVEL_OF_TIER = (1, 4, 8, 12, 16)
LEVEL_THAT_OPENS_THE_NEXT = 2
ALLIANCE_COST_FACTOR = 10


@dataclass(frozen=True)
class Tree:
    """One page of a lab. Which nodes a page has is fixed by its layout."""

    type: int
    group: int
    name: str


ECONOMY = Tree(1, 2, "Economy")
INDUSTRY = Tree(1, 3, "Industry")
LIGHT_HULLS = Tree(2, 1, "Warship Hulls")
BEAMS = Tree(2, 2, "Beam Weapons")
GUNS = Tree(2, 3, "Kinetic Weapons")
HEAVY_HULLS = Tree(2, 4, "Capital Ships")
ORDNANCE = Tree(2, 5, "Ordnance")
PROTECTION = Tree(3, 1, "Ship Systems")
BASE = Tree(3, 2, "Base Systems")
TACTICS = Tree(3, 3, "Fleet Tactics")
DOCTRINE = Tree(3, 4, "Fleet Doctrine")
ALLIANCE_SHIPS = Tree(4, 1, "Alliance Ships")
ALLIANCE_WAR = Tree(5, 1, "Alliance Warfare")


@dataclass(frozen=True)
class Technology:
    id: int
    name: str
    icon: str
    tree: Tree
    tier: int
    """1 to 5. It sets the price and the level of lab, or of alliance, that is needed."""
    after: int
    """The technology that comes before it, or 0."""
    effect: int
    step: int
    """What each level adds to the effect."""
    description: str
    """May hold {value} or {percent}."""
    levels: int = 5


def marked(name: str, mark: int) -> str:
    return f"{name} {NUMERALS[mark - 1]}"


def add_technology(rules: RuleSet, technology: Technology) -> None:
    tree = technology.tree
    lab = LABS.get(tree.type)
    rules.add(
        "Technology_Tech",
        id=technology.id,
        Tec_Name=technology.name,
        Tec_Icon=technology.icon,
        Tec_Type=tree.type,
        Tec_Little_Type=tree.group,
        Tec_Type_Name=tree.name,
        Tec_Building=level_id(lab, LAB_LEVEL_OF_TIER[technology.tier - 1]) if lab else technology.tier,
        Tec_Effect_Desc=_description(technology, 1),
        Level_Limit=technology.levels,
    )
    for level in range(1, technology.levels + 1):
        _add_level(rules, technology, level)


def _description(technology: Technology, level: int) -> str:
    value = technology.step * level
    return technology.description.format(value=f"{value:,}", percent=f"{value / 100:g}%")


def _requirements(technology: Technology, level: int) -> list[int]:
    if level > 1 or not technology.after:
        return []
    return [level_id(technology.after, LEVEL_THAT_OPENS_THE_NEXT if technology.tree.type in LABS else 1)]


def _add_level(rules: RuleSet, technology: Technology, level: int) -> None:
    in_city = technology.tree.type in LABS
    step = 3 * (technology.tier - 1) + level
    price = grown(200, 1.42, step) * (1 if in_city else ALLIANCE_COST_FACTOR)
    # Each tier from the third on asks for one more of the rare resources.
    rare = [tidy(price / divisor) for divisor in (50, 100, 200)[: max(0, technology.tier - 2)]]
    rules.add(
        "Technology_Tech_Level",
        id=level_id(technology.id, level),
        Tec_ID=technology.id,
        Tec_Lv=level,
        Tec_Name=technology.name,
        Tec_Effect_Desc=_description(technology, level),
        Effect_ID=technology.effect,
        Effect_Value=technology.step * level,
        Combat_Power=technology.tier * level,
        Need_Time=grown(10, 1.55, step),
        **numbered("Tec_Require{}", _requirements(technology, level)),
        **lettered("Need_Resource{}", (tidy(price * share) for share in (1, 0.6, 0.7, 0.4))),
        **lettered("Need_Tech_Resource{}" if in_city else "Need_League_Tech_Resource{}", rare),
    )
