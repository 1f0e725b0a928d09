"""What the export writes for the client."""

import tempfile
import unittest
from pathlib import Path
from xml.etree import ElementTree

from tools.export.layouts import encode
from tools.layout import Library
from tools.source import ROOT, SourceError


class ExportTest(unittest.TestCase):
    def export(self, text: str) -> ElementTree.Element:
        file = Path(self.enterContext(tempfile.TemporaryDirectory())) / "Sample.xml"
        file.write_text(text)
        return ElementTree.fromstring(encode(Library().load(file)))

    def test_lengths_say_how_they_follow_the_root_and_the_screen(self) -> None:
        layout = self.export("""<layout size="screen">
            <embed name="bar" module="Absent" size="100 60" top="0" left="0"/></layout>""")
        self.assertEqual(layout.find("node").get("height"), "960 0 1")
        self.assertEqual(layout.find("node/embed").attrib, {
            "name": "bar", "x": "0", "y": "900 1 0", "width": "100", "height": "60", "anchor": "0 0",
            "layout": "image/Absent.csb"})

    def test_a_timeline_moves_named_widgets_only(self) -> None:
        source = """<layout size="9 9"><text name="a"/><timeline length="2">
            <track bone="%s" y="0 40"/></timeline></layout>"""
        curve = self.export(source % "a").find("timeline/curve")
        self.assertEqual([curve.get(key) for key in ("node", "channel", "keys")], ["a", "y", "0 0 2 40"])
        with self.assertRaisesRegex(SourceError, "Sample.xml:2"):
            self.export(source % "b")

    def test_the_specimen_resolves_and_uses_every_shared_frame(self) -> None:
        specimen = Library().load(ROOT / "tests/layouts/Specimen.xml")
        self.assertLessEqual(set(ROOT.glob("content/layout/frames/*.xml")), set(specimen.dependencies))
