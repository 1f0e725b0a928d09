"""Helpers that the formulas of the sample rule set share."""

from collections.abc import Iterable

from tools.export.sheets import Cell

NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X")
MINUTE = 60
HOUR = 60 * MINUTE
DAY = 24 * HOUR


def tidy(value: float) -> int:
    """Rounded to two significant digits, as a price list would have it."""
    whole = round(value)
    return round(whole, min(0, 2 - len(str(whole))))


def grown(first: float, factor: float, step: int) -> int:
    """The value at `step`, counting from 1, of a series that grows by `factor`."""
    return tidy(first * factor ** (step - 1))


def level_id(base: int, level: int) -> int:
    """The key of a building's or a technology's level."""
    return base * 1000 + level


def numbered(pattern: str, values: Iterable[Cell], first: int = 1) -> dict[str, Cell]:
    """Cells for a run of columns such as "Item_ID{}"."""
    return {pattern.format(number): value for number, value in enumerate(values, first)}


def lettered(pattern: str, values: Iterable[Cell]) -> dict[str, Cell]:
    """Cells for the columns of the resources A to D, such as "Need_resource{}"."""
    return {pattern.format(letter): value for letter, value in zip("ABCD", values)}


def slots(id_pattern: str, count_pattern: str, counts: dict[int, int], first: int = 1) -> dict[str, Cell]:
    """Cells for paired runs of id and count columns."""
    return numbered(id_pattern, counts, first) | numbered(count_pattern, counts.values(), first)


def duration(seconds: int) -> str:
    """Such as "5 minutes" or "1 day"."""
    size, unit = next(pair for pair in ((DAY, "day"), (HOUR, "hour"), (MINUTE, "minute")) if seconds % pair[0] == 0)
    return f"{seconds // size} {unit}{'' if seconds == size else 's'}"
