"""Technologies that give a bonus. Those that unlock a part or a flagship are defined with it."""

from content.sheets.research import trees
from content.sheets.research.trees import Technology, add_technology, marked
from tools.export.sheets import RuleSet

SINGLES = (
    Technology(1, "Crystal Silos", "crystal", trees.BASE, 1, 0, 5, 5000, "Crystal storage +{value}.", 10),
    Technology(2, "Ingot Yards", "titanium", trees.BASE, 1, 1, 6, 5000, "Titanium storage +{value}.", 10),
    Technology(3, "Capacitor Banks", "energy", trees.BASE, 1, 1, 7, 4000, "Energy storage +{value}.", 10),
    Technology(4, "Strongrooms", "coins", trees.BASE, 1, 1, 8, 3000, "Empire coin storage +{value}.", 10),
    Technology(5, "Resonant Drills", "crystal", trees.ECONOMY, 1, 0, 21, 300, "Crystal yield +{percent}.", 10),
    Technology(6, "Arc Furnaces", "titanium", trees.ECONOMY, 1, 5, 22, 300, "Titanium yield +{percent}.", 10),
    Technology(7, "Core Taps", "energy", trees.ECONOMY, 1, 5, 23, 300, "Energy yield +{percent}.", 10),
    Technology(8, "Trade Charters", "coins", trees.ECONOMY, 2, 6, 24, 300, "Empire coin yield +{percent}.", 10),
    Technology(9, "Prefab Modules", "build", trees.ECONOMY, 2, 7, 25, 150, "Construction time -{percent}.", 10),
    Technology(10, "Corvette Lines", "corvette", trees.INDUSTRY, 1, 0, 30, 200, "Corvette build time -{percent}.", 10),
    Technology(11, "Frigate Lines", "frigate", trees.INDUSTRY, 1, 10, 31, 200, "Frigate build time -{percent}.", 10),
    Technology(12, "Orbital Slips", "battleship", trees.INDUSTRY, 2, 11, 32, 200,
               "Battleship build time -{percent}.", 10),
    Technology(13, "Peer Review", "research", trees.INDUSTRY, 2, 10, 27, 150, "Industry research time -{percent}.", 10),
    Technology(14, "Repair Drones", "repair", trees.INDUSTRY, 1, 10, 26, 500, "Repair speed +{percent}.", 10),
    Technology(15, "Deep Seams", "crystal", trees.BASE, 2, 1, 1, 200, "Crystal per hour +{value}."),
    Technology(16, "Slag Recovery", "titanium", trees.BASE, 2, 2, 2, 200, "Titanium per hour +{value}."),
    Technology(17, "Solar Sails", "energy", trees.BASE, 2, 3, 3, 160, "Energy per hour +{value}."),
    Technology(18, "Harbor Dues", "coins", trees.BASE, 2, 4, 4, 120, "Empire coins per hour +{value}."),
    Technology(19, "Firing Ranges", "research", trees.BASE, 3, 15, 28, 200, "Weapons research time -{percent}."),
    Technology(20, "Stress Testing", "research", trees.BASE, 3, 16, 29, 200,
               "Defense research and carrier build time -{percent}."),
    Technology(21, "Deflector Screens", "shield", trees.PROTECTION, 1, 0, 38, 200, "Fleet defense +{percent}.", 10),
    Technology(22, "Tractor Beams", "gather", trees.PROTECTION, 1, 21, 35, 300, "Gathering speed +{percent}.", 10),
    Technology(23, "Tight Stowage", "cargo", trees.PROTECTION, 2, 22, 36, 300, "Fleet cargo +{percent}.", 10),
    Technology(725, "Joint Logistics", "cargo", trees.ALLIANCE_SHIPS, 2, 701, 36, 200, "Fleet cargo +{percent}."),
    Technology(726, "Shared Beacons", "gather", trees.ALLIANCE_SHIPS, 3, 725, 35, 200, "Gathering speed +{percent}."),
    Technology(727, "Grand Muster", "shield", trees.ALLIANCE_SHIPS, 4, 726, 38, 200, "Fleet defense +{percent}."),
    Technology(728, "Common Cause", "attack", trees.ALLIANCE_WAR, 1, 0, 37, 100, "Fleet attack +{percent}."),
    Technology(729, "Shield Wall", "shield", trees.ALLIANCE_WAR, 2, 728, 38, 100, "Fleet defense +{percent}."),
    Technology(730, "Field Tenders", "repair", trees.ALLIANCE_WAR, 2, 728, 39, 100, "Hull strength +{percent}."),
    Technology(731, "Rally Routes", "attack", trees.ALLIANCE_WAR, 3, 729, 37, 100, "Fleet attack +{percent}."),
    Technology(732, "Spoils of War", "gather", trees.ALLIANCE_WAR, 4, 730, 44, 200, "Salvage +{percent}."),
)  # fmt: skip

# Runs of one technology in rising tiers: the ids, name, icon, tree, effect and what it raises.
SERIES = (
    (range(221, 226), "Damage Control", "repair", trees.DOCTRINE, 39, "Hull strength"),
    (range(311, 316), "Focused Fire", "attack", trees.TACTICS, 37, "Fleet attack"),
    (range(321, 326), "Evasive Patterns", "shield", trees.TACTICS, 38, "Fleet defense"),
    (range(571, 576), "Officer Schools", "repair", trees.DOCTRINE, 26, "Repair speed"),
    (range(581, 586), "Command Links", "radar", trees.DOCTRINE, 37, "Fleet attack"),
    (range(591, 596), "Ore Scoops", "gather", trees.DOCTRINE, 35, "Gathering speed"),
    (range(601, 606), "Salvage Crews", "gather", trees.DOCTRINE, 44, "Salvage"),
    (range(622, 626), "Fire Control", "attack", trees.BASE, 40, "Platform attack"),
)
SERIES_STEP = 50


def fill(rules: RuleSet) -> None:
    for technology in SINGLES:
        add_technology(rules, technology)
    for ids, name, icon, tree, effect, subject in SERIES:
        for tier, id in enumerate(ids, 1):
            after = id - 1 if tier > 1 else 0
            description = f"{subject} +{{percent}}."
            add_technology(
                rules, Technology(id, marked(name, tier), icon, tree, tier, after, effect, SERIES_STEP, description)
            )
