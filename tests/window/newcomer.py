"""Plays the real window as a newcomer: on an X display of its own, by mouse and keyboard, over real sockets.

    python3 newcomer.py BIN_FOLDER

A rehearsal off screen tells where each widget lies, and the game's debug log tells what a click brought about.
"""

import itertools
import json
import os
import subprocess
import sys
import tempfile
import time
from collections.abc import Callable
from contextlib import ExitStack
from dataclasses import dataclass
from pathlib import Path

DESIGN_WIDTH, DESIGN_HEIGHT = 640, 960
SCALE = 0.5
WIDTH, HEIGHT = int(DESIGN_WIDTH * SCALE), int(DESIGN_HEIGHT * SCALE)
RESIZED_HEIGHT = int(1120 * SCALE)
"""Taller than the display, which leaves the window where it is; the game draws it whole all the same."""
PATIENCE = 60
POLL = 0.05
FEWEST_COLOURS = 1000
COMMANDER = "Mira Okoye"
LONGEST_NAME = 30
COMMAND_CENTER = 1
DIALOGUE = "Guide/dialogue"

Places = dict[str, tuple[int, int]]


@dataclass(frozen=True)
class Step:
    """Clicks a widget until a line appears in the log, since a screen that is still busy takes no click."""

    path: str
    until: str
    speeches: int = 0
    """How often the adviser speaks first."""
    retry: float = 1
    """Seconds. Long where a click too many would land on the next screen."""


NOTICE = Step("Notice/Button_2", "closed Notice", retry=5)
SIGN_UP = (
    NOTICE,
    Step("button_kuaisu", "opening Login", retry=5),
    Step("loginButton", "opening ChuangJianJueSe", retry=5),
)
NAME_FIELD = "ChuangJianJueSe/TextField_UserName"
CONFIRM = Step("ChuangJianJueSe/Button_Confirm", "opening HomeMain", retry=5)
TUTORIAL = (
    Step("building7/Image_3", "opening BuildlistPanel", speeches=2),
    Step("BuildlistPanel/viewItem2/infobtn_1", "closed BuildlistPanel"),
    Step("MainCity/viewItem1/Image_3", "opening BuildingPanel", speeches=1),
    Step("BuildingPanel/infobtn_3", "opening BuildInfoPanel"),
    Step("BuildInfoPanel/infobtn_2", "closed BuildInfoPanel", speeches=1),
    Step("HomeTop/button_Info", "opening Accelerate"),
    Step("Accelerate/viewItem402101/Button_Use", "closed Accelerate"),
    Step(DIALOGUE, "closed Guide", speeches=1),
)
MAP = Step("HomeBottom/mainbtn", "opening World", retry=5)
RETURN = (NOTICE, Step("button_denglu", "opening Login", retry=5), Step("loginButton", "opening HomeMain", retry=5))


def rehearse(programs: Path) -> Places:
    """Takes the same road off screen, and notes the centre of each widget in window pixels."""
    script: list[str] = []

    def take(*steps: Step) -> None:
        for step in steps:
            script.extend([f"until {DIALOGUE}", "wait 12", f"tap {DIALOGUE}"] * step.speeches)
            script.extend([f"wait {12 if step.path == DIALOGUE else 2}", f"until {step.path}"])
            script.extend([f"tree {step.path}", f"tap {step.path}"])

    take(*SIGN_UP)
    script.extend(["wait 2", f"tree {NAME_FIELD}"])
    take(CONFIRM, *TUTORIAL, MAP)
    script.append("restart")
    take(*RETURN)

    drive = [programs / "quillfen-drive", "--size", f"{DESIGN_WIDTH}x{DESIGN_HEIGHT}"]
    run = subprocess.run(drive, input="\n".join(script), capture_output=True, text=True, check=False)
    if run.returncode != 0:
        sys.exit(f"The rehearsal failed: {run.stdout.splitlines()[-1:]}\n{run.stderr}")
    places = {}
    for command, result in zip(script, map(json.loads, run.stdout.splitlines())):
        if "tree" in result:
            x, y, width, height = result["tree"]["box"]
            places[command.split()[1]] = round((x + width / 2) * SCALE), HEIGHT - round((y + height / 2) * SCALE)
    return places


def holds_within(seconds: float, condition: Callable[[], object]) -> bool:
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(POLL)
    return True


def await_that(what: str, condition: Callable[[], object]) -> None:
    if not holds_within(PATIENCE, condition):
        sys.exit(f"Waited in vain until {what}.")


