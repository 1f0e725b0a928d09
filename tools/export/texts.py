"""The client's English texts, and the language table into which every step's texts are merged."""

import re
from collections.abc import Iterable, Iterator, Sequence
from pathlib import Path

from ..source import Origin, SourceError, read_source
from .step import Text

SOURCES = ("content/text/*.tsv",)
TABLE_PATH = "language/LangAuto.txt"

_CLIENT_PREFIX = "lang_client_1_"
_CLIENT_SUFFIX = "_1"
_UNESCAPED = {"n": "\n", "t": "\t", "\\": "\\"}
_ESCAPED = str.maketrans({plain: "\\" + letter for letter, plain in _UNESCAPED.items()})


def export(sources: list[Path]) -> Iterator[Text]:
    for file in sources:
        for number, line in enumerate(read_source(file).split("\n"), 1):
            if line.strip() and not line.startswith("#"):
                yield _parse_line(line, Origin(file, number))


def client_key(key: str) -> str:
    """The language table's key for one of the client's own texts."""
    return f"{_CLIENT_PREFIX}{key}{_CLIENT_SUFFIX}"


def short_key(key: str) -> str:
    return key.removeprefix(_CLIENT_PREFIX).removesuffix(_CLIENT_SUFFIX)


def language_table(entries: Iterable[Sequence[str]]) -> bytes:
    """The table of entries given as (key, text, origin)."""
    origins: dict[str, str] = {}
    lines = []
    for key, text, origin in entries:
        if key in origins:
            raise SourceError(origin, f'"{key}" is already defined at {origins[key]}')
        origins[key] = origin
        lines.append(f"{key}\t{text.translate(_ESCAPED)}\n")
    return "".join(sorted(lines)).encode()


def unescape(text: str, origin: Origin) -> str:
    def replace(match: re.Match[str]) -> str:
        if match[1] not in _UNESCAPED:
            raise SourceError(origin, f'unknown escape "{match[0]}"')
        return _UNESCAPED[match[1]]

    return re.sub(r"\\(.?)", replace, text)


def _parse_line(line: str, origin: Origin) -> Text:
    key, *texts = line.split("\t")
    if len(texts) != 1 or not key or key != key.strip():
        raise SourceError(origin, "expected a key, one tab and a text")
    return Text(client_key(key), unescape(texts[0], origin), origin)
