import json
import struct
import tempfile
import unittest
from pathlib import Path

from tools.export import art, effects, sounds, texts
from tools.export.cache import Cache
from tools.export.pipeline import Pipeline
from tools.source import SourceError


def svg(path: str, body: str = "", attributes: str = "") -> str:
    return f'<svg export="{path}" width="20" height="10" {attributes}>\n{body}</svg>'


def armature(body: str) -> str:
    return f'<armature export="x" size="1 1"><bone name="a"/><movement name="m" length="1"/>\n{body}</armature>'


class PipelineTest(unittest.TestCase):
    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.res = self.root / "res"

    def write(self, name: str, text: str) -> Path:
        file = self.root / "content" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def export(self) -> int:
        cache = Cache(self.root / "cache")
        return Pipeline(self.root, self.res, self.root / "manifest", cache, (art, effects, sounds, texts)).run()

    def pictures(self) -> list[str]:
        return sorted(file.name for file in self.res.glob("*.*"))

    def test_writes_only_what_changed_and_removes_what_is_stale(self) -> None:
        self.write("art/a.svg", svg("a{n:02}.png", '<variant n="1..2|7"/>'))
        self.export()
        self.assertEqual(self.pictures(), ["a01.png", "a02.png", "a07.png"])
        self.assertEqual(self.export(), 0)

        self.write("art/a.svg", svg("a{n:02}.png", '<variant n="2..3"/>'))
        self.assertEqual(self.export(), 1)
        self.assertEqual(self.pictures(), ["a02.png", "a03.png"])

        (self.res / "a02.png").unlink()
        self.assertEqual(self.export(), 1)

    def test_recovers_from_a_failed_conversion(self) -> None:
        self.write("art/a.svg", svg("a.png"))
        broken = self.write("sound/b.xml", '<sound export="b.mp3" length="1"><tone pitch="?" length="1"/></sound>')
        with self.assertRaisesRegex(SourceError, "b.xml:1: error: sox"):
            self.export()
        broken.unlink()
        self.write("art/a.svg", svg("other.png"))
        self.export()
        self.assertEqual(self.pictures(), ["other.png"])

    def test_a_picture_records_its_density_and_insets(self) -> None:
        self.write("art/a.svg", svg("a.png a.jpg", attributes='slice="1 2 3 4.5"'))
        self.export()
        png = (self.res / "a.png").read_bytes()
        self.assertEqual(struct.unpack(">II", png[16:24]), (40, 20))
        self.assertIn(b"pHYs" + struct.pack(">IIB", 7559, 7559, 1), png)
        self.assertIn(b"tEXtslice\x001 2 3 4.5", png)
        self.assertTrue((self.res / "a.jpg").read_bytes().startswith(b"\xff\xd8"))

    def test_a_definition_reaches_only_the_drawings_that_use_it(self) -> None:
        defs = '<svg><palette c="{}"/><defs><use id="a" href="#b"/><rect id="b" width="5" fill="{{c}}"/></defs></svg>'
        self.write("art/defs.svg", defs.format("red"))
        self.write("art/feature/user.svg", svg("user.png", '<use href="#a"/>'))
        self.write("art/feature/plain.svg", svg("plain.png"))
        self.export()
        self.write("art/defs.svg", defs.format("green"))
        self.assertEqual(self.export(), 1)

    def test_a_template_can_be_included_twice_into_one_movement(self) -> None:
        self.write(
            "effects/slide.xml",
            """<template><defaults length="2"/><bone name="{id}"/>
                 <movement name="m" length="{length}"><track bone="{id}" x="0 5 9" from="1"/></movement></template>""",
        )
        self.write("effects/x.xml", armature('<include template="slide" length="3"/><include template="slide"/>'))
        self.export()
        (movement,) = json.loads((self.res / "x.ExportJson").read_text())["movements"]
        self.assertEqual(movement["length"], 3)
        self.assertEqual(
            [(curve["bone"], curve["keys"]) for curve in movement["curves"]],
            [(1, [[1, 0], [2, 5], [3, 9]]), (2, [[1, 0], [1.5, 5], [2, 9]])],
        )

    def test_a_movement_takes_the_armatures_rate_and_one_of_no_rate_outranks_any(self) -> None:
        self.write(
            "effects/x.xml",
            """<armature export="x" size="1 1" rate="20"><bone name="a"/><movement name="m" length="1"/>
                 <movement name="fast" length="1" rate="30"/><movement name="fast" length="1" rate="24"/>
                 <movement name="free" length="1"/><movement name="free" length="1" rate="0"/></armature>""",
        )
        self.export()
        movements = json.loads((self.res / "x.ExportJson").read_text())["movements"]
        self.assertEqual({movement["name"]: movement["rate"] for movement in movements}, {"m": 20, "fast": 30, "free": 0})

    def test_merges_texts_into_one_table(self) -> None:
        self.write("text/a.tsv", "# A comment\n\ntwo\tOne\\nTwo \\\\ 三\n")
        self.write("text/b.tsv", "one\t\n")
        self.export()
        table = (self.res / texts.TABLE_PATH).read_text()
        self.assertEqual(table, "lang_client_1_one_1\t\nlang_client_1_two_1\tOne\\nTwo \\\\ 三\n")

    def test_names_file_and_line_of_a_mistake(self) -> None:
        self.write("art/first.svg", svg("taken.png"))
        self.write("text/first.tsv", "taken\tText")
        for name, source, message in [
            ("art/x.svg", svg("taken.png"), "x.svg:1: .*already exported by .*first.svg:1"),
            ("art/x.svg", svg("../x.png"), "x.svg:1: .*not a path below"),
            ("art/x.svg", svg("x.png", "<g>\n"), "x.svg:3: .*mismatched tag"),
            ("art/x.svg", svg("x.png", '<g fill="{nope}"/>'), "x.svg:2: .*nope"),
            ("art/x.svg", svg("x.png", '<g fill="url(#nope)"/>'), 'x.svg:2: .*id "nope"'),
            ("art/x.svg", svg("x.png", attributes='slice="5"'), "x.svg:1: .*no middle"),
            ("sound/x.xml", '<sound length="1">\n<tone pich="1"/></sound>', 'x.xml:2: .*"pich"'),
            ("effects/x.xml", armature('<bone name="b" image="no.png"/>'), 'x.xml:1: .*no source exports "no.png"'),
            ("effects/x.xml", armature('<movement length="1"><track bone="b"/></movement>'), 'x.xml:2: .*no bone "b"'),
            ("text/x.tsv", "\ntaken\tAgain", "x.tsv:2: .*already defined at .*first.tsv:1"),
            ("text/x.tsv", "key and no tab", "x.tsv:1: .*one tab"),
        ]:
            with self.subTest(message):
                file = self.write(name, source)
                self.addCleanup(file.unlink, missing_ok=True)
                self.assertRaisesRegex(SourceError, message, self.export)
                file.unlink()
