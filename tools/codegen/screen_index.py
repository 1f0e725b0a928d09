"""Writes docs/screen-index.md, the map from each module's name to what the player sees there.

    python3 -m tools.codegen.screen_index

Every module that a layout registers has a row: the screens and the parts that their constants in a feature's
Modules.h declare, and the rows, strips and pieces that only their layout names, in a table of their own. A module's
name is its layout's, which the content names too, so a name may say little (`Pve_Level_1001`, `Galaxy_Lingdi`). What
the player sees there is the first sentence of a comment, written in the player's words (what follows it may speak to
a developer): for a constant, the `///` comment right above it; for a module that has none, the `///` comment above
its logic class, or else the `<!-- -->` comment that opens its layout. A module without one fails the run. For the
rest, the index reads the tree:

- reached from: the modules whose logic opens the module, fills a row of it or embeds it in its layout, and the other
  files that open it, by their names (a scene, a flow, a store's hook). Where the code cannot tell, a line `/// Reached: ...` of the
  comment says it instead, and is shown as written; a module that it names in backticks counts as a host.
- title, for a screen: what the player reads at its top, the first text of the title style in its layout (its frames'
  included) that the layout or its logic fills, where the logic writes a text of the client or a literal; where it
  writes a value, a line `/// Title: ...` of the comment says it, with the value as a {placeholder}, and without one
  the run fails where the value is written. A screen without such a text says what is at its top instead.
- journey: of the journeys whose commands name the module, as a path step names a screen by its root, one of its
  feature's folder of journeys first (the folder that plays most of the feature's modules, as `alliance/` plays
  `union/`'s), then the one that names it most often, then the first by path. A step file counts for the journeys that include it. The
  journeys of `broken/`, which open every screen to feed it forgeries, do not count. A module that no journey names,
  such as a row, is played by its nearest host's journey, shown with the host's name.
"""

from __future__ import annotations

import re
import sys
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from tools.codegen.controls import Source, read_source
from tools.layout.expand import Expander
from tools.layout.reader import read
from tools.source import ROOT, Element, Origin, SourceError, write_if_changed

FEATURES = Path("script/quillfen")
SHARED_FRAMES = Path("content/layout/frames")
TEXTS = Path("content/text")
JOURNEYS = Path("tests/journeys")
INDEX = Path("docs/screen-index.md")
COMMAND = "python3 -m tools.codegen.screen_index"
# Code that may open a module: the client's. The tools' and the tests' do not count.
OPENING_CODE = ("script", "src")

# The formatter may break the line between the constant's name and its module's.
CONSTANT = re.compile(r'^inline constexpr (Module|Part)<[^;{]*>\s+(\w+)\s*\{\s*"(\w+)"', re.M)
LAYOUT_COMMENT = re.compile(r"\A\s*<!--(.*?)-->", re.S)
REACHED = re.compile(r"^Reached:\s*(.+)$")
# A line that begins with `Reached:` but is joined to the one before it would be read as the player's words.
STRAY_REACHED = re.compile(r".\bReached:")
# A sentence ends at a full stop that a space or the end follows.
SENTENCE_END = re.compile(r"(?<=[.!?])(\s|$)")
# What reads or closes a module, rather than opening it, in the statement before its name.
NOT_OPENING = re.compile(r"destoryModule|getLogic|getModuleByName|isOpen|shown\(|for \(")
USING_MODULES = re.compile(r"using namespace (qf::)?modules;")
# A member of a module's logic defined in a file of several, and a feature's logic header that a file includes.
DEFINED_LOGIC = re.compile(r"^[\w:<>,&* ]*?\b(\w+)Logic::\w+\(", re.M)
INCLUDED_LOGIC = re.compile(r'^#include "(script/quillfen/\w+/logic/\w+\.h)"', re.M)
EMBED = re.compile(r'\bmodule="(\w+)"')
# A `Title:` line says what the player reads at the top of a screen whose logic writes it from a value.
TITLE = re.compile(r"^Title:\s*(.+)$")
STRAY_TITLE = re.compile(r".\bTitle:")
# Where a logic's code writes to a widget of its control, and what of it the index can read: a text of the client's,
# or a literal.
VIEW_FIELD = re.compile(r"\bview\s*(?:->|\.)\s*(\w+)\b")
SET_TEXT = re.compile(r"\s*->\s*setText\(")
# A text of the client by a fixed key, or by one of two (`own ? "A" : "B"`).
CLIENT_TEXT = re.compile(r'\Al_lang->getClientText\((?:[^"?]*\?\s*)?"(\w+)"(?:\s*:\s*"(\w+)")?\)\Z')
LITERAL = re.compile(r'\A"((?:[^"\\]|\\.)*)"\Z')
LOGIC_CODE = (".h", ".cpp", ".inl")
QUOTED = re.compile(r'"(?:[^"\\]|\\.)*"')
NAMED = re.compile(r"`(\w+)`")
# The commands whose arguments are paths or a module's name; `expect` takes a path and then a text.
TAKE_PATHS = {"tap", "hold", "drag", "reveal", "until", "gone", "apart", "inside", "tree", "open"}
INCLUDE = re.compile(r"^include\s+(\S+)", re.M)
SHOWN_OPENERS = 3


