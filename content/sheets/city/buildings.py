"""The plots of the city, the 17 kinds of building and their levels."""

from collections.abc import Callable
from dataclasses import dataclass

from content.sheets.curves import MINUTE, grown, lettered, level_id, numbered, slots, tidy
from tools.export.sheets import RuleSet

LEVEL_LIMIT = 20
COST_GROWTH = 1.42
TIME_GROWTH = 1.6

CITADEL, RAMPART, WORKS, FIELD, CAMPUS, MAST, EMBASSY = range(1, 8)
PLOTS = {
    CITADEL: [1],
    RAMPART: [4],
    WORKS: [5, 6, *range(9, 15)],
    FIELD: [7, 8, *range(21, 41)],
    CAMPUS: [15, 16, 17],
    MAST: [19],
    EMBASSY: [20],
}

COMMAND_CENTER = 1
# The kind that each level of the command center, from 3 on, asks for at one level below its own.
COMMAND_CENTER_NEEDS = (2, 3, 7, 14, 4, 6, 15, 5, 8, 16, 10, 13)
FIRST_DEMANDING_LEVEL = 3

# What plays on a building while it works, and where, counted from the centre of its picture.
ANIMATIONS = {
    "command": ("beacon", 0, 156),
    "crystal": ("glint", 0, 36),
    "titanium": ("smoke", -2, 88),
    "energy": ("core", 0, 32),
    "coins": ("glint", 0, 70),
    "defense": ("alert", 0, 34),
    "light_yard": ("weld", -30, -30),
    "heavy_yard": ("weld", 16, -10),
    "repair": ("weld", 0, -16),
    "design": ("beacon", 0, 64),
    "embassy": ("glint", 0, 44),
    "radar": ("signal", -26, 48),
    "industry_lab": ("study", -10, 64),
    "weapons_lab": ("study", 0, 80),
    "defense_lab": ("study", 0, 64),
    "fuel": ("flame", -30, 90),
}

Effects = Callable[[int], dict[int, int]]


@dataclass(frozen=True)
class Kind:
    id: int
    name: str
    picture: str
    foundation: int
    limit: int
    opens_at: int
    """The command center level at which it can first be built."""
    seconds: int
    cost: tuple[int, int, int, int]
    effects: Effects
    description: str


def yields(resource: int, share: float) -> Effects:
    """Hourly output and storage of resource 1 to 4."""
    return lambda level: {resource: tidy(share * 300 * level**1.3), resource + 4: grown(share * 3000, 1.28, level)}


def rising(effect: int, first: int, step: int) -> Effects:
    return lambda level: {effect: first + step * (level - 1)}


def berths(level: int) -> dict[int, int]:
    """Flagship berths: one, and one more a level from the second; a mid-game base of level 11 has ten."""
    return {9: max(level - 1, 1)}


