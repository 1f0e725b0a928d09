"""The theme's colours are also written in the art's palette and in a C++ header."""

import re
import unittest

from tools.export import art
from tools.layout import Library
from tools.source import ROOT


class ThemeTest(unittest.TestCase):
    def test_layouts_art_and_code_agree_on_the_colours(self) -> None:
        colors = Library().theme.colors
        header = re.findall(r"Color k(\w+) = Color::rgb\(0x(\w+)\)", (ROOT / "script/component/Theme.h").read_text())
        palette = art.Library([ROOT / "content/art/defs.svg"]).palette

        self.assertEqual({name.lower(): f"#{value}" for name, value in header}, colors)
        self.assertEqual({name: palette.get(name) for name in colors}, colors)
