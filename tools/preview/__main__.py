"""python3 -m tools.preview LAYOUT PICTURE: draws a layout as it is written, without its logic."""

import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

from ..export.layouts import encode, layout_path
from ..layout import Layout, find_layouts, load
from ..source import ROOT, SourceError

SHOWN = "preview_shown"
STAGE = "preview_stage"
BOTTOM_BAR = 104  # what a panel leaves free


def find(name: str) -> Layout:
    return load(next((file for file in find_layouts() if file.stem == name), name))


def label_blanks(layout: Layout) -> None:
    """A text that the logic would fill shows its name."""
    for widget in layout.root.walk():
        if widget.kind == "text":
            widget.attributes.setdefault("text", widget.name)


def stage(layout: Layout, folder: Path) -> Layout:
    """A screen that shows the layout about where the game would."""
    width, height = (span.size.value for span in layout.root.spans)
    placement = {"panel": f'inset="0 0 0 {BOTTOM_BAR}"', "screen": 'inset="0"'}.get(
        layout.attributes["size"], f'size="{width} {height}"')
    file = folder / f"{STAGE}.xml"
    file.write_text(f'<layout size="screen"><image src="ui/backdrop" inset="0"/>'
                    f'<embed layout="{SHOWN}" {placement}/></layout>')
    return load(file)


def main() -> int:
    parser = argparse.ArgumentParser(prog="tools.preview", description="Draws a layout into a PNG.")
    parser.add_argument("layout", help="its name or its file")
    parser.add_argument("picture", type=Path)
    parser.add_argument("--height", type=int, default=960, help="of the screen")
    parser.add_argument("--build", type=Path, help="the build folder; by default the one built last")
    arguments = parser.parse_args()

    builds = [arguments.build] if arguments.build else ROOT.glob("build/*")
    programs = [program for build in builds for program in build.glob("bin/quillfen-preview")]
    if not programs:
        sys.exit("Build quillfen-preview first.")
    program = max(programs, key=lambda each: each.stat().st_mtime)

    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "image").mkdir()
        try:
            layout = find(arguments.layout)
            label_blanks(layout)
            (folder / layout_path(SHOWN)).write_bytes(encode(layout))
            (folder / layout_path(STAGE)).write_bytes(encode(stage(layout, folder)))
        except SourceError as error:
            sys.exit(str(error))
        return subprocess.call([program, folder, layout_path(STAGE), str(arguments.height), arguments.picture])


sys.exit(main())
