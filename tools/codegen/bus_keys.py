"""Refuses, as the build reads the sources, two keys of the event bus of one number.

A key is declared with its number written as a literal, `Reply<ItemMessage> GC_X{10502_bus}`, and that literal
is the only way to make one (script/network/Signal.h): each literal in the sources is one key, however its
declaration is spelled. Requests and replies share the wire's numbers; the named signals have a range of their
own. A literal that stands in no declaration of a Request, a Reply or a Signal is refused too, since what it
makes could not be told apart.

    python3 -m tools.codegen.bus_keys STAMP

writes STAMP when every key is alone on its number, and otherwise names each clash and exits with 1.
"""

import re
import sys
from collections.abc import Iterable, Iterator
from dataclasses import dataclass
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
SOURCES = ("platform", "script", "src", "tools")
LITERAL = re.compile(r"\b(\d[\d']*)_bus\b")
KIND = re.compile(r"\b(Request|Reply|Signal)\s*<")
NAME = re.compile(r"\b(\w+)\s*[({]\s*$")
ASSIGNED = re.compile(r"\b(\w+)\s*=[^=]*$")
# Comments, texts and characters, which declare nothing; each is blanked but for its line breaks.
NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.DOTALL)


@dataclass(frozen=True)
class Key:
    constant: str
    kind: str | None  # None where the literal stands in no declaration that the build can read
    number: int
    where: str


def blanked(code: str) -> str:
    return NOISE.sub(lambda match: re.sub(r"[^\n]", " ", match[0]), code)


def keys_of(code: str, where: str) -> Iterator[Key]:
    """Each literal of the code with the declaration that it stands in: the last Request, Reply or Signal
    since the last semicolon, and the name just before its brace or parenthesis, if any."""
    code = blanked(code)
    for match in LITERAL.finditer(code):
        statement = code[code.rfind(";", 0, match.start()) + 1 : match.start()]
        kinds = KIND.findall(statement)
        named = NAME.search(statement) or ASSIGNED.search(statement)
        line = code.count("\n", 0, match.start()) + 1
        constant = named[1] if named and named[1] not in ("Request", "Reply", "Signal") else "a key"
        yield Key(constant, kinds[-1] if kinds else None, int(match[1].replace("'", "")), f"{where}:{line}")


def tree_keys(root: Path = REPOSITORY) -> Iterator[Key]:
    for folder in SOURCES:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield from keys_of(path.read_text(encoding="utf-8"), path.relative_to(root).as_posix())


def problems(keys: Iterable[Key]) -> list[str]:
    """What is wrong with the keys, each naming the declarations that it is about."""
    found: list[str] = []
    taken: dict[tuple[bool, int], Key] = {}
    for key in keys:
        if key.kind is None:
            found.append(f"{key.where}: {key.number}_bus stands in no declaration of a Request, Reply or Signal")
            continue
        space = (key.kind == "Signal", key.number)
        if earlier := taken.get(space):
            what = "named signals" if key.kind == "Signal" else "messages"
            found.append(f"{earlier.where}: {earlier.constant} and {key.where}: {key.constant} are {what} of one"
                         f" number, {key.number}")
        else:
            taken[space] = key
    return found


def main(arguments: list[str]) -> int:
    keys = list(tree_keys())
    found = problems(keys)
    for problem in found:
        print(f"error: {problem}", file=sys.stderr)
    if found or not keys:
        return 1
    Path(arguments[0]).write_text(f"{len(keys)} keys of the bus, each on a number of its own\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
