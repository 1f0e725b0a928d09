"""Writes the layouts of the technology tree pages and their logic headers from the research sheets.

    python3 -m tools.tech_pages build/release/bin/res

What the numbers of a page's name mean is told in docs/screens.md. Which technologies a page holds is fixed
below. Their places and the lines between them follow the technologies that each one's first level requires, as
Technology_Tech_Level has them, so run this again when those change. The pages share one logic,
TechTreePageLogic, and differ only in these layouts.
"""

from __future__ import annotations

import math
import sys
from dataclasses import dataclass
from pathlib import Path

from tools.source import ROOT, write_if_changed

FOLDER = Path("script/quillfen/tech")

PAGES: dict[str, tuple[int, ...]] = {
    "1_2": (5, 6, 7, 8, 9),
    "1_3": (10, 11, 12, 13, 14),
    "2_1": (101, 103, 105, 142, 144, 102, 104, 141, 143, 145, 181, 183, 185, 182, 184),
    "2_2": (211, 213, 215, 212, 214, 201, 203, 205, 202, 204),
    "2_3": (241, 242, 231, 243, 232, 244, 233, 245, 234, 235),
    "2_4": (181, 191, 182, 541, 192, 183, 542, 193, 184, 543, 194, 185, 544, 195, 545),
    "2_5": (501, 511, 502, 611, 512, 503, 612, 513, 504, 613, 514, 505, 614, 515, 615),
    "3_1": (541, 111, 191, 22, 181, 10, 11, 141, 211, 521, 531, 12, 13, 102, 142, 5, 21, 151, 301, 23),
    "3_2": (15, 1, 2, 3, 4, 8, 623, 7, 631, 9, 633, 632, 544, 20, 543, 624, 634, 14, 6, 545, 625, 635, 16, 17,
            18, 19, 542, 622),
    "3_3": (513, 502, 241, 182, 231, 512, 321, 112, 311, 192, 242, 103, 232, 183, 113, 322, 312, 243, 503, 323,
            104, 244, 233, 193, 313, 234, 184, 504, 514, 114, 324, 314, 194, 105, 245, 235, 185, 505, 515, 325,
            115, 315, 195),
    "3_4": (201, 601, 571, 221, 592, 591, 522, 532, 212, 143, 152, 581, 302, 202, 213, 602, 222, 572, 153, 593,
            203, 582, 523, 573, 533, 223, 583, 603, 144, 594, 524, 154, 604, 595, 145, 525, 155, 605, 214, 204,
            574, 534, 304, 224, 584, 215, 205, 575, 535, 305, 225, 585, 303),
}
ALLIANCE_TREES = {"node_4_1": tuple(range(701, 728)), "node_5_1": tuple(range(728, 733))}
THREE_NUMBERS = {"3_1", "3_2", "3_3", "3_4"}

WIDTH = 608
NODE = (136, 148)
COLUMNS = 4
PITCH_X = WIDTH // COLUMNS
PITCH_Y = 204
MARGIN = 16
RESEARCH_ICONS = ("huijing_tubiao", "fanwuzhi_tubiao", "anwuzhi_tubiao")
ALLIANCE_ICONS = tuple(f"NB{icon}" for icon in RESEARCH_ICONS)
LABS = {1: "Industry Lab", 2: "Weapons Lab", 3: "Defense Lab"}


@dataclass(frozen=True)
class Sheets:
    names: dict[int, str]
    groups: dict[int, str]
    requires: dict[int, list[int]]


def read_sheet(res: Path, name: str) -> list[dict[str, str]]:
    rows = (res / "config" / f"{name}.txt").read_text().split("#")
    columns = rows[0].split("@")
    return [dict(zip(columns, row.split("@"))) for row in rows[1:] if row.strip()]


def read_words(res: Path) -> dict[str, str]:
    lines = (res / "language" / "LangAuto.txt").read_text().splitlines()
    return dict(line.split("\t", 1) for line in lines if "\t" in line)