class Desktop:
    """An X display, an empty home folder and a sandbox. All that it starts ends with `stack`."""

    def __init__(self, stack: ExitStack, programs: Path) -> None:
        self._stack = stack
        self.programs = programs
        self.home = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="quillfen-window-")))
        self.settings = self.home / "settings.json"
        self._environment = os.environ | {
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_CACHE_HOME": str(self.home / "cache"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "SDL_VIDEODRIVER": "x11",
            "SDL_AUDIODRIVER": "dummy",
        }
        server = self.start("Xvfb", "-displayfd", 1, "-noreset", "-screen", 0, f"{WIDTH}x{HEIGHT}x24",
                            "-fbdir", self.home, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self._environment["DISPLAY"] = f":{int(server.stdout.readline())}"
        self.start(programs / "quillfen-sandbox", "--settings", self.settings, "--state", self.home / "state.json")
        await_that("the sandbox listens", self.settings.exists)
        self.settings.write_text(json.dumps(json.loads(self.settings.read_text()) | {"DEBUG": 1}))

    def start(self, *command: object, **streams: object) -> subprocess.Popen:
        process = subprocess.Popen(list(map(str, command)), env=self._environment, **streams)
        self._stack.enter_context(process)
        self._stack.callback(process.terminate)
        return process

    def xdotool(self, *arguments: object) -> None:
        subprocess.run(["xdotool", *map(str, arguments)], env=self._environment, check=True)

    def shows_a_picture(self) -> bool:
        pixels = (self.home / "Xvfb_screen0").read_bytes()[-WIDTH * HEIGHT * 4:]
        return len(set(memoryview(pixels).cast("I"))) >= FEWEST_COLOURS

    def saved_players(self) -> list[dict]:
        return json.loads((self.home / "state.json").read_text())["players"]


class Visit:
    """One run of the game, from its start to the notice and on."""

    def __init__(self, desktop: Desktop, places: Places) -> None:
        self._desktop = desktop
        self._places = places
        self._log = desktop.home / "game.log"
        with self._log.open("w") as log:
            self._game = desktop.start(desktop.programs / "quillfen", "--settings", desktop.settings,
                                       "--size", f"{WIDTH}x{HEIGHT}", stderr=log)
        await_that("the notice opens", lambda: self._has_logged("opening Notice"))

    def take(self, *steps: Step) -> None:
        for step in steps:
            print(f"{step.path}, until '{step.until}'", flush=True)
            self._take(step)

    def retype(self, field: str, text: str) -> None:
        self._settle()
        self._click(field)
        self._settle()
        self._desktop.xdotool("key", "End", *["BackSpace"] * LONGEST_NAME, "type", text)

    def resize(self, width: int, height: int, screen: str) -> None:
        """Drags the window to another shape, and waits until the game has laid out again what was open, in place:
        nothing opens or closes for it."""
        self._settle()
        start = self._log.stat().st_size
        self._desktop.xdotool("search", "--sync", "--onlyvisible", "--name", ".", "windowsize", "%1", width, height)
        await_that(f"{screen} is laid out again", lambda: self._has_logged_part(" laid out again for ", start))
        self._settle()
        if self._has_logged_part(" opening ", start) or self._has_logged_part(" closed ", start):
            sys.exit(f"The resize opened or closed screens about {screen}:\n{self._log.read_text()[start:]}")

    def dismiss_gifts(self) -> None:
        """Closes the day's gifts, which open by themselves at a login while one waits to be claimed."""
        start = self._log.stat().st_size
        if not holds_within(5, lambda: self._has_logged("opening Packs_Seven", 0)):
            return
        deadline = time.monotonic() + PATIENCE
        self._settle()
        # The panel's close button, in the top right corner of every full panel.
        corner = (round(596 * SCALE), round(44 * SCALE))
        while not self._has_logged("closed Packs_Seven", start):
            self._desktop.xdotool("mousemove", *corner, "click", 1)
            if holds_within(2, lambda: self._has_logged("closed Packs_Seven", start)):
                return
            if time.monotonic() > deadline:
                sys.exit(f"The day's gifts did not close:\n{self._log.read_text()[start:]}")

    def quit(self) -> None:
        """The signal reaches the game as the same event that closing its window does."""
        self._game.terminate()
        if self._game.wait(PATIENCE) != 0 or "Uncaught error" in self._log.read_text():
            sys.exit(f"The game ended badly, with status {self._game.returncode}:\n{self._log.read_text()}")

    def _take(self, step: Step) -> None:
        start = self._log.stat().st_size
        deadline = time.monotonic() + PATIENCE
        self._settle()
        for path in itertools.cycle([DIALOGUE, step.path] if step.speeches else [step.path]):
            self._click(path)
            if holds_within(step.retry / (2 if step.speeches else 1), lambda: self._has_logged(step.until, start)):
                return
            if time.monotonic() > deadline:
                sys.exit(f"Clicking {step.path} did not lead to '{step.until}':\n{self._log.read_text()[start:]}")

    def _settle(self) -> None:
        """Gives a screen the time to pop in."""
        time.sleep(1)

    def _click(self, path: str) -> None:
        self._desktop.xdotool("mousemove", *self._places[path], "click", 1)

    def _has_logged_part(self, part: str, start: int) -> bool:
        """Whether a line since `start` holds `part`."""
        self._has_logged("", start)
        return part.encode() in self._log.read_bytes()[start:]

    def _has_logged(self, line: str, start: int = 0) -> bool:
        if self._game.poll() is not None:
            sys.exit(f"The game ended with status {self._game.returncode}:\n{self._log.read_text()}")
        return f" {line}\n".encode() in self._log.read_bytes()[start:]


def has_progressed(player: dict) -> bool:
    levels = {each["buildingId"]: each["level"] for each in player["slices"]["buildings"]["buildings"]}
    return player["roleName"] == COMMANDER and levels[COMMAND_CENTER] == 2


def main(programs: Path) -> None:
    places = rehearse(programs)
    with ExitStack() as stack:
        desktop = Desktop(stack, programs)
        first = Visit(desktop, places)
        first.take(*SIGN_UP)
        first.retype(NAME_FIELD, COMMANDER)
        first.take(CONFIRM, *TUTORIAL, MAP)
        await_that("the window shows a picture", desktop.shows_a_picture)
        first.resize(WIDTH, RESIZED_HEIGHT, "World")
        await_that("the typed name and the upgrade are saved", lambda: any(map(has_progressed, desktop.saved_players())))
        first.quit()

        # Were the account forgotten or the tutorial back, these clicks would lead nowhere.
        second = Visit(desktop, places)
        second.take(*RETURN)
        second.dismiss_gifts()
        second.take(MAP)
        second.quit()


if __name__ == "__main__":
    main(Path(sys.argv[1]))
