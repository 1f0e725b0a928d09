"""python3 -m tools.export RES_FOLDER MANIFEST"""

import argparse
import sys
from pathlib import Path

from ..source import ROOT, SourceError
from . import art, drawings, effects, fonts, layouts, reports, sheets, sounds, texts
from .cache import Cache, default_folder
from .pipeline import Pipeline

STEPS = (
    art,
    drawings,
    effects,
    fonts,
    layouts,
    reports,
    sheets,
    sounds,
    texts,
)


def main() -> int:
    parser = argparse.ArgumentParser(prog="tools.export", description="Exports the content for the client.")
    parser.add_argument("res", type=Path, help="the folder to fill")
    parser.add_argument("manifest", type=Path, help="where to remember what was exported")
    arguments = parser.parse_args()
    try:
        written = Pipeline(ROOT, arguments.res, arguments.manifest, Cache(default_folder()), STEPS).run()
    except SourceError as error:
        print(error, file=sys.stderr)
        return 1
    if written:
        print(f"Exported {written} files to {arguments.res}")
    return 0


sys.exit(main())
