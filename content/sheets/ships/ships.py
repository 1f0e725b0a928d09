"""Ship parts, the technologies and effects that go with them, and the fixed designs."""

from content.sheets.curves import grown, lettered, level_id, tidy
from content.sheets.research import trees
from content.sheets.research.trees import Technology, add_technology, marked
from content.sheets.ships import catalogue as parts
from content.sheets.ships.catalogue import AIR_BRANCH, MARKS, Fitting, Hull, Line, value_column
from tools.export.sheets import RuleSet

STAT_GROWTH = 1.35
COST_GROWTH = 1.5
HULL, WEAPON, DEFENSE = 1, 2, 3
HULL_BRANCH = 10
LAST_WEAPON_BRANCH = 4
GAIN_PER_LEVEL = 0.05

EFFECT_ID_BASE = 2000
RAISED_STATS = {
    "Damage": (1, "damage"),
    "Shield": (2, "shield"),
    "Armor": (3, "armor"),
    "Air_Defense": (4, "air defense"),
    "Anti_Missile": (5, "missile defense"),
    "Air_Action": (6, "air attack"),
    "Hp": (7, "hull strength"),
    "Store": (8, "cargo"),
}

ALLIANCE_CLASS_OFFSET = 5
ALLIANCE_ROOT = 701
UNLOCKS_ALLIANCE_SHIP = 207

Loadout = dict[Fitting, int]
STANDARD: dict[Hull, tuple[str, Loadout]] = {
    parts.CORVETTE: ("Dart", {parts.LASER: 4, parts.ARMOR: 2}),
    parts.FRIGATE: ("Warden", {parts.CANNON: 8, parts.ARMOR: 2, parts.SHIELD: 2}),
    parts.BATTLESHIP: ("Anvil", {parts.RAILGUN: 3, parts.LANCE: 3, parts.ARMOR: 6, parts.SHIELD: 6}),
    parts.CARRIER: ("Aviary", {parts.FIGHTER: 4, parts.BOMBER: 2, parts.FLAK: 6, parts.INTERCEPTOR: 6}),
}
SPECIALISTS: tuple[tuple[Hull, str, Loadout], ...] = (
    (parts.CORVETTE, "Mule", {parts.CANNON: 2, parts.CARGO: 2}),
    (parts.FRIGATE, "Harpoon", {parts.MISSILE: 4, parts.INTERCEPTOR: 2, parts.FLAK: 2}),
    (parts.BATTLESHIP, "Breaker", {parts.TORPEDO: 6, parts.ARMOR: 8, parts.FLAK: 4}),
    (parts.CARRIER, "Tempest", {parts.BOMBER: 4, parts.SHIELD: 12}),
)
PLATFORMS: tuple[tuple[str, Loadout], ...] = (
    ("Laser Sentry", {parts.LASER: 8, parts.ARMOR: 4}),
    ("Gun Bastion", {parts.CANNON: 8, parts.SHIELD: 4}),
    ("Missile Keep", {parts.MISSILE: 4, parts.FLAK: 4}),
    ("Rail Citadel", {parts.RAILGUN: 2, parts.INTERCEPTOR: 4}),
    ("Lance Fortress", {parts.LANCE: 2, parts.SHIELD: 4}),
)


def add_research(rules: RuleSet, line: Line, mark: int, column: str, value: int) -> None:
    id, name = line.technology_of(mark), marked(line.name, mark)
    stat, stat_name = RAISED_STATS[column]
    effect = EFFECT_ID_BASE + id
    rules.add(
        "Effect_Effect",
        id=effect,
        Ship_Parts_ID=line.part(mark),
        Effect_Value_Type=stat,
        Effect_Desc=f"{name} {stat_name}",
    )
    description = f"Unlocks the {name} and raises its {stat_name} by {{value}}."
    gain = max(1, round(value * GAIN_PER_LEVEL))
    after = id - 1 if mark > 1 else 0
    add_technology(rules, Technology(id, name, line.picture, line.tree, mark, after, effect, gain, description))


def costs(size: float, mark: int, shares: tuple[int, ...]) -> dict[str, int]:
    return {
        "Combat_Power": grown(size * 4, STAT_GROWTH, mark),
        "Time_Use": max(1, grown(size / 2, STAT_GROWTH, mark)),
        **lettered("Resource{}_Use", (grown(size * share, COST_GROWTH, mark) for share in shares)),
    }


def add_hull(
    rules: RuleSet, hull: Hull, mark: int, *, id: int, name: str, picture: str, ship_class: int, technology: int
) -> None:
    rules.add(
        "Ship_Parts_Ship_Parts",
        id=id,
        Ship_Parts_Name=name,
        Ship_Parts_Desc=hull.description,
        Ship_Parts_Type=HULL,
        Parts_Branch=HULL_BRANCH,
        Parts_Rank=mark,
        Parts_Icon=picture,
        Parts_Icon2=picture,
        Ship_Branch=ship_class,
        Ship_Type=ship_class,
        Ship_CanUse=hull.ship_class,
        Tec_Need=level_id(technology, 1) if technology else 0,
        Tech_Homologous=technology,
        Hp=grown(hull.hp, STAT_GROWTH, mark),
        Speed=hull.speed and hull.speed + 5 * (mark - 1),
        Store=hull.speed and tidy(hull.tonnage * 25 * mark),
        Tonnage=hull.tonnage,
        Weapon_Set=hull.weapon_load + hull.weapon_load // 4 * (mark - 1),
        Defense_Set=hull.defense_load + hull.defense_load // 2 * ((mark - 1) // 2),
        **costs(hull.tonnage, mark, (6, 12, 3, 2)),
    )