class Uncommented(Exception):
    """Modules without a comment, or with a `Reached:` that is not a line of its own; one a line."""


@dataclass(frozen=True)
class Heading:
    """A layout's text of the title style."""

    field: str  # its name, by which the logic writes it; empty for one that no code can reach
    text: str  # as the layout gives it
    case: str = ""  # the case of the layout that shows it (`Title.Create`), of which one of a group is shown at a time


@dataclass(frozen=True)
class Screen:
    """One module, as its constant declares it."""

    name: str
    kind: str  # "Module" or "Part"; a module that only its layout names is a part
    feature: str
    sees: str
    reached: str | None  # as its comment words it
    control: str  # the stem of its control class, which code that fills it names
    said_title: str | None = None  # as its comment's `Title:` words it
    headings: tuple[Heading, ...] = ()  # its layout's texts of the title style, from the top


def described(comment: list[str], name: str, origin: Origin,
              errors: list[str]) -> tuple[str, str | None, str | None] | None:
    """What the player sees, the `Reached:` phrase and the `Title:` phrase, from a comment's lines; None for a comment
    that says nothing of what the player sees, and an error too where a phrase is joined to a line before it."""
    phrases = [REACHED.match(entry) or TITLE.match(entry) for entry in comment]
    said = " ".join(entry for entry, phrase in zip(comment, phrases) if not phrase and entry)
    for stray, label in ((STRAY_REACHED, "Reached:"), (STRAY_TITLE, "Title:")):
        if stray.search(said):
            errors.append(str(SourceError(origin, f"{name}'s comment has `{label}` within a line, where it would be "
                                                  "read as what the player sees")))
            return None
    if not said:
        return None

    def phrase(pattern: re.Pattern[str]) -> str | None:
        return next((found.group(1) for entry in comment if (found := pattern.match(entry))), None)

    return first_sentence(said), phrase(REACHED), phrase(TITLE)


def doc_comment(lines: list[str], line: int) -> list[str]:
    """The `///` lines right above line `line`, without their slashes."""
    comment = []
    while line > 0 and lines[line - 1].lstrip().startswith("///"):
        line -= 1
        comment.insert(0, lines[line].lstrip()[3:].strip())
    return comment


def argument(text: str, opening: int) -> str:
    """What lies between the bracket at `opening` and the one that closes it."""
    depth = 0
    for at in range(opening, len(text)):
        depth += {"(": 1, ")": -1}.get(text[at], 0)
        if depth == 0:
            return text[opening + 1:at]
    return text[opening + 1:]


def first_sentence(text: str) -> str:
    end = SENTENCE_END.search(text)
    return text[:end.start()] if end else text


