"""The campaign. A stage's monster groups and drops are its id x 10 + difficulty."""

from content.sheets.curves import lettered, tidy
from content.sheets.world.monsters import DIFFICULTIES, add_group
from tools.export.sheets import RuleSet

# Name, description, first line of the opening dialogue and the twelve stages.
CHAPTERS = (
    ("The Quiet Frontier", "Freighters are vanishing on the home lanes. Find out who is taking them.", 1,
     ("First Patrol", "Silent Buoy", "The Wreck Field", "Ambush at Dusk", "Scrap Harbor", "The Toll Gate",
      "Drift Lanterns", "Beacon Thieves", "The Hollow Moon", "Rust Convoy", "Signal in the Dust", "The Warden")),
    ("Corsair Reach", "The trail leads into the Reach, where every rock hides a gun.", 11,
     ("Into the Reach", "False Colors", "Smugglers' Run", "The Broken Ring", "Powder Moon", "Black Market",
      "Cutthroat Shoal", "The Long Fuse", "Mirror Rocks", "Gunrunners", "The Iron Tithe", "Corsair Court")),
    ("The Ember Throne", "Someone has been paying the corsairs. It is time to meet them.", 21,
     ("Cold Signals", "The Drone Foundry", "Ashen Pilgrims", "Burning Choir", "The Last Picket", "Cinder Gate",
      "Glass Orchard", "The Paymaster", "Red Meridian", "Choir of Engines", "The Ember Guard", "Ember Throne")),
)  # fmt: skip
# Chapters are numbered on from this, one after another: a passed chapter's toast names the next id.
FIRST_CHAPTER = 1001
STAGES_PER_LEVEL = 4
STARS_PER_STAGE = 3
BOX_CHESTS = (404002, 404004, 404006)
STAGE_PICTURES = 4


def add_stage(rules: RuleSet, id: int, name: str, ordinal: int, dialog: int, is_last: bool) -> None:
    """`ordinal` counts through the whole campaign, from 0."""
    level = ordinal // STAGES_PER_LEVEL + 1
    groups = [id * 10 + rank for rank in range(1, len(DIFFICULTIES) + 1)]
    for rank, (group, strength) in enumerate(zip(groups, DIFFICULTIES), 1):
        add_group(rules, group, level, rank, strength * (0.7 + 0.15 * (ordinal % STAGES_PER_LEVEL)))

    def by_difficulty(first: float) -> list[int]:
        return [tidy(first * strength) for strength in DIFFICULTIES]

    rules.add(
        "Stage_stage_detail",
        id=id,
        level_name=name,
        level_image="stage_boss" if is_last else f"stage_{ordinal % STAGE_PICTURES + 1}",
        level_dialog=dialog,
        stage_monster=groups,
        drop_item=groups,
        level_cost=by_difficulty(5),
        hero_exp=by_difficulty(50 * level),
        **lettered("dorp_resource{}", (by_difficulty(amount * (ordinal + 1)) for amount in (200, 200, 120, 80))),
    )


def fill(rules: RuleSet) -> None:
    ordinal = 0
    for index, (name, description, dialog, stages) in enumerate(CHAPTERS, 1):
        chapter = FIRST_CHAPTER + index - 1
        rules.add(
            "Stage_main_stage",
            id=chapter,
            stage_name=name,
            stage_des=description,
            stage_image=f"chapter_{index}",
            sub_stage_num=len(stages),
        )
        for position, stage in enumerate(stages, 1):
            add_stage(
                rules, chapter * 100 + position, stage, ordinal, dialog if position == 1 else 0, position == len(stages)
            )
            ordinal += 1
        for box, chest in enumerate(BOX_CHESTS, 1):
            stars = len(stages) * STARS_PER_STAGE * box // len(BOX_CHESTS)
            rules.add("Stage_star_box", id=chapter * 10 + box, stage_id=chapter, box_star=stars, box_reward=chest)
