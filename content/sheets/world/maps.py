"""Exploration and bounty maps. The four pieces of a map follow its item id."""

from content.sheets.curves import numbered
from tools.export.sheets import RuleSet

EXPLORATION, BOUNTY = 1, 2
MISCELLANEOUS = 3
PIECES = range(1, 5)
# By kind: picture, branch of the pieces, branch of the map and what it leads to.
KINDS = {
    EXPLORATION: ("chart", 2, 4, "an uncharted deposit"),
    BOUNTY: ("warrant", 3, 5, "a wanted raider"),
}
# Id, kind, stage, name and the monster groups on guard, the last of which gives the reward.
MAPS = (
    (405010, EXPLORATION, 1, "Drift Chart", [21, 22]),
    (405020, EXPLORATION, 2, "Deep Space Chart", [61, 62]),
    (405110, BOUNTY, 1, "Corsair Warrant", [32, 33]),
    (405120, BOUNTY, 2, "Cultist Warrant", [72, 73]),
)


def fill(rules: RuleSet) -> None:
    for id, kind, stage, name, guards in MAPS:
        picture, piece_branch, map_branch, prize = KINDS[kind]
        common = {"Item_Type": MISCELLANEOUS, "Item_Quality": stage + 2, "Can_Use": 1}
        rules.add(
            "Item_Item_Use",
            id=id,
            Item_Name=name,
            Item_Desc=f"Leads a fleet to {prize}.",
            Item_Icon=f"{picture}_{stage}",
            Item_Branch=map_branch,
            **common,
        )
        for piece in PIECES:
            rules.add(
                "Item_Item_Use",
                id=id + piece,
                Item_Name=f"{name} {piece}/{len(PIECES)}",
                Item_Desc=f"One of the four pieces of a {name}.",
                Item_Icon=f"{picture}_{stage}_piece_{piece}",
                Item_Branch=piece_branch,
                **common,
            )
        rules.add(
            "Explore_explore",
            id=id,
            Explore_item_ID=id,
            Explore_Type=kind,
            Explore_Stage=stage,
            Explore_Monster=guards,
            Ex_Reward=guards[-1],
            **numbered("Item_Piece{}", (id + piece for piece in PIECES)),
        )