class Index:
    """The index of the repository at `root`."""

    def __init__(self, root: Path = ROOT) -> None:
        self.root = root

    def screens(self) -> list[Screen]:
        """Every module that a layout registers, by its constant where it has one."""
        errors: list[str] = []
        declared: set[str] = set()
        screens = self.constants(errors, declared)
        controls = {}
        headings = {}
        layouts = sorted((self.root / FEATURES).glob("*/control/*.xml"))
        # A module may show another's view, of any feature.
        views = {layout.stem: layout for layout in layouts}
        for layout in layouts:
            source = read_source(layout)
            if source is None:
                continue
            found = self.headings(views.get(source.view, layout))
            for name in source.modules:
                controls[name] = source.control
                headings[name] = found
                if name not in declared:
                    screens.append(self.layout_part(name, source, errors))
        if errors:
            raise Uncommented("\n".join(errors))
        return [Screen(screen.name, screen.kind, screen.feature, screen.sees, screen.reached,
                       controls.get(screen.name, screen.name), screen.said_title, headings.get(screen.name, ()))
                for screen in screens if screen]

    def headings(self, layout: Path) -> tuple[Heading, ...]:
        """The layout's texts of the title style, in the order in which it writes them, the frames that it includes
        expanded: the first that says something is what the player reads at its top."""

        def frame(name: str, include: Element) -> Element:
            beside = include.origin.file.parent
            for folder in (beside if beside.name == "frames" else beside / "frames", self.root / SHARED_FRAMES):
                if (file := folder / f"{name}.xml").is_file():
                    return read(file, "frame")
            raise include.error(f"unknown frame '{name}'")

        def below(element: Element, case: str) -> Iterator[Heading]:
            case = element.attributes.get("case", case)
            if element.tag == "text" and "title" in element.attributes.get("style", "").split():
                yield Heading(element.attributes.get("name", ""), element.attributes.get("text", ""), case)
            for child in element.children:
                yield from below(child, case)

        return tuple(below(Element("layout", {}, Origin(layout), Expander(frame).children(read(layout, "layout"))), ""))

    def constants(self, errors: list[str], declared: set[str]) -> list[Screen]:
        """The modules that a feature's Modules.h declares, each of which goes into `declared`."""
        screens = []
        for file in sorted((self.root / FEATURES).glob("*/Modules.h")):
            text = file.read_text(encoding="utf-8")
            lines = text.splitlines()
            for match in CONSTANT.finditer(text):
                line = text.count("\n", 0, match.start())
                name = match.group(3)
                declared.add(name)
                origin = Origin(file.relative_to(self.root), line + 1)
                found = described(doc_comment(lines, line), name, origin, errors)
                if found is None:
                    if not any(error.startswith(f"{origin}:") for error in errors):
                        errors.append(str(SourceError(origin, f"{name} has no /// comment above its constant to "
                                                              "say what the player sees there")))
                    continue
                sees, reached, title = found
                screens.append(Screen(name, match.group(1), file.parent.name, sees, reached, name, title))
        return screens

    def layout_part(self, name: str, source: Source, errors: list[str]) -> Screen | None:
        """A module that only its layout names: a part, which its logic's comment or its layout's describes."""
        logic = self.root / source.feature / "logic" / f"{source.control}Logic.h"
        found = None
        if logic.is_file():
            lines = logic.read_text(encoding="utf-8").splitlines()
            opening = re.compile(rf"^class {source.control}Logic\b")
            line = next((number for number, text in enumerate(lines) if opening.match(text)), None)
            if line is not None:
                found = described(doc_comment(lines, line), name, Origin(logic.relative_to(self.root), line + 1),
                                  errors)
        if found is None:
            comment = LAYOUT_COMMENT.match(source.file.read_text(encoding="utf-8"))
            said = [entry.strip() for entry in comment.group(1).splitlines()] if comment else []
            found = described(said, name, Origin(source.file.relative_to(self.root)), errors)
        if found is None:
            errors.append(str(SourceError(Origin(source.file.relative_to(self.root)),
                                          f"{name} has no comment to say what the player sees there: a /// comment "
                                          f"above class {source.control}Logic, or a <!-- --> before its layout")))
            return None
        return Screen(name, "Part", source.feature.name, found[0], found[1], source.control)

    def openers(self, screens: list[Screen]) -> dict[str, set[str]]:
        """For each module, the modules whose logic opens it, fills a row of it by its control class or embeds it in
        its layout, and the other files whose code does so, by their file names."""
        names = {screen.name for screen in screens}
        openers: dict[str, set[str]] = {name: set() for name in names}
        # A module that only its layout names is made through its control class, which others may share.
        made_by: dict[str, set[str]] = {}
        for screen in screens:
            if screen.kind == "Part":
                made_by.setdefault(f"{screen.control}Control", set()).add(screen.name)
        layouts = {layout.stem for layout in (self.root / FEATURES).glob("*/control/*.xml")}
        includers = self.includers(layouts)
        qualified = re.compile(r"\bmodules::(\w+)")
        # A file that uses the namespace may name its modules bare.
        bare = re.compile(r"\b(\w+)\b")
        control = re.compile(r"\b(\w+Control)\b")
        for folder in OPENING_CODE:
            for file in sorted((self.root / folder).rglob("*")):
                if file.suffix not in (".h", ".cpp"):
                    continue
                text = file.read_text(encoding="utf-8")
                of_file = self.file_openers(file, layouts, includers)
                defined = [(found.start(), found.group(1)) for found in DEFINED_LOGIC.finditer(text)
                           if found.group(1) in layouts]

                def by(at: int) -> set[str]:
                    """Who the code at `at` speaks for: the module whose logic's member holds it, or the file's."""
                    holder = next((module for start, module in reversed(defined) if start < at), None)
                    return {holder} if holder else of_file

                reference = bare if USING_MODULES.search(text) else qualified
                for match in reference.finditer(text):
                    name = match.group(1)
                    # From the statement's start: a block's brace ends its line, a list's does not.
                    start = max(text.rfind(mark, 0, match.start()) for mark in (";", "}", "{\n"))
                    if name not in names or NOT_OPENING.search(text, start + 1, match.start()):
                        continue
                    openers[name].update(by(match.start()) - {name})
                for match in control.finditer(text):
                    made = made_by.get(match.group(1), set())
                    # A logic that names its own control class, or the class's own header, opens nothing.
                    if made and file.stem != match.group(1):
                        for name in made:
                            openers[name].update(by(match.start()) - made)
        for layout in sorted((self.root / FEATURES).glob("*/control/*.xml")):
            host = layout.stem
            for name in EMBED.findall(layout.read_text(encoding="utf-8")):
                if name != host:
                    openers.setdefault(name, set()).add(host)
        return openers

    def includers(self, layouts: set[str]) -> dict[str, set[str]]:
        """For each header of a feature's logic, the modules whose logic includes it."""
        includers: dict[str, set[str]] = {}
        for file in sorted((self.root / FEATURES).glob("*/logic/*Logic.*")):
            module = file.stem.removesuffix("Logic")
            if module in layouts:
                for header in INCLUDED_LOGIC.findall(file.read_text(encoding="utf-8")):
                    includers.setdefault(header, set()).add(module)
        return includers

    def file_openers(self, file: Path, layouts: set[str], includers: dict[str, set[str]]) -> set[str]:
        """Who a file opens for: the module whose logic it is, or else, for a helper of a feature's logic, the
        modules whose logic includes its header; a file of its own goes by its name."""
        module = file.stem.removesuffix("Logic")
        if file.stem.endswith("Logic") and module in layouts:
            return {module}
        relative = file.relative_to(self.root).with_suffix(".h").as_posix()
        return {module for module in includers.get(relative, ()) if module != file.stem} or {file.name}

    def titles(self, screens: list[Screen]) -> dict[str, str]:
        """For each screen, what the player reads at its top: its `Title:` line, or else its layout's text of the title
        style and the texts that its logic writes there. A screen whose top the index cannot read, and a `Title:` line
        over a title that only the layout gives, fail the run."""
        errors = []
        texts = self.client_texts()
        written = self.title_writes(screens)
        titles = {}
        for screen in screens:
            if screen.kind != "Module":
                continue
            said = screen.said_title
            # The first text of the title style that the layout or the logic fills; one that stays empty, such as a
            # frame's title that the layout leaves out, is not read.
            heading = next((heading for heading in screen.headings
                            if heading.text or written.get((screen.name, heading.field))), None)
            writes = written.get((screen.name, heading.field), []) if heading else []
            read = [self.readable(expression, texts) for _, expression in writes]
            unread = next((origin for (origin, _), text in zip(writes, read) if text is None), None)
            # A title in a case of the layout is one of its group's: the others are shown instead of it.
            group = heading.case.partition(".")[0] if heading and heading.case else None
            instead = [other.text for other in screen.headings
                       if group and other is not heading and other.case.partition(".")[0] == group]
            shown = list(dict.fromkeys(text for text in [heading.text if heading else "", *read, *instead] if text))
            if said:
                # Where only the layout writes the title, a line would merely repeat it, and go stale.
                if heading and not writes:
                    errors.append(f"{screen.name} has a `Title:` line, but its layout gives its title, {heading.text}, "
                                  "and no code writes it: take the line out")
                titles[screen.name] = said
            elif unread is not None:
                errors.append(str(SourceError(unread, f"{screen.name}'s logic writes its title, "
                                                      f"{heading.field}, from code that the index cannot read: "
                                                      "say what it shows in a `/// Title:` line, with a {placeholder} "
                                                      "for a value")))
            elif shown:
                titles[screen.name] = " or ".join(shown)
            else:
                errors.append(f"{screen.name} shows no title at its top that its layout gives: say what the player "
                              "reads there in a `/// Title:` line, or why nothing (`Title: no title: the chat's tabs`)")
        if errors:
            raise Uncommented("\n".join(errors))
        return titles

    def title_writes(self, screens: list[Screen]) -> dict[tuple[str, str], list[tuple[Origin, str | None]]]:
        """For each screen and each of its texts of the title style, where its feature's logic writes that text, and
        with what: the expression that setText takes, or None where the widget is handed to a function. Code in a
        member of a module's logic writes for the modules of that control; a helper's, for every screen of its
        feature."""
        titled: dict[tuple[str, str], list[Screen]] = {}
        for screen in screens:
            for heading in screen.headings if screen.kind == "Module" else ():
                if heading.field:
                    titled.setdefault((screen.feature, heading.field), []).append(screen)
        writes: dict[tuple[str, str], list[tuple[Origin, str | None]]] = {}
        for file in sorted((self.root / FEATURES).glob("*/logic/*")):
            if file.suffix not in LOGIC_CODE:
                continue
            text = file.read_text(encoding="utf-8")
            defined = [(found.start(), found.group(1)) for found in DEFINED_LOGIC.finditer(text)]
            own = file.stem.removesuffix("Logic") if file.stem.endswith("Logic") else None
            for match in VIEW_FIELD.finditer(text):
                screens_of = titled.get((file.parent.parent.name, match.group(1)), [])
                holder = next((control for start, control in reversed(defined) if start < match.start()), own)
                screens_of = [screen for screen in screens_of if holder in (None, screen.control)]
                if not screens_of:
                    continue
                if call := SET_TEXT.match(text, match.end()):
                    expression: str | None = " ".join(argument(text, call.end() - 1).split())
                elif text[:match.start()].rstrip()[-1:] in "(,*" and text[match.end():].lstrip()[:1] in ",)":
                    expression = None
                else:
                    continue
                origin = Origin(file.relative_to(self.root), text.count("\n", 0, match.start()) + 1)
                for screen in screens_of:
                    writes.setdefault((screen.name, match.group(1)), []).append((origin, expression))
        return writes

    def client_texts(self) -> dict[str, str]:
        texts = {}
        for file in sorted((self.root / TEXTS).glob("*.tsv")):
            for line in file.read_text(encoding="utf-8").splitlines():
                key, tab, text = line.partition("\t")
                if tab and not key.startswith("#"):
                    texts[key] = text
        return texts

    @staticmethod
    def readable(expression: str | None, texts: dict[str, str]) -> str | None:
        """The text that an expression gives, where it is a literal or a text of the client by its key; None for any
        other, whose text only the code knows."""
        if expression is None:
            return None
        if found := LITERAL.match(expression):
            return found.group(1)
        if found := CLIENT_TEXT.match(expression):
            keys = [key for key in found.groups() if key]
            return " or ".join(texts[key] for key in keys) if all(key in texts for key in keys) else None
        return None

    def journeys(self, screens: list[Screen]) -> dict[str, str]:
        """For each module that some journey names, the journey that plays it: one of its feature's folder first,
        then the one that names it most often, then the first by path."""
        counts: dict[str, dict[str, int]] = {}
        longest_first = sorted((screen.name for screen in screens), key=len, reverse=True)
        word = re.compile(r"\b(" + "|".join(longest_first) + r")\b")
        for journey in sorted((self.root / JOURNEYS).rglob("*.journey")):
            path = journey.relative_to(self.root / JOURNEYS)
            if path.parts[0] == "broken":
                continue
            for name in word.findall(self.commands(journey)):
                named = counts.setdefault(name, {})
                key = path.with_suffix("").as_posix()
                named[key] = named.get(key, 0) + 1
        folders = self.journey_folders(screens, counts)
        first = {}
        for screen in screens:
            named = counts.get(screen.name)
            if named:
                own = folders.get(screen.feature)
                first[screen.name] = min(named, key=lambda path: (path.split("/")[0] != own, -named[path], path))
        return first

    @staticmethod
    def journey_folders(screens: list[Screen], counts: dict[str, dict[str, int]]) -> dict[str, str]:
        """Each feature's folder of journeys: the one whose journeys name most of its modules, its namesake on a tie."""
        folders = {}
        for feature in {screen.feature for screen in screens}:
            played: dict[str, int] = {}
            for screen in screens:
                if screen.feature == feature:
                    for folder in {path.split("/")[0] for path in counts.get(screen.name, {})}:
                        played[folder] = played.get(folder, 0) + 1
            if played:
                folders[feature] = min(played, key=lambda folder: (-played[folder], folder != feature, folder))
        return folders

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
        openers = self.openers(screens)
        journeys = self.journeys(screens)
        titles = self.titles(screens)
        # The modules that a `Reached:` phrase names count as hosts too, for a journey.
        hosts = openers | {screen.name: openers[screen.name] | set(NAMED.findall(screen.reached or "")) & names
                           for screen in screens}

        def rows(kind: str) -> list[str]:
            lines = []
            for screen in sorted((screen for screen in screens if screen.kind == kind), key=lambda s: s.name.lower()):
                cells = [
                    f"`{screen.name}`",
                    *([titles[screen.name]] if kind == "Module" else []),
                    screen.sees,
                    f"`{screen.feature}/`",
                    screen.reached or self.reached_from(openers[screen.name]),
                    self.journey_of(screen.name, hosts, journeys),
                ]
                lines.append("| " + " | ".join(cell.replace("|", "\\|") for cell in cells) + " |")
            return lines

        head = ["| module | what the player sees | folder | reached from | journey |", "|---|---|---|---|---|"]
        screen_head = ["| module | title | what the player sees | folder | reached from | journey |",
                       "|---|---|---|---|---|---|"]
        return "\n".join([
            f"<!-- Generated by tools/codegen/screen_index.py from the comments of the modules: {COMMAND} -->",
            "# Screen index",
            "",
            "Every module that a layout registers, by its name, which is its layout's: what the player sees there, the",
            "feature folder under `script/quillfen/` that holds it, the modules that open, fill or embed it, and a",
            "journey of `tests/journeys/` that plays it. What the player sees is the first sentence of the `///`",
            "comment above the module's constant in its feature's `Modules.h`, or, for a part that has no constant,",
            "above its logic class or at the head of its layout; [screens.md](screens.md) tells how to write one and",
            "how the other columns are found. A screen's title is what the player reads at its top: its frame's",
            "title (`<include layout=\"panel\" title=\"Rankings\">`) or its text of the title style, as its layout",
            "gives it or as its logic writes it from the texts of the client, or else a `/// Title:` line of its",
            "comment, with a value as a placeholder (`{building} Lv.{level}`); where there is none, \"no title:\"",
            "says what is there instead.",
            "",
            "## Screens",
            "",
            "Modules that open on their own: screens, panels, dialogs and pop-ups.",
            "",
            *screen_head,
            *rows("Module"),
            "",
            "## Parts",
            "",
            "Rows, strips, cards and pieces that a screen embeds or fills.",
            "",
            *head,
            *rows("Part"),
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
