"""Battle reports that ship with the client, such as the intro battle's: `content/reports/<name>.txt`, exported as
`image/<name>.txt` exactly as they stand. Comment lines starting with "#" are left out, and the lines that remain
are joined, so that a long report can be written a round to a line."""

from collections.abc import Iterator
from pathlib import Path

from ..source import Origin, SourceError
from .step import Output

SOURCES = ("content/reports/*.txt",)


def export(sources: list[Path]) -> Iterator[Output]:
    for source in sources:
        lines = [line.strip() for line in source.read_text(encoding="utf-8").splitlines()]
        text = "".join(line for line in lines if line and not line.startswith("#"))
        if not text:
            raise SourceError(str(source), "the report is empty")
        yield Output(f"image/{source.name}", text.encode(), Origin(source))
