"""Writes docs/screen-index.md, the map from each module's name to what the player sees there.

    python3 -m tools.codegen.screen_index

A module's name is its layout's, which the content names too, so a name may say little (`Pve_Level_1001`,
`Galaxy_Lingdi`). The `///` comment right above its constant in its feature's Modules.h says what the player sees
there: its first sentence goes into the index, so it is written in the player's words; what follows it may speak to a
developer. A module without one fails the run. For the rest, the index reads the tree:

- reached from: the modules whose logic opens the module or whose layout embeds it, and the other files that open it,
  by their names (a scene, a flow, a store's hook). Where the code cannot tell, a line `/// Reached: ...` of the
  comment says it instead, and is shown as written; a module that it names in backticks counts as a host.
- journey: the first journey, by path, whose commands name the module, as a path step names a screen by its root;
  one of the folder named as its feature comes first. A step file counts for the journeys that include it. The
  journeys of `broken/`, which open every screen to feed it forgeries, do not count. A module that no journey names,
  such as a row, is played by its nearest host's journey, shown with the host's name.
"""

from __future__ import annotations

import re
import sys
from dataclasses import dataclass
from pathlib import Path

from tools.source import ROOT, Origin, SourceError, write_if_changed

FEATURES = Path("script/quillfen")
JOURNEYS = Path("tests/journeys")
INDEX = Path("docs/screen-index.md")
COMMAND = "python3 -m tools.codegen.screen_index"
# Code that may open a module: the client's. The tools' and the tests' do not count.
OPENING_CODE = ("script", "src")

CONSTANT = re.compile(r'^inline constexpr (Module|Part)<.*?>\s+(\w+)\{"(\w+)"', re.M)
REACHED = re.compile(r"^Reached:\s*(.+)$")
# A line that begins with `Reached:` but is joined to the one before it would be read as the player's words.
STRAY_REACHED = re.compile(r".\bReached:")
# A sentence ends at a full stop that a space or the end follows.
SENTENCE_END = re.compile(r"(?<=[.!?])(\s|$)")
# What reads or closes a module, rather than opening it, in the statement before its name.
NOT_OPENING = re.compile(r"destoryModule|getLogic|getModuleByName|isOpen|shown\(|for \(")
USING_MODULES = re.compile(r"using namespace (qf::)?modules;")
EMBED = re.compile(r'\bmodule="(\w+)"')
QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"')
NAMED = re.compile(r"`(\w+)`")
# The commands whose arguments are paths or a module's name; `expect` takes a path and then a text.
TAKE_PATHS = {"tap", "hold", "drag", "reveal", "until", "gone", "apart", "inside", "tree", "open"}
INCLUDE = re.compile(r"^include\s+(\S+)", re.M)
SHOWN_OPENERS = 3


class Uncommented(Exception):
    """Modules without a comment, or with a `Reached:` that is not a line of its own; one a line."""


@dataclass(frozen=True)
class Screen:
    """One module, as its constant declares it."""

    name: str
    kind: str  # "Module" or "Part"
    feature: str
    sees: str
    reached: str | None  # as its comment words it

    @property
    def kind_word(self) -> str:
        return "screen" if self.kind == "Module" else "part"


def doc_comment(lines: list[str], line: int) -> list[str]:
    """The `///` lines right above line `line`, without their slashes."""
    comment = []
    while line > 0 and lines[line - 1].lstrip().startswith("///"):
        line -= 1
        comment.insert(0, lines[line].lstrip()[3:].strip())
    return comment


def first_sentence(text: str) -> str:
    end = SENTENCE_END.search(text)
    return text[:end.start()] if end else text


