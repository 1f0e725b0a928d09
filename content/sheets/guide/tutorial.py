"""A newcomer's first minutes: a greeting, a mine, an upgrade with a speed-up, and a farewell.

What keeps it free of dead ends:

- A step that points waits for what the tap brings about, not for the tap, which may miss or be lost with the link.
- A step with words waits for a tap, since anything else is lost while the adviser speaks. Nobody speaks while
  the job that is to be sped up runs.
- A lesson is recorded just before its order is placed, so that a restart never asks for the same order twice.
- A lesson ends by itself when its building is finished, and the next needs the queue, so it waits for that.
- A tap on a target closes the hole until the next step moves it, so that a hurried second tap cannot reach
  whatever the first put in the target's place; and each lesson, whether it follows on from another or not,
  starts on a clear screen (UI_Close), so that nothing left open covers its targets.

TutorialWalk (tests/script/quillfen/guide/) plays every step of these lessons with a hurried second tap.
"""

from dataclasses import dataclass
from enum import IntEnum

from tools.export.sheets import RuleSet

CLICK_ANY, ENTER_CITY, PANEL_OPEN, PANEL_CLOSE = 2, 3, 5, 6
GROUP_ENDED, BUILDING_COMPLETE, BUILDING_STARTED, ITEM_USED = 8, 10, 11, 16
ARROW_BELOW, ARROW_ABOVE, ARROW_RIGHT = 1, 2, 3

COMMAND_CENTER, MINE = 1, 2
MINE_PLOT = 7
BUILD_BOOST = 402101


class Screen(IntEnum):
    HomeMain = 1
    HomeTop = 2
    BuildlistPanel = 3
    BuildingPanel = 4
    BuildInfoPanel = 5
    Accelerate = 6


Cue = tuple[int, int | str]
"""A condition and its parameter."""


@dataclass(frozen=True)
class Step:
    until: Cue
    screen: int = 0
    path: str = ""
    pointer: int = 0
    words: str = ""


@dataclass(frozen=True)
class Lesson:
    name: str
    steps: tuple[Step, ...]
    recorded_after: int
    """The step, counting from 1, on leaving which the lesson counts as finished."""
    ends_on: Cue = (0, "")
    runs_on: bool = True
    """Whether its last step leads straight to the next lesson."""


def say(text: str) -> Step:
    """Words between stars stand out."""
    colours = ("e6f0ff", "ffc247")
    runs = (
        f"[fontSize=26 fontColor={colours[index % 2]}]{run}[/fontSize]"
        for index, run in enumerate(text.split("*"))
        if run
    )
    return Step((CLICK_ANY, ""), words="".join(runs))


def point(screen: Screen, path: str, pointer: int, until: Cue) -> Step:
    return Step(until, screen.value, path, pointer)


def opens(screen: Screen) -> Cue:
    return PANEL_OPEN, screen.value


def closes(screen: Screen) -> Cue:
    return PANEL_CLOSE, screen.value


LESSONS = (
    Lesson(
        "Greeting",
        (say("Welcome, Commander! I'm *Wren*, your adviser. It's a small base, but it's all ours."),),
        recorded_after=1,
    ),
    Lesson(
        "A mine",
        (
            say("Everything here runs on crystal. Let's put a *Crystal Mine* on an empty pad."),
            point(Screen.HomeMain, f"building{MINE_PLOT}>Panel_pad", ARROW_RIGHT, opens(Screen.BuildlistPanel)),
            point(Screen.BuildlistPanel, f"viewItem{MINE}>infobtn_1", ARROW_BELOW, closes(Screen.BuildlistPanel)),
            Step((BUILDING_COMPLETE, f"{MINE}_1")),
        ),
        recorded_after=2,
        ends_on=(BUILDING_COMPLETE, f"{MINE}_1"),
    ),
    Lesson(
        "An upgrade and a speed-up",
        (
            say("Next, the *Command Center*. No building can outgrow it, so let's raise it to level 2."),
            point(Screen.HomeMain, f"viewItem{COMMAND_CENTER}>Image_3", ARROW_ABOVE, opens(Screen.BuildingPanel)),
            point(Screen.BuildingPanel, "infobtn_3", ARROW_BELOW, opens(Screen.BuildInfoPanel)),
            say("A whole minute? Not on my watch. Start the upgrade, and we'll use a *Build Boost*."),
            point(Screen.BuildInfoPanel, "infobtn_2", ARROW_BELOW, (BUILDING_STARTED, COMMAND_CENTER)),
            point(Screen.HomeTop, "button_Info", ARROW_BELOW, opens(Screen.Accelerate)),
            point(Screen.Accelerate, f"viewItem{BUILD_BOOST}>Button_Use", ARROW_ABOVE, (ITEM_USED, BUILD_BOOST)),
        ),
        recorded_after=4,
        ends_on=(BUILDING_COMPLETE, f"{COMMAND_CENTER}_2"),
        runs_on=False,
    ),
    Lesson(
        "Farewell",
        (
            say("That's all there is to it: build, upgrade, and hurry things along when it counts."),
            say("The *mission bar* below shows what to do next. The stars are waiting, Commander!"),
        ),
        recorded_after=2,
        runs_on=False,
    ),
)


def step_id(group: int, number: int) -> int:
    return group * 100 + number


def add_steps(rules: RuleSet, group: int, lesson: Lesson) -> None:
    after_last = step_id(group + 1, 1) if lesson.runs_on else 0
    for number, step in enumerate(lesson.steps, 1):
        rules.add(
            "Guide_step",
            id=step_id(group, number),
            groupId=group,
            nextCondition=step.until[0],
            conditionParam=step.until[1],
            nextId=step_id(group, number + 1) if number < len(lesson.steps) else after_last,
            panelId=step.screen,
            componentName=step.path,
            ringarrow=step.pointer,
            guideframe=int(bool(step.path)),
            helperWord=step.words,
            helperId="wren.png" if step.words else "",
        )


def fill(rules: RuleSet) -> None:
    for screen in Screen:
        rules.add("Guide_panel", id=screen.value, moduleName=screen.name)
    for group, lesson in enumerate(LESSONS, 1):
        condition, param = (ENTER_CITY, "") if group == 1 else (GROUP_ENDED, group - 1)
        rules.add(
            "Guide_group",
            id=group,
            name=lesson.name,
            groupType=1,
            Priority=1,
            UI_Close=1,
            condition=condition,
            param=param,
            startStepId=step_id(group, 1),
            Group_end=step_id(group, lesson.recorded_after),
            End_Condition=lesson.ends_on[0],
            End_Param=lesson.ends_on[1],
        )
        add_steps(rules, group, lesson)