def add_fitting(rules: RuleSet, fitting: Fitting, mark: int) -> None:
    column, value = value_column(fitting), grown(fitting.value, STAT_GROWTH, mark)
    rules.add(
        "Ship_Parts_Ship_Parts",
        id=fitting.part(mark),
        Ship_Parts_Name=marked(fitting.name, mark),
        Ship_Parts_Desc=fitting.description,
        Ship_Parts_Type=WEAPON if fitting.branch <= LAST_WEAPON_BRANCH else DEFENSE,
        Parts_Branch=fitting.branch,
        Parts_Rank=mark,
        Parts_Icon=f"{fitting.picture}_{mark}",
        Ship_CanUse=list(fitting.fits),
        Tec_Need=level_id(fitting.technology_of(mark), 1),
        Tech_Homologous=fitting.technology_of(mark),
        Load_Use=fitting.load,
        Target=fitting.target,
        Period=fitting.period,
        Carrier_Num=fitting.load if fitting.branch == AIR_BRANCH else 0,
        **{column: value},
        **costs(fitting.load, mark, (5, 2, 3, 1)),
    )
    add_research(rules, fitting, mark, column, value)


def add_template(
    rules: RuleSet, id: int, name: str, ship_class: int, hull: int, loadout: Loadout, mark: int, needs: int = 0
) -> None:
    """The hull comes first, since screens show a template by the picture of its first part."""
    entries = [f"{hull}=1", *(f"{fitting.part(mark)}={count}" for fitting, count in loadout.items())]
    rules.add(
        "Ship_Parts_Ship_Templet", id=id, Template_Name=name, Ship_Type=ship_class, Parts=entries, Tech_Homologous=needs
    )


def add_player_hull(rules: RuleSet, hull: Hull, mark: int) -> None:
    add_hull(
        rules,
        hull,
        mark,
        id=hull.part(mark),
        name=marked(hull.name, mark),
        picture=f"{hull.picture}_{mark}",
        ship_class=hull.ship_class,
        technology=hull.technology_of(mark),
    )
    add_research(rules, hull, mark, "Hp", grown(hull.hp, STAT_GROWTH, mark))


def add_alliance_ship(rules: RuleSet, hull: Hull, mark: int) -> None:
    """Technologies 702 to 721, five for each class."""
    ship_class = hull.ship_class + ALLIANCE_CLASS_OFFSET
    technology = ALLIANCE_ROOT + (hull.ship_class - 1) * len(MARKS) + mark
    part, template = parts.PART_ID_BASE + technology, 60000 + ship_class * 100 + mark
    name, picture = marked(f"Allied {hull.name}", mark), f"allied_{hull.picture}_{mark}"
    add_hull(rules, hull, mark, id=part, name=name, picture=picture, ship_class=ship_class, technology=technology)
    add_template(rules, template, name, ship_class, part, STANDARD[hull][1], mark, level_id(technology, 1))
    after = technology - 1 if mark > 1 else ALLIANCE_ROOT
    description = f"Lets the alliance commission the {name}."
    add_technology(
        rules,
        Technology(
            technology,
            name,
            hull.picture,
            trees.ALLIANCE_SHIPS,
            mark,
            after,
            UNLOCKS_ALLIANCE_SHIP,
            template,
            description,
            1,
        ),
    )


def add_raider(rules: RuleSet, hull: Hull, mark: int) -> None:
    """Its hull has no class, so that the designer does not offer it."""
    id, name = parts.raider_template(hull.ship_class, mark), marked(f"Raider {hull.name}", mark)
    add_hull(rules, hull, mark, id=id, name=name, picture=f"raider_{hull.picture}_{mark}", ship_class=0, technology=0)
    add_template(rules, id, name, hull.ship_class, id, STANDARD[hull][1], mark)


def add_presets(rules: RuleSet) -> None:
    """40000 + class x 100 + n: n is the mark of the standard design, or 11 for the specialist."""
    for hull, (name, loadout) in STANDARD.items():
        for mark in (1, 3, 5):
            id = 40000 + hull.ship_class * 100 + mark
            add_template(rules, id, marked(name, mark), hull.ship_class, hull.part(mark), loadout, mark)
    for hull, name, loadout in SPECIALISTS:
        add_template(rules, 40011 + hull.ship_class * 100, name, hull.ship_class, hull.part(1), loadout, 1)


def fill(rules: RuleSet) -> None:
    description = "Opens the alliance's own shipyards."
    add_technology(
        rules, Technology(ALLIANCE_ROOT, "Allied Shipyards", "build", trees.ALLIANCE_SHIPS, 1, 0, 0, 0, description, 1)
    )
    for mark in MARKS:
        for fitting in parts.FITTINGS:
            add_fitting(rules, fitting, mark)
        for hull in parts.WARSHIPS:
            add_player_hull(rules, hull, mark)
            add_alliance_ship(rules, hull, mark)
            add_raider(rules, hull, mark)
        add_player_hull(rules, parts.PLATFORM, mark)
    for mark, (name, loadout) in enumerate(PLATFORMS, 1):
        add_template(rules, 30000 + mark, name, parts.PLATFORM.ship_class, parts.PLATFORM.part(mark), loadout, mark)
    add_presets(rules)