KINDS = (
    Kind(1, "Command Center", "command", CITADEL, 1, 0, 8, (400, 400, 150, 100), berths,
         "The heart of your base. Its level caps every other building and makes room for more flagships."),
    Kind(2, "Crystal Mine", "crystal", FIELD, 6, 1, 3, (40, 90, 30, 0), yields(1, 1),
         "Cuts crystal from the crust. Each level raises its hourly yield and its storage."),
    Kind(3, "Titanium Smelter", "titanium", FIELD, 6, 1, 3, (90, 40, 30, 0), yields(2, 1),
         "Smelts titanium for hulls and walls. Each level raises its hourly yield and its storage."),
    Kind(4, "Power Plant", "energy", FIELD, 5, 1, 4, (80, 80, 0, 0), yields(3, 0.8),
         "Draws energy from the planet's core. Each level raises its hourly yield and its storage."),
    Kind(5, "Trade Post", "coins", FIELD, 5, 2, 4, (90, 90, 50, 0), yields(4, 0.6),
         "Earns empire coins from passing freighters. Each level raises its hourly income and its storage."),
    Kind(6, "Defense Grid", "defense", RAMPART, 1, 1, 6, (200, 320, 120, 0), rising(18, 20, 20),
         "Builds and commands the platforms that guard your orbit. Each level supports more of them."),
    Kind(7, "Light Shipyard", "light_yard", WORKS, 2, 1, 5, (180, 260, 80, 0), rising(16, 20, 10),
         "Builds corvettes and frigates. Each level allows larger orders."),
    Kind(8, "Heavy Shipyard", "heavy_yard", WORKS, 2, 5, 9, (320, 440, 180, 80), rising(17, 5, 5),
         "Builds battleships and carriers. Each level allows larger orders."),
    Kind(9, "Repair Dock", "repair", WORKS, 1, 3, 6, (160, 240, 100, 40), rising(19, 100, 100),
         "Restores ships that limp home from battle. Each level adds berths."),
    Kind(10, "Hidden Vault", "vault", WORKS, 1, 2, 5, (180, 180, 60, 40), lambda level: {10: grown(2000, 1.3, level)},
         "Keeps part of every resource out of the reach of raiders. Each level hides more."),
    Kind(11, "Design Bureau", "design", WORKS, 1, 2, 6, (240, 140, 100, 60), rising(11, 3, 1),
         "Fits weapons and defenses to your hulls. Each level keeps one more design on file."),
    Kind(12, "Alliance Embassy", "embassy", EMBASSY, 1, 3, 6, (220, 220, 80, 100), rising(12, 5, 1),
         "Hosts the fleets of your allies. Each level lets them help your queues more often."),
    Kind(13, "Radar Array", "radar", MAST, 1, 2, 6, (220, 140, 160, 40), rising(13, 1, 1),
         "Warns of incoming fleets and launches your scouts. Each level makes them faster."),
    Kind(14, "Industry Lab", "industry_lab", CAMPUS, 1, 1, 6, (260, 140, 120, 40), rising(27, 100, 100),
         "Researches mining, building and production. Each level shortens that research."),
    Kind(15, "Weapons Lab", "weapons_lab", CAMPUS, 1, 2, 7, (280, 180, 140, 60), rising(28, 100, 100),
         "Researches hulls and weapons. Each level shortens that research."),
    Kind(16, "Defense Lab", "defense_lab", CAMPUS, 1, 3, 7, (260, 200, 140, 60), rising(29, 100, 100),
         "Researches armor, shields and doctrine. Each level shortens that research."),
    Kind(17, "Fuel Refinery", "fuel", WORKS, 1, 2, 5, (160, 160, 180, 40), rising(20, 200, 100),
         "Refines the fuel that fleets burn on every sortie. Each level allows larger orders."),
)  # fmt: skip


def requirements(kind: Kind, level: int) -> list[int]:
    if kind.id != COMMAND_CENTER:
        return [level_id(COMMAND_CENTER, max(level, kind.opens_at))]
    if level < FIRST_DEMANDING_LEVEL:
        return []
    other = COMMAND_CENTER_NEEDS[(level - FIRST_DEMANDING_LEVEL) % len(COMMAND_CENTER_NEEDS)]
    return [level_id(other, level - 1)]


def build_seconds(kind: Kind, level: int) -> int:
    """The command center takes at least as long as the smallest boost saves: the tutorial spends one on it."""
    return max(grown(kind.seconds, TIME_GROWTH, level), MINUTE if kind.id == COMMAND_CENTER else 0)


def add_level(rules: RuleSet, kind: Kind, level: int) -> None:
    picture = f"building_{kind.picture}.png"
    animation, x, y = ANIMATIONS.get(kind.picture, ("", 0, 0))
    rules.add(
        "Building_Building_LvUp",
        id=level_id(kind.id, level),
        Building_ID=kind.id,
        Building_Lv=level,
        Building_Icon=picture,
        Building_Mod=picture,
        Building_special=f"building_{animation}" if animation else "",
        Building_Special_point=f"{x}_{y}",
        Combat_Power=tidy(sum(kind.cost) / 20 * level**1.5),
        Need_Time=build_seconds(kind, level),
        **lettered("Need_resource{}", (grown(first, COST_GROWTH, level) for first in kind.cost)),
        **numbered("Building_Require{}", requirements(kind, level)),
        **slots("Building_Effect_ID{}", "Building_Effect_Value{}", kind.effects(level)),
    )


def fill(rules: RuleSet) -> None:
    for foundation, plots in PLOTS.items():
        for plot in plots:
            rules.add("Building_Location_Building_Location", id=plot, Foundation_Type=foundation)
    for kind in KINDS:
        rules.add(
            "Building_Building",
            id=kind.id,
            Building_Name=kind.name,
            Building_Desc=kind.description,
            Building_Type=kind.foundation,
            Building_Location=PLOTS[kind.foundation],
            Building_Limit=kind.limit,
            Building_Remove=int(kind.limit > 1),
            Building_initLv=int(kind.foundation in (CITADEL, RAMPART)),
            Level_limit=LEVEL_LIMIT,
        )
        for level in range(1, LEVEL_LIMIT + 1):
            add_level(rules, kind, level)
