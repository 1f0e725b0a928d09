#!/usr/bin/env python3
"""Measures the real game in a real window, beside an empty one and one that draws a single full-window
textured quad a frame, the yardstick for the cost of drawing. It needs an X display to itself:

    xvfb-run -s '-screen 0 640x960x24' bench/window/measure.py build/release/bin

With --json, the figures also go to a file, which tools/performance-table reads.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import tempfile
import time
from collections.abc import Iterator
from contextlib import contextmanager
from pathlib import Path

WIDTH, HEIGHT = 640, 960
STARTS = 9
PATIENCE_SECONDS = 30
POLL_SECONDS = 0.02
SETTLE_SECONDS = 4
WATCH_SECONDS = 5
# The screens that are watched, each with the taps that lead to it from the one before.
ROAD = {
    "title": [],
    "home": ["Notice/Button_2", "button_kuaisu", "Login/loginButton"],
    "panel over home": ["MainCity/viewItem7/Image_3"],
    "settings": ["BuildingPanel/closebtn", "HomeBottom/setingbtn"],
    "world map": ["More/Button_back", "HomeBottom/mainbtn"],
}

# The screens whose ground is then dragged, and from where: the mouse is held and moved a few pixels a frame,
# back and forth. The ground follows the mouse, so it is let go over the point of the ground where it was
# pressed; on the map that must be off the stars, since a drag that ends on a star opens its panel: the taps
# that open the map again would then close the panel and go home, and the next round drag the city.
DRAGS = {"home": (320, 600), "world map": (380, 320)}
# What opens the screen again before each drag after the first: home, and back to the map.
AGAIN = {"world map": ["HomeBottom/mainbtn", "HomeBottom/mainbtn"]}
DRAG_STEP = (3, 2)
DRAG_ROUNDS = 3

# The screens whose openings are timed, each a road of taps from the login: those marked with a name open the
# screen, and the others lead to that tap or close what it opened. Each screen is opened twice, the second time
# a few seconds after it was closed, and each in a game of its own, as a player who comes to it first: a screen
# opened after others finds their glyphs, texture pages and armature files there, and its first frames cost
# less than the player's.
LOGIN = [(None, "Notice/Button_2"), (None, "button_kuaisu"), (None, "Login/loginButton"), (None, "HomeBottom/mainbtn")]
OPENINGS = {
    "regions overview": LOGIN + [
        ("first", "World/export_Copy"), (None, "Button_tuichu"), ("again", "World/export_Copy"),
        (None, "Button_tuichu"),
    ],
    "chapter map": LOGIN + [
        (None, "World/pve_battle"), (None, "Ship_Expedition/viewItem1/Button_Expedition"),
        (None, "Pve_Section/Button_zuo"), ("first", "Pve_Section/PageView_1"), (None, "Pve_Level_Pop/Button_3"),
        (None, "Pve_Section/Button_zuo"), ("again", "Pve_Section/PageView_1"),
    ],
}
OPENING_SECONDS = 1
CLOSED_SECONDS = 3
DRAG_FRAMES_EACH_WAY = 40
FRAME_SECONDS = 1 / 60

Point = tuple[int, int]


class Program:
    """A running program whose frames are logged."""

    def __init__(self, process: subprocess.Popen[bytes], output: Path, started: float) -> None:
        self.process = process
        self.output = output
        self.started = started

    def frames(self) -> list[float]:
        return [moment for moment, _ in self.timed_frames()]

    def timed_frames(self) -> list[tuple[float, float]]:
        """Each frame's moment, and the processor seconds of the main thread until then."""
        return [(float(moment), float(cpu)) for moment, cpu
                in re.findall(r"^frame (\S+) (\S+)\n", self.output.read_text(), re.MULTILINE)]

    def await_first_frame(self) -> float:
        """Its seconds since the launch."""
        while not (frames := self.frames()):
            if self.process.poll() is not None or time.monotonic() > self.started + PATIENCE_SECONDS:
                raise SystemExit(f"No frame was shown:\n{self.output.read_text()}")
            time.sleep(POLL_SECONDS)
        return frames[0] - self.started

    def resident_megabytes(self) -> float:
        pages = int(Path(f"/proc/{self.process.pid}/statm").read_text().split()[1])
        return pages * os.sysconf("SC_PAGE_SIZE") / 2**20

    def cpu_seconds(self) -> float:
        """Of all threads, so the software renderer's are included."""
        threads = Path(f"/proc/{self.process.pid}/task").glob("*/schedstat")
        return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