def read_sheets(res: Path) -> Sheets:
    words = read_words(res)
    techs = read_sheet(res, "Technology_Tech")
    levels = {row["id"]: row for row in read_sheet(res, "Technology_Tech_Level")}
    requires = {}
    for row in techs:
        first = levels.get(f"{int(row['id']) * 1000 + 1}", {})
        needed = (first.get(f"Tec_Require{slot}", "0") for slot in range(1, 5))
        requires[int(row["id"])] = [int(cell) // 1000 for cell in needed if cell and int(cell) > 0]
    return Sheets({int(row["id"]): words.get(row["Tec_Name"], row["Tec_Name"]) for row in techs},
                  {int(row["Tec_Type"]) * 10 + int(row["Tec_Little_Type"]):
                   words.get(row["Tec_Type_Name"], row["Tec_Type_Name"]) for row in techs},
                  requires)


def place(ids: tuple[int, ...], sheets: Sheets) -> tuple[dict[int, tuple[int, int]], list[tuple[int, int]], int]:
    """Each node's line and column, the lines between nodes, and the number of lines. A node stands below
    every node of the page that it requires."""
    on_page = set(ids)
    parents = {id: [parent for parent in sheets.requires.get(id, []) if parent in on_page] for id in ids}
    depth: dict[int, int] = {}

    def depth_of(id: int, seen: frozenset = frozenset()) -> int:
        if id not in depth:
            above = [depth_of(parent, seen | {id}) for parent in parents[id] if parent not in seen]
            depth[id] = 1 + max(above) if above else 0
        return depth[id]

    spots: dict[int, tuple[int, int]] = {}
    line = 0
    for level in range(max(map(depth_of, ids)) + 1):
        column_of = {id: spot[1] for id, spot in spots.items()}
        tier = [id for id in ids if depth[id] == level]
        # Under their parents where they can be, so that lines run short.
        tier.sort(key=lambda id: sum(column_of[p] for p in parents[id]) / len(parents[id]) if parents[id] else -1)
        for start in range(0, len(tier), COLUMNS):
            chunk = tier[start:start + COLUMNS]
            offset = (COLUMNS - len(chunk)) / 2
            for index, id in enumerate(chunk):
                spots[id] = (line, offset + index)
            line += 1
    edges = [(parent, id) for id in ids for parent in parents[id]]
    return spots, edges, line


def centre(spot: tuple[int, float], height: int) -> tuple[float, float]:
    line, column = spot
    return PITCH_X * column + PITCH_X / 2, height - MARGIN - NODE[1] / 2 - line * PITCH_Y


def tree_height(ids: tuple[int, ...], sheets: Sheets) -> int:
    return 2 * MARGIN + NODE[1] + (place(ids, sheets)[2] - 1) * PITCH_Y


def tree_widgets(ids: tuple[int, ...], sheets: Sheets, indent: str, height: int = 0) -> tuple[list[str], int]:
    """`height` hangs the tree from the top of a taller area."""
    spots, edges, lines = place(ids, sheets)
    height = max(height, tree_height(ids, sheets))
    out = []
    for parent, child in edges:
        (x1, y1), (x2, y2) = centre(spots[parent], height), centre(spots[child], height)
        y1 -= NODE[1] / 2
        y2 += NODE[1] / 2
        length = math.hypot(x2 - x1, y2 - y1)
        angle = math.degrees(math.atan2(y1 - y2, x2 - x1))
        out.append(f'{indent}<image name="Image_{child}_N" field="none" src="ui/white" tint="line" '
                   f'size="{length:.0f} 4" at="{(x1 + x2) / 2:.0f} {(y1 + y2) / 2:.0f}" anchor="center" '
                   f'rotation="{angle:.1f}"/>')
        out.append(f'{indent}<image name="Image_{child}_Y" field="none" src="ui/white" tint="accent" size="12" '
                   f'at="{x2:.0f} {y2 + 2:.0f}" anchor="center" rotation="45"/>')
    for id in ids:
        x, y = centre(spots[id], height)
        out.append(f'{indent}<embed name="Node_{id}" module="TechTree_Item" at="{x - NODE[0] / 2:.0f} '
                   f'{y - NODE[1] / 2:.0f}"/>')
    return out, height


def header(numbers: int, icons: tuple[str, ...], caption: str, names: tuple[str, ...], lab: str = "") -> list[str]:
    labname = [f'      <text name="techname" style="heading accent" left="16" text="{lab}"/>'] if lab else []
    if numbers == 1:
        return ['    <panel style="well" height="56">', *labname,
                f'      <text name="techNum" style="small muted" right="16" text="{caption}"/>',
                '    </panel>']
    if lab:
        return ['    <panel style="well" height="56">', *labname, '      <row gap="8" left="200" right="8">',
                *_numbers(icons, names), '      </row>', '    </panel>']
    return ['    <panel style="well" height="56">', '      <row gap="8" padding="16 0">',
            *_numbers(icons, names), '      </row>', '    </panel>']


def _numbers(icons: tuple[str, ...], names: tuple[str, ...]) -> list[str]:
    out = []
    for index, icon in enumerate(icons, 1):
        out += ['        <box>',
                f'          <image name="{names[0]}{index}" src="icon/{icon}" size="32" left="0"/>',
                f'          <text name="techNum_{index}" style="number" left="40" max-width="100"/>',
                '        </box>']
    return out


def page_layout(page: str, sheets: Sheets) -> str:
    ids = PAGES[page]
    kind, group = map(int, page.split("_"))
    name = sheets.groups.get(kind * 10 + group, "Research")
    nodes, height = tree_widgets(ids, sheets, "        ")
    numbers = 3 if page in THREE_NUMBERS else 1
    caption = f"{len(ids)} technologies"
    return "\n".join([
        "<!-- Generated by tools/tech_pages.py from the research sheets. -->",
        f'<layout module="TechTreelistPanel_{page}" size="panel">',
        f'  <include layout="panel" name="panel" title="{name}" label="title" back="backbtn" close="closebtn"',
        '           back_tap="goBack" close_tap="closeAll" back_glow="ProjectNode_1" close_glow="ProjectNode_2">',
        '    <column gap="8">',
        *("  " + line for line in header(numbers, RESEARCH_ICONS, caption, ("Image_tec_",), LABS[kind])),
        '      <panel style="well">',
        f'        <scroll name="ScrollView_3" inner="{WIDTH} {height}">',
        *("  " + line for line in nodes),
        '        </scroll>',
        '      </panel>',
        '    </column>',
        '  </include>',
        '</layout>',
        "",
    ])


def empty_layout() -> str:
    return "\n".join([
        "<!-- Generated by tools/tech_pages.py. The sheets give this group no technology. -->",
        '<layout module="TechTreelistPanel_1_1" size="panel">',
        '  <include layout="panel" title="Research" back="" close="">',
        '    <scroll>',
        '      <text style="muted" text="Nothing to research in this field yet."/>',
        '    </scroll>',
        '  </include>',
        '</layout>',
        "",
    ])


def alliance_layout(sheets: Sheets) -> str:
    height = max(tree_height(ids, sheets) for ids in ALLIANCE_TREES.values())
    trees = {container: tree_widgets(ids, sheets, "            ", height)[0]
             for container, ids in ALLIANCE_TREES.items()}
    out = [
        "<!-- Generated by tools/tech_pages.py from the research sheets. -->",
        '<layout module="TechTreelistPanel_4_1" size="panel">',
        '  <include layout="panel" name="panel" title="Alliance research" label="title" back="backbtn"',
        '           close="closebtn" back_tap="goBack" close_tap="closeAll" back_glow="ProjectNode_38"',
        '           close_glow="ProjectNode_39">',
        '    <column gap="8">',
        *("  " + line for line in header(3, ALLIANCE_ICONS, "", ("icon_",))),
        f'      <include layout="tabs" names="Button_30|Button_31" titles="{sheets.groups.get(41, "Ships")}|'
        f'{sheets.groups.get(51, "Warfare")}"/>',
        '      <panel style="well">',
        f'        <scroll name="ScrollView_3" inner="{WIDTH} {height}">',
    ]
    for container, widgets in trees.items():
        out += [f'          <node name="{container}" size="{WIDTH} {height}" at="0 0">', *widgets, '          </node>']
    out += ['        </scroll>', '      </panel>', '    </column>', '  </include>', '</layout>', ""]
    return "\n".join(out)


def logic_header(page: str) -> str:
    return "\n".join([
        "// Generated by tools/tech_pages.py: every page has the same logic.",
        "#pragma once",
        "",
        f'#include "script/quillfen/tech/control/TechTreelistPanel_{page}Control.h"',
        '#include "script/quillfen/tech/logic/TechTreePageLogic.h"',
        "",
        "namespace qf {",
        "",
        f"class TechTreelistPanel_{page}Logic final : public TechTreePageLogic<TechTreelistPanel_{page}Control> {{}};",
        "",
        "}  // namespace qf",
        "",
    ])


def main(res: Path) -> int:
    sheets = read_sheets(res)
    files = {FOLDER / "control/TechTreelistPanel_1_1.xml": empty_layout(),
             FOLDER / "control/TechTreelistPanel_4_1.xml": alliance_layout(sheets)}
    for page in ("1_1", *PAGES):
        files[FOLDER / f"logic/TechTreelistPanel_{page}Logic.h"] = logic_header(page)
    for page in PAGES:
        files[FOLDER / f"control/TechTreelistPanel_{page}.xml"] = page_layout(page, sheets)
    for path, text in files.items():
        write_if_changed(ROOT / path, text)
    return 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