class Index:
    """The index of the repository at `root`."""

    def __init__(self, root: Path = ROOT) -> None:
        self.root = root

    def screens(self) -> list[Screen]:
        screens = []
        errors = []
        for file in sorted((self.root / FEATURES).glob("*/Modules.h")):
            text = file.read_text(encoding="utf-8")
            lines = text.splitlines()
            for match in CONSTANT.finditer(text):
                line = text.count("\n", 0, match.start())
                comment = doc_comment(lines, line)
                reached = [REACHED.match(entry) for entry in comment]
                said = " ".join(entry for entry, phrase in zip(comment, reached) if not phrase and entry)
                name = match.group(3)
                origin = Origin(file.relative_to(self.root), line + 1)
                if STRAY_REACHED.search(said):
                    errors.append(str(SourceError(origin, f"{name}'s comment has `Reached:` within a line, where "
                                                          "it would be read as what the player sees")))
                    continue
                if not said:
                    errors.append(str(SourceError(origin, f"{name} has no /// comment above its constant to say "
                                                          "what the player sees there")))
                    continue
                phrase = next((found.group(1) for found in reached if found), None)
                screens.append(Screen(name, match.group(1), file.parent.name, first_sentence(said), phrase))
        if errors:
            raise Uncommented("\n".join(errors))
        return screens

    def openers(self, names: set[str]) -> dict[str, set[str]]:
        """For each module, the modules whose logic opens it or whose layout embeds it, and the other files whose
        code opens it, by their file names."""
        openers: dict[str, set[str]] = {name: set() for name in names}
        layouts = {layout.stem for layout in (self.root / FEATURES).glob("*/control/*.xml")}
        qualified = re.compile(r"\bmodules::(\w+)")
        # A file that uses the namespace may name its modules bare.
        bare = re.compile(r"\b(\w+)\b")
        for folder in OPENING_CODE:
            for file in sorted((self.root / folder).rglob("*")):
                if file.suffix not in (".h", ".cpp"):
                    continue
                text = file.read_text(encoding="utf-8")
                module = file.stem.removesuffix("Logic")
                opener = module if file.stem.endswith("Logic") and module in layouts else file.name
                reference = bare if USING_MODULES.search(text) else qualified
                for match in reference.finditer(text):
                    name = match.group(1)
                    # From the statement's start: a block's brace ends its line, a list's does not.
                    start = max(text.rfind(mark, 0, match.start()) for mark in (";", "}", "{\n"))
                    if name not in names or NOT_OPENING.search(text, start + 1, match.start()):
                        continue
                    if opener != name:
                        openers[name].add(opener)
        # A layout may embed a part that has no constant, as only its own feature builds it.
        for layout in sorted((self.root / FEATURES).glob("*/control/*.xml")):
            host = layout.stem
            for name in EMBED.findall(layout.read_text(encoding="utf-8")):
                if name != host:
                    openers.setdefault(name, set()).add(host)
        return openers

    def journeys(self, screens: list[Screen]) -> dict[str, str]:
        """For each module that some journey names, the first such journey of the folder named as its feature's,
        or else the first of all."""
        naming: dict[str, list[str]] = {}
        longest_first = sorted((screen.name for screen in screens), key=len, reverse=True)
        word = re.compile(r"\b(" + "|".join(longest_first) + r")\b")
        for journey in sorted((self.root / JOURNEYS).rglob("*.journey")):
            path = journey.relative_to(self.root / JOURNEYS)
            if path.parts[0] == "broken":
                continue
            for name in dict.fromkeys(word.findall(self.commands(journey))):
                naming.setdefault(name, []).append(path.with_suffix("").as_posix())
        first = {}
        for screen in screens:
            paths = naming.get(screen.name, [])
            own = [path for path in paths if path.startswith(f"{screen.feature}/")]
            if paths:
                first[screen.name] = (own or paths)[0]
        return first

    def commands(self, file: Path, seen: frozenset[Path] = frozenset()) -> str:
        """The paths and names that the journey's commands and the step files that it includes take: no comment,
        no text to look for or type, no quoted text."""
        text = file.read_text(encoding="utf-8")
        out = []
        for line in text.splitlines():
            command, _, rest = QUOTED.sub('""', line).strip().partition(" ")
            if command == "expect":
                out.append(rest.partition(" ")[0])
            elif command in TAKE_PATHS:
                out.append(rest)
        for steps in INCLUDE.findall(text):
            included = (file.parent / steps).resolve()
            if included not in seen and included.is_file():
                out.append(self.commands(included, seen | {file.resolve()}))
        return "\n".join(out)

    def table(self) -> str:
        screens = self.screens()
        names = {screen.name for screen in screens}
        openers = self.openers(names)
        journeys = self.journeys(screens)
        # The modules that a `Reached:` phrase names count as hosts too, for a journey.
        hosts = openers | {screen.name: openers[screen.name] | set(NAMED.findall(screen.reached or "")) & names
                           for screen in screens}
        rows = []
        for screen in sorted(screens, key=lambda screen: screen.name.lower()):
            cells = [
                f"`{screen.name}`",
                f"{screen.sees} ({screen.kind_word})",
                f"`{screen.feature}/`",
                screen.reached or self.reached_from(openers[screen.name]),
                self.journey_of(screen.name, hosts, journeys),
            ]
            rows.append("| " + " | ".join(cell.replace("|", "\\|") for cell in cells) + " |")
        return "\n".join([
            f"<!-- Generated by tools/codegen/screen_index.py from the comments of the modules: {COMMAND} -->",
            "# Screen index",
            "",
            "Every module by its name, which is its layout's: what the player sees there, the feature folder under",
            "`script/quillfen/` that holds it, the modules that open or embed it, and a journey of `tests/journeys/`",
            "that plays it. The second column is the first sentence of the `///` comment above the module's",
            "constant in its feature's `Modules.h`; [screens.md](screens.md) tells how to write one and how the",
            "other columns are found.",
            "",
            "| module | what the player sees | folder | reached from | journey |",
            "|---|---|---|---|---|",
            *rows,
            "",
        ])

    @staticmethod
    def reached_from(openers: set[str]) -> str:
        if not openers:
            return "no code opens it"
        names = sorted(openers, key=str.lower)
        shown = ", ".join(f"`{name}`" for name in names[:SHOWN_OPENERS])
        return shown + (f" and {len(names) - SHOWN_OPENERS} more" if len(names) > SHOWN_OPENERS else "")

    @staticmethod
    def journey_of(name: str, hosts: dict[str, set[str]], journeys: dict[str, str]) -> str:
        """Its own journey, or else that of the nearest host that has one."""
        if name in journeys:
            return f"`{journeys[name]}`"
        seen = {name}
        tier = [name]
        while tier:
            tier = sorted({host for module in tier for host in hosts.get(module, ())} - seen, key=str.lower)
            for host in tier:
                if host in journeys:
                    return f"`{journeys[host]}` (in `{host}`)"
            seen.update(tier)
        return "none"


def main() -> int:
    try:
        write_if_changed(ROOT / INDEX, Index().table())
    except Uncommented as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
