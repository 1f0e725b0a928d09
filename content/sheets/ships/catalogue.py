"""The lines of hulls and parts, each in five marks. A mark has a technology that unlocks and improves it."""

from dataclasses import dataclass

from content.sheets.research import trees
from content.sheets.research.trees import Tree

MARKS = range(1, 6)
PART_ID_BASE = 10000


@dataclass(frozen=True)
class Line:
    technology: int
    """That of mark I; the other marks follow it."""
    tree: Tree
    name: str
    picture: str
    description: str

    def technology_of(self, mark: int) -> int:
        return self.technology + mark - 1

    def part(self, mark: int) -> int:
        return PART_ID_BASE + self.technology_of(mark)


@dataclass(frozen=True)
class Hull(Line):
    ship_class: int
    hp: int
    speed: int
    tonnage: int
    weapon_load: int
    defense_load: int


@dataclass(frozen=True)
class Fitting(Line):
    branch: int
    """1 to 4 are the kinds of attack, 5 to 8 the defenses and 9 cargo."""
    value: int
    load: int
    fits: tuple[int, ...] = (1, 2, 3, 4, 5)
    target: int = 0
    period: int = 0


CORVETTE = Hull(
    101, trees.LIGHT_HULLS, "Corvette", "corvette", "Quick, cheap and best in numbers.", 1, 120, 140, 2, 4, 2
)
FRIGATE = Hull(141, trees.LIGHT_HULLS, "Frigate", "frigate", "The backbone of a young fleet.", 2, 300, 120, 4, 8, 4)
BATTLESHIP = Hull(
    181, trees.HEAVY_HULLS, "Battleship", "battleship", "Slow, and built to outlast anything.", 3, 1100, 90, 12, 24, 12
)
CARRIER = Hull(
    191, trees.HEAVY_HULLS, "Carrier", "carrier", "Strikes from afar with its wings.", 4, 1400, 80, 16, 32, 12
)
PLATFORM = Hull(631, trees.BASE, "Platform", "platform", "Never leaves your orbit.", 5, 400, 0, 3, 8, 4)

LASER = Fitting(201, trees.BEAMS, "Pulse Laser", "laser", "Burns through corvettes.", 1, 12, 1, target=1, period=1)
LANCE = Fitting(211, trees.BEAMS, "Ion Lance", "lance", "Carves up battleships.", 1, 56, 4, (2, 3, 5), 3, 2)
CANNON = Fitting(231, trees.GUNS, "Autocannon", "cannon", "Shreds frigates.", 2, 12, 1, target=2, period=1)
RAILGUN = Fitting(241, trees.GUNS, "Railgun", "railgun", "Punches through carriers.", 2, 56, 4, (2, 3, 5), 4, 2)
MISSILE = Fitting(501, trees.ORDNANCE, "Missile Rack", "missile", "Hunts frigates.", 3, 26, 2, target=2, period=2)
TORPEDO = Fitting(511, trees.ORDNANCE, "Torpedo Tube", "torpedo", "Cracks battleships.", 3, 62, 4, (1, 2, 3), 3, 3)
FIGHTER = Fitting(541, trees.HEAVY_HULLS, "Fighter Wing", "fighter", "Swarms corvettes.", 4, 58, 4, (4,), 1, 1)
BOMBER = Fitting(611, trees.ORDNANCE, "Bomber Wing", "bomber", "Dives on battleships.", 4, 128, 8, (4,), 3, 2)
ARMOR = Fitting(111, trees.PROTECTION, "Armor Plate", "armor", "Stops kinetic rounds.", 5, 10, 1)
SHIELD = Fitting(151, trees.PROTECTION, "Deflector", "deflector", "Scatters beams.", 6, 10, 1)
FLAK = Fitting(301, trees.PROTECTION, "Flak Battery", "flak", "Keeps wings at a distance.", 7, 10, 1)
INTERCEPTOR = Fitting(521, trees.PROTECTION, "Interceptor", "interceptor", "Shoots missiles down.", 8, 10, 1)
CARGO = Fitting(531, trees.PROTECTION, "Cargo Pod", "cargo", "Brings more loot home.", 9, 120, 1, (1, 2, 3, 4))

WARSHIPS = (CORVETTE, FRIGATE, BATTLESHIP, CARRIER)
FITTINGS = (LASER, LANCE, CANNON, RAILGUN, MISSILE, TORPEDO, FIGHTER, BOMBER, ARMOR, SHIELD, FLAK, INTERCEPTOR, CARGO)

STAT_COLUMNS = {
    1: "Damage",
    2: "Damage",
    3: "Damage",
    4: "Air_Action",
    5: "Armor",
    6: "Shield",
    7: "Air_Defense",
    8: "Anti_Missile",
    9: "Store",
}
"""The column that holds the value of a part or a piece of equipment, by its branch."""

AIR_BRANCH = 4
LAST_LIGHT_CLASS = 2


def value_column(fitting: Fitting) -> str:
    """A wing sent at the heavy hulls bombs them: its value is damage, which the ship screens show as bombing.
    One that hunts the light hulls carries its value as air attack."""
    if fitting.branch == AIR_BRANCH and fitting.target > LAST_LIGHT_CLASS:
        return "Damage"
    return STAT_COLUMNS[fitting.branch]


def raider_template(ship_class: int, mark: int) -> int:
    return 20000 + ship_class * 100 + mark