@contextmanager
def running(command: list[str | Path], **options) -> Iterator[subprocess.Popen[bytes]]:
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextmanager
def launched(programs: Path, name: str, *arguments: str | Path) -> Iterator[Program]:
    # With no session bus, the player's own keyring is left alone.
    environment = os.environ | {"LD_PRELOAD": str(programs / "libquillfen-frame-log.so"),
                                "SDL_AUDIODRIVER": "dummy", "DBUS_SESSION_BUS_ADDRESS": "disabled:"}
    with tempfile.NamedTemporaryFile() as output:
        started = time.monotonic()
        with running([programs / name, *arguments], env=environment, stdout=output, stderr=output) as process:
            yield Program(process, Path(output.name), started)


@contextmanager
def game(programs: Path, settings: Path) -> Iterator[Program]:
    with (tempfile.TemporaryDirectory() as data,
          launched(programs, "quillfen", "--settings", settings, "--data-dir", data,
                   "--size", f"{WIDTH}x{HEIGHT}") as program):
        yield program


@contextmanager
def sandbox(programs: Path) -> Iterator[Path]:
    """Gives the game's settings file."""
    with tempfile.TemporaryDirectory() as folder:
        settings = Path(folder) / "settings.json"
        with running([programs / "quillfen-sandbox", "--veteran", "--settings", settings],
                     stdout=subprocess.DEVNULL) as process:
            while not settings.exists() and process.poll() is None:
                time.sleep(POLL_SECONDS)
            yield settings


def locate_taps(programs: Path, settings: Path) -> dict[str, Point]:
    """Has the scripted player go the road first, to learn where in the window each tap falls."""
    paths = [path for taps in ROAD.values() for path in taps]
    script = "".join(f"until {path}\nwait 1\ntree {path}\ntap {path}\n" for path in paths)
    played = subprocess.run([programs / "quillfen-drive", "--settings", settings], input=script, text=True,
                            capture_output=True, check=True)
    boxes = [line["tree"]["box"] for line in map(json.loads, played.stdout.splitlines()) if "tree" in line]
    return {path: (round(x + width / 2), round(HEIGHT - y - height / 2))
            for path, (x, y, width, height) in zip(paths, boxes, strict=True)}


def locate_road(programs: Path, settings: Path, paths: list[str]) -> list[Point]:
    script = "".join(f"until {path}\nwait 1\ntree {path}\ntap {path}\n" for path in paths)
    played = subprocess.run([programs / "quillfen-drive", "--settings", settings], input=script, text=True,
                            capture_output=True, check=True)
    boxes = [line["tree"]["box"] for line in map(json.loads, played.stdout.splitlines()) if "tree" in line]
    return [(round(x + width / 2), round(HEIGHT - y - height / 2))
            for (x, y, width, height) in boxes]


def report_openings(programs: Path, settings: Path, figures: dict) -> None:
    """Every frame is drawn while the frame rate shows, so that the time between two frames is the time that
    the later one took."""
    counted = Path(settings).with_name("counted.json")
    counted.write_text(json.dumps(json.loads(Path(settings).read_text()) | {"DEBUG_FPS": True}))
    for screen, road in OPENINGS.items():
        points = locate_road(programs, settings, [path for _, path in road])
        if len(points) != len(road):
            raise SystemExit(f"The scripted player did not find every tap of the road to the {screen}.")
        with game(programs, counted) as program:
            program.await_first_frame()
            time.sleep(2 * SETTLE_SECONDS)
            for index, ((timed, _), point) in enumerate(zip(road, points)):
                tapped = time.monotonic()
                subprocess.run(["xdotool", "mousemove", *map(str, point), "click", "1"], check=True)
                if not timed:
                    following = road[index + 1][0] if index + 1 < len(road) else None
                    time.sleep(CLOSED_SECONDS if following == "again" else 2)
                    continue
                time.sleep(OPENING_SECONDS)
                figures[f"{screen} {timed}"] = report_opening(f"{screen} {timed}", program, tapped)
                time.sleep(1)


