"""The 100 x 30 galaxies in ten regions, five across and two high, with their buffs and towers."""

import random

from content.sheets.curves import DAY, numbered
from tools.export.sheets import RuleSet

WIDTH, HEIGHT = 100, 30
REGION_WIDTH, REGION_HEIGHT = 20, 15
SETTLED, VOID, MINING, TERRITORY = 1, 2, 3, 4
SETTLED_TEMPLATES = 5
SETTLED_PICTURES = 5

# Places within a region, from 0. All regions share them, so that none is richer than another.
CAPITAL = (9, 7)
MINES = {(4, 3), (14, 2), (2, 9), (16, 8), (7, 12), (13, 12), (9, 5), (11, 8)}
VOIDS = {(6, 0), (17, 0), (11, 2), (18, 4), (19, 4), (1, 5), (6, 6), (14, 6), (4, 11), (10, 10), (18, 12), (2, 13)}

# Every pairing makes one name: 60 x 50 are just enough.
HEADS = """
    Al Az Ar Bel Bor Bran Cal Cas Cor Cyr Dal Del Dor Dren El Er Fal Fen Gal Gor Hal Hel Il Ith Jor Kal Kel Kor Lan
    Lyr Mal Mer Mor Nal Ner Nor Ol Or Pal Per Quel Ral Rin Sal Ser Sol Tal Thal Tor Ul Uv Val Vel Vor Wen Xan Yar Yl
    Zal Zen
""".split()
TAILS = """
    a ae ara aris ath adon ane ax avia ea eon era eth ella emis enna esh evar ia ion ira is ith ida imar ine ios ix
    ivon o on ora oth ona omir ove os ox odan um una ura us uth ulon ys yra yne yth ymar
""".split()

REGION_BUFFS = ((21, "Crystal yield boost"), (22, "Titanium yield boost"), (23, "Energy yield boost"),
                (24, "Empire coin yield boost"), (37, "Fleet attack boost"))  # fmt: skip
GUARD_TOWERS = 4
TOWER_GUARD = 901


def galaxy_type(place: tuple[int, int]) -> int:
    if place == CAPITAL:
        return TERRITORY
    return MINING if place in MINES else VOID if place in VOIDS else SETTLED


def look(type: int, x: int, y: int) -> tuple[str, str]:
    """The layout and the far picture. Neighbours differ in both."""
    if type == TERRITORY:
        return "GalaxyTemplet_Lingdi", "galaxy_territory"
    if type == MINING:
        return "GalaxyTemplet_Mine", "galaxy_mine"
    return f"NewGalaxyTemplet{(x + 2 * y) % SETTLED_TEMPLATES + 1}", f"galaxy_{(2 * x + y) % SETTLED_PICTURES + 1}"


def add_buff(rules: RuleSet, galaxy: int, variety: int, strength: int) -> None:
    effect, name = REGION_BUFFS[variety % len(REGION_BUFFS)]
    costs = numbered("Start_Resource{}", (strength * share for share in (20, 20, 12, 8)))
    # Of the alliance's own resources a buff costs one, and more than a young alliance holds of the rarest.
    costs[f"Start_Resource{5 + variety % 3}"] = strength * 4
    rules.add("Mark_mark", id=galaxy, Buff_Name=name, BuffEffect_id=effect, Buff_num=strength, Buff_time=DAY, **costs)


def add_towers(rules: RuleSet, galaxy: int, region: int) -> None:
    """The main tower is region x 10, and its guard towers follow it."""
    effect, name = REGION_BUFFS[region % len(REGION_BUFFS)]
    for tower in range(GUARD_TOWERS + 1):
        is_main = tower == 0
        rules.add(
            "LeagueBattle_LeagueBattle",
            id=region * 10 + tower,
            galaxy_id=galaxy,
            Mark_type=1 if is_main else 2,
            Mark_hp=100000 if is_main else 25000,
            # Shown with its share right after it: "Crystal yield +10%".
            Buff_name=f"{name.removesuffix(' boost')} +",
            BuffEffect_id=effect,
            Buff_num=1000 if is_main else 250,
            BuffMonster_id=TOWER_GUARD,
        )


def fill(rules: RuleSet) -> None:
    names = [head + tail for head in HEADS for tail in TAILS]
    random.Random(1).shuffle(names)
    for id in range(1, WIDTH * HEIGHT + 1):
        y, x = divmod(id - 1, WIDTH)
        region = y // REGION_HEIGHT * (WIDTH // REGION_WIDTH) + x // REGION_WIDTH + 1
        place = (x % REGION_WIDTH, y % REGION_HEIGHT)
        type = galaxy_type(place)
        layout, picture = look(type, x, y)
        rules.add(
            "World_galaxy",
            id=id,
            GalaxyName=names[id - 1],
            galaxyType=type,
            galaxyTemplet=layout,
            img1=picture,
            posX=x + 1,
            posY=y + 1,
            innerX=place[0] + 1,
            innerY=place[1] + 1,
            belongGroup=region,
            belongArea=region,
        )
        if type in (MINING, TERRITORY):
            add_buff(rules, id, x + y, 1000 if type == TERRITORY else 500)
        if type == TERRITORY:
            add_towers(rules, id, region)
