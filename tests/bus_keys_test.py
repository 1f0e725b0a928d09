"""Holds every key of the event bus to one meaning: no two requests, replies or named signals share a key.

A slot registered under a key hears whatever is emitted under it, so a clash compiles and then calls a handler
with data of another type. The declarations are read from the sources, across line breaks, as clang-format
leaves them.
"""

import re
import unittest
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[1]
SOURCES = ("script", "src", "tools")
DECLARATION = re.compile(r"\bconstexpr\s+(Request|Reply|Signal)\s*<")
NAMED_SIGNALS = re.compile(r"inline constexpr int kNamedSignals = ([0-9']+);")


@dataclass(frozen=True)
class Key:
    constant: str
    kind: str
    number: str
    where: str


def skip_brackets(text: str, at: int) -> int:
    """The index just past the `>` that closes the `<` before `at`, minding nested brackets and braces."""
    depth = 1
    while depth and at < len(text):
        depth += {"<": 1, ">": -1}.get(text[at], 0)
        at += 1
    return at


def declarations(text: str, where: str) -> Iterator[Key]:
    text = re.sub(r"//[^\n]*", "", text)  # an example in a comment declares nothing
    for match in DECLARATION.finditer(text):
        rest = text[skip_brackets(text, match.end()) :]
        named = re.match(r"\s*(\w+)\s*\{([^}]*)\}", rest)
        if named:
            line = text.count("\n", 0, match.start()) + 1
            yield Key(named.group(1), match.group(1), named.group(2).strip(), f"{where}:{line}")


def tree_keys() -> Iterator[Key]:
    for folder in SOURCES:
        for path in sorted((REPOSITORY / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield from declarations(path.read_text(encoding="utf-8"), str(path.relative_to(REPOSITORY)))


def named_signals_base() -> int:
    text = (REPOSITORY / "script/network/Signal.h").read_text(encoding="utf-8")
    return int(NAMED_SIGNALS.search(text).group(1).replace("'", ""))


def problems(keys: list[Key], base: int) -> list[str]:
    """What is wrong with the keys, each naming the declarations it is about."""
    found: list[str] = []
    taken: dict[int, Key] = {}
    for key in keys:
        if not re.fullmatch(r"[0-9']+", key.number):
            found.append(f"{key.constant} ({key.where}) is not numbered by a plain number: {key.number}")
            continue
        number = int(key.number.replace("'", ""))
        if not 0 < number < base:
            found.append(f"{key.constant} ({key.where}) is numbered {number}, outside 1 to {base - 1}")
            continue
        bus_key = base + number if key.kind == "Signal" else number
        if earlier := taken.get(bus_key):
            what = "signals" if key.kind == "Signal" else "messages"
            found.append(f"{earlier.constant} ({earlier.where}) and {key.constant} ({key.where}) are {what} of one"
                         f" number, {number}")
        else:
            taken[bus_key] = key
    return found


class BusKeysTest(unittest.TestCase):
    def test_no_two_keys_of_the_bus_share_a_number(self) -> None:
        keys = list(tree_keys())
        self.assertGreater(len(keys), 300, "the declarations were not found")
        self.assertEqual(problems(keys, named_signals_base()), [])

    def test_a_clash_is_found_and_named_whatever_its_kinds(self) -> None:
        def key(constant: str, kind: str, number: str) -> Key:
            return Key(constant, kind, number, "a.h:1")

        cases = [
            # Messages of either direction share the wire's numbers.
            ([key("CG_A", "Request", "11990"), key("GC_B", "Reply", "11990")], ["CG_A", "GC_B"]),
            ([key("CG_A", "Request", "11990"), key("CG_B", "Request", "11990")], ["CG_A", "CG_B"]),
            ([key("g_signal_A", "Signal", "11990"), key("g_signal_B", "Signal", "11'990")],
             ["g_signal_A", "g_signal_B"]),
            # A named signal keeps to a range of its own, whatever its number.
            ([key("GC_A", "Reply", "11990"), key("g_signal_A", "Signal", "11990")], []),
            ([key("GC_A", "Reply", "1000000")], ["GC_A"]),
            ([key("g_signal_A", "Signal", "kBase + 1")], ["g_signal_A"]),
        ]
        for keys, named in cases:
            with self.subTest(keys=[k.constant for k in keys]):
                found = problems(keys, 1_000_000)
                self.assertEqual(bool(found), bool(named), found)
                for constant in named:
                    self.assertIn(constant, " ".join(found))

    def test_declarations_are_read_across_line_breaks_and_nested_brackets(self) -> None:
        text = (
            "inline constexpr Request<M, GC_X, Succeeds{1}> CG_X{10605};\n"
            "inline constexpr Signal<std::vector<Shared<ArmyRecord>>>\n"
            "    l_signal_LEAGUE_ARMY_LIST{119471};\n"
            "///     inline constexpr Signal<> g_signal_A{10202};\n"
            "template <class Data = NoData>\nstruct Signal {\n"
        )
        self.assertEqual(
            [(k.constant, k.kind, k.number, k.where) for k in declarations(text, "a.h")],
            [("CG_X", "Request", "10605", "a.h:1"), ("l_signal_LEAGUE_ARMY_LIST", "Signal", "119471", "a.h:2")],
        )


if __name__ == "__main__":
    unittest.main()