def report_opening(name: str, program: Program, tapped: float) -> dict:
    """Of the frames shown in the second after the tap."""
    timed = program.timed_frames()
    before = [cpu for moment, cpu in timed if moment < tapped]
    shown = [(moment, cpu) for moment, cpu in timed if tapped < moment < tapped + OPENING_SECONDS]
    moments = [tapped] + [moment for moment, _ in shown]
    frames = [later - earlier for earlier, later in zip(moments, moments[1:])]
    cpus = [cpu for _, cpu in shown]
    works = [later - earlier for earlier, later in zip(before[-1:] + cpus, cpus)]
    worst = max(frames, default=OPENING_SECONDS)
    lost = sum(max(0.0, frame - FRAME_SECONDS) for frame in frames)
    most = max(range(len(works)), key=works.__getitem__, default=None)
    where = (f" (frame {most}, {(shown[most][0] - tapped) * 1000:.0f} ms after the tap)" if most is not None
             else "")
    print(f"{name:24}: {len(frames):3} frames in {OPENING_SECONDS} s, the longest {worst * 1000:5.0f} ms, "
          f"{lost * 1000:5.0f} ms lost below 60 frames a second; the most of the main thread "
          f"{max(works, default=0) * 1000:5.1f} ms{where}")
    return {"frames": len(frames), "longestMs": worst * 1000, "lostMs": lost * 1000,
            "mostMainMs": max(works, default=0) * 1000,
            "over17MainMs": sum(work > 0.017 for work in works), "over33Ms": sum(frame > 0.033 for frame in frames)}


def report_first_frames(programs: Path, settings: Path, figures: dict) -> None:
    empty_times, game_times = [], []
    for _ in range(STARTS):
        with launched(programs, "quillfen-empty-window") as program:
            empty_times.append(program.await_first_frame())
        with game(programs, settings) as program:
            game_times.append(program.await_first_frame())
    empty, ours = statistics.median(empty_times), statistics.median(game_times)
    print(f"first frame, median of {STARTS}: empty window {empty * 1000:.0f} ms, "
          f"game {ours * 1000:.0f} ms ({ours / empty:.2f} x)")
    figures["first frame"] = {"emptyMs": empty * 1000, "gameMs": ours * 1000, "ratio": ours / empty}


def report_screen(name: str, program: Program, empty_megabytes: float, quad: float | None = None) -> dict:
    """Gives the CPU seconds of a frame shown (`cpuFrame`), or of a second where it shows none. Against the
    quad, it compares the CPU of a frame."""
    frames, cpu = len(program.frames()), program.cpu_seconds()
    time.sleep(WATCH_SECONDS)
    frames, cpu = len(program.frames()) - frames, program.cpu_seconds() - cpu
    megabytes = program.resident_megabytes()
    per_frame = cpu / frames if frames else cpu / WATCH_SECONDS
    print(f"{name:16}{megabytes:5.0f} MB ({megabytes / empty_megabytes:.2f} x){frames / WATCH_SECONDS:5.0f} frames/s"
          f"{cpu / WATCH_SECONDS:6.0%} of a core" + (f"{per_frame * 1000:6.1f} ms of CPU a frame" if frames else "")
          + (f" ({per_frame / quad:.2f} x the quad's)" if quad and frames else ""), flush=True)
    return {"megabytes": megabytes, "memoryRatio": megabytes / empty_megabytes, "framesPerSecond": frames / WATCH_SECONDS,
            "cores": cpu / WATCH_SECONDS, "cpuFrame": per_frame, "cpuFrameMs": per_frame * 1000 if frames else None,
            "quadRatio": per_frame / quad if quad and frames else None}


def report_drag(name: str, program: Program, start: Point, empty_megabytes: float, quad: float) -> dict:
    """Holds the mouse on the ground and moves it, as long as the screen is watched and a little more."""
    dx, dy = DRAG_STEP
    strokes = int((WATCH_SECONDS + 2) / FRAME_SECONDS / DRAG_FRAMES_EACH_WAY / 2) + 1
    way = [f"mousemove_relative -- {dx} {dy} sleep {FRAME_SECONDS:.4f}"] * DRAG_FRAMES_EACH_WAY
    back = [f"mousemove_relative -- {-dx} {-dy} sleep {FRAME_SECONDS:.4f}"] * DRAG_FRAMES_EACH_WAY
    chain = " ".join((way + back) * strokes).split()
    subprocess.run(["xdotool", "mousemove", *map(str, start), "mousedown", "1"], check=True)
    with subprocess.Popen(["xdotool", *chain]) as moving:
        time.sleep(1)
        figure = report_screen(name, program, empty_megabytes, quad)
        moving.wait()
    # Let go away from where it was pressed, as a player does: let go where it began, after strokes that end
    # where they began, it may count as a tap, which on the map opens a star's panel over it.
    subprocess.run(["xdotool", "mousemove_relative", "--", str(10 * dx), str(10 * dy), "mouseup", "1"], check=True)
    time.sleep(SETTLE_SECONDS)
    return figure


