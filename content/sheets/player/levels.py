"""Player levels and VIP levels."""

from content.sheets.curves import MINUTE, duration, numbered, tidy
from tools.export.sheets import RuleSet

PLAYER_LEVELS = 50
VIP_POINTS = (100, 300, 800, 2000, 4500, 9000, 16000, 28000, 48000, 80000)
LACKING = "0"


def privileges(level: int) -> list[tuple[int, str]]:
    """The value and the text of each of the ten lines. The client applies lines 2, 3, 4 and 10 itself."""

    def bonus(subject: str, percent: int, first_level: int = 1) -> tuple[int, str]:
        value = percent * (level - first_level + 1)
        return (value * 100, f"{subject} +{value}%") if value > 0 else (0, LACKING)

    free_seconds = (4 + level) * MINUTE
    donations = 9 + level
    return [
        bonus("Flagship experience", 3),
        (free_seconds, f"Finish construction and research free in the last {duration(free_seconds)}"),
        bonus("Resource yield", 3),
        bonus("Fleet speed", 2),
        bonus("Gathering speed", 3, 2),
        bonus("Fleet cargo", 3, 3),
        bonus("Repair speed", 4, 4),
        bonus("Fleet defense", 2, 6),
        bonus("Fleet attack", 2, 8),
        (donations, f"{donations} alliance donations a day"),
    ]


def fill(rules: RuleSet) -> None:
    for level in range(1, PLAYER_LEVELS + 1):
        rules.add(
            "Player_level_role", id=level, exp=tidy(100 * level**1.8), hero_max_lv=min(PLAYER_LEVELS, level + 9)
        )
    for level, points in enumerate(VIP_POINTS, 1):
        values, texts = zip(*privileges(level))
        cells = numbered("vip_effect_value{}", values) | numbered("vip_effect_desc{}", texts)
        rules.add("VIP_vip_privilege", id=level, vip_point=points, **cells)