def quad_frame(programs: Path, empty_megabytes: float) -> dict:
    with launched(programs, "quillfen-quad-window") as program:
        program.await_first_frame()
        time.sleep(SETTLE_SECONDS)
        return report_screen("quad", program, empty_megabytes)


def show_game(shown: bool) -> None:
    subprocess.run(["xdotool", "search", "--name", "^Quillfen$", "windowmap" if shown else "windowunmap"], check=True)
    time.sleep(SETTLE_SECONDS)


def report_screens(programs: Path, settings: Path, drags: bool, figures: dict) -> None:
    with launched(programs, "quillfen-empty-window") as program:
        program.await_first_frame()
        time.sleep(SETTLE_SECONDS)
        empty_megabytes = program.resident_megabytes()
        figures["empty window"] = report_screen("empty window", program, empty_megabytes)
    with launched(programs, "quillfen-quad-window", "--blended") as program:
        program.await_first_frame()
        time.sleep(SETTLE_SECONDS)
        figures["blended quad"] = report_screen("blended quad", program, empty_megabytes)
    figures["quad"] = quad_frame(programs, empty_megabytes)
    quad = figures["quad"]["cpuFrame"]

    points = locate_taps(programs, settings)
    with game(programs, settings) as program:
        program.await_first_frame()
        time.sleep(2 * SETTLE_SECONDS)
        for screen, taps in ROAD.items():
            for path in taps:
                subprocess.run(["xdotool", "mousemove", *map(str, points[path]), "click", "1"], check=True)
                time.sleep(SETTLE_SECONDS)
            figures[screen] = report_screen(screen, program, empty_megabytes, quad)
            if not drags or screen not in DRAGS:
                continue
            # The quad window's frame moves with the machine from minute to minute, so each drag is measured
            # just after a quad of its own, with the game hidden meanwhile.
            rounds = []
            for round_ in range(DRAG_ROUNDS):
                show_game(False)
                beside = quad_frame(programs, empty_megabytes)
                show_game(True)
                if round_ > 0:
                    # Once let go, the map takes no drag again until it is opened anew.
                    for path in AGAIN.get(screen, []):
                        subprocess.run(["xdotool", "mousemove", *map(str, points[path]), "click", "1"], check=True)
                        time.sleep(2 * SETTLE_SECONDS)
                dragged = report_drag(f"{screen} dragged", program, DRAGS[screen], empty_megabytes,
                                      beside["cpuFrame"])
                rounds.append(dragged | {"quadCpuFrameMs": beside["cpuFrameMs"]})
            figures[f"{screen} dragged"] = rounds
            ratios = sorted(each["quadRatio"] for each in rounds)
            print(f"{screen} dragged against the quad beside it, {DRAG_ROUNDS} rounds: "
                  f"{', '.join(f'{ratio:.2f}' for ratio in ratios)} x", flush=True)
        show_game(False)
        figures["hidden"] = report_screen("hidden", program, empty_megabytes, quad)
        if "connecting to" not in program.output.read_text():
            raise SystemExit("The taps did not lead into the game, so these figures are of other screens.")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("programs", type=Path, help="the bin folder of a release build")
    parser.add_argument("--screens", action="store_true", help="only the screens, without the launches")
    parser.add_argument("--drags", action="store_true", help="also drag the city and the map")
    parser.add_argument("--openings", action="store_true",
                        help="only the frames of the regions overview and a chapter's map as they open")
    parser.add_argument("--json", type=Path, help="also write the figures to this file")
    arguments = parser.parse_args()
    programs = arguments.programs.resolve()
    figures: dict = {"load": os.getloadavg()[0]}
    with sandbox(programs) as settings:
        if arguments.openings:
            report_openings(programs, settings, figures)
        else:
            if not arguments.screens:
                report_first_frames(programs, settings, figures)
            report_screens(programs, settings, arguments.drags, figures)
    figures["loadAfter"] = os.getloadavg()[0]
    print(f"load average {figures['load']:.1f} before, {figures['loadAfter']:.1f} after")
    if arguments.json:
        arguments.json.write_text(json.dumps(figures, indent=1))


if __name__ == "__main__":
    main()
