"""The layout language, from source text to the resolved tree."""

import tempfile
import unittest
from pathlib import Path

from tools.layout import Layout, Library, Widget
from tools.source import SourceError


def rectangle(widget: Widget) -> tuple[float, ...]:
    """Left, bottom, right and top in the parent."""
    across, up = widget.spans
    return across.start.value, up.start.value, across.end.value, up.end.value


def named(layout: Layout, name: str) -> Widget:
    return next(widget for widget in layout.root.walk() if widget.name == name)


class LayoutTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        (self.folder / "frames").mkdir()

    def write(self, name: str, text: str) -> Path:
        (self.folder / name).write_text(text)
        return self.folder / name

    def load(self, body: str, size: str = "400 200") -> Layout:
        return Library().load(self.write("Sample.xml", f'<layout size="{size}">\n{body}\n</layout>'))

    def test_placement(self) -> None:
        cases = {
            '<image name="it" size="40 20"/>': (180, 90, 220, 110),
            '<image name="it" size="40 20" right="8" top="8"/>': (352, 172, 392, 192),
            '<image name="it" size="50%-8 20" at="25% 100%-10" anchor="top-left"/>': (100, 170, 292, 190),
            '<button name="it" left="16" right="16" bottom="0"/>': (16, 0, 384, 64),
            '<panel name="it" top="50"/>': (0, 0, 400, 150),
            '<node name="it" at="10 20"/>': (10, 20, 10, 20),
            '<box left="100" padding="10"><panel name="it"/></box>': (110, 10, 390, 190),
            '<row gap="10"><image size="90"/><panel name="it"/><space/></row>': (100, 0, 245, 200),
            '<row gap="20"><image size="40"/><image name="it" size="40"/></row>': (210, 80, 250, 120),
            '<column gap="9"><text/><row><button/></row><panel name="it"/></column>': (0, 0, 400, 87),
            '<column gap="9"><panel name="it"/><row><slot/></row></column>': (0, 0, 400, 200),
            '<grid columns="2" gap="10" row-height="50"><space/><space/><space/><panel name="it"/></grid>':
                (205, 90, 400, 140),
        }
        for body, expected in cases.items():
            with self.subTest(body):
                self.assertEqual(rectangle(named(self.load(body), "it")), expected)

    def test_a_text_grows_away_from_the_edge_it_is_pinned_to(self) -> None:
        text = named(self.load('<text name="it" right="8" top="8"/>'), "it")
        self.assertEqual([span.anchor for span in text.spans], [1, 1])
        self.assertEqual((text.attributes["align"], text.attributes["valign"]), ("right", "top"))

    def test_later_styles_and_own_attributes_win(self) -> None:
        button = named(self.load('<button name="it" style="gold small" color="bad/50" width="90" tap="true"/>'), "it")
        self.assertEqual([span.size.value for span in button.spans], [90, 56])
        self.assertLessEqual({"src": "image/ui/button_gold.png", "color": "#ff6b6b7f", "touch": "true"}.items(),
                             button.attributes.items())

    def test_a_tap_that_does_nothing_still_takes_the_touch_and_needs_no_name(self) -> None:
        layout = self.load('<panel name="it" tap="none"><panel tap="none"/></panel>')
        self.assertEqual([widget.attributes.get("touch") for widget in named(layout, "it").walk()], ["true"] * 2)

    def test_frames_take_parameters_slots_and_placement(self) -> None:
        frame = self.write("frames/pair.xml", """<frame first="a" second="">
            <panel><node name="$first"/><slot/><node if="$second" name="$second"/><slot name="end"/></panel></frame>""")
        layout = self.load("""<include layout="pair" name="it" left="300"><node name="z" slot="end"/>
            <repeat word="x|y"><node name="${word}_$i"/></repeat></include>""")
        self.assertEqual([child.name for child in named(layout, "it").children], ["a", "x_1", "y_2", "z"])
        self.assertEqual(rectangle(named(layout, "it")), (300, 0, 400, 200))
        self.assertIn(frame, layout.dependencies)

    def test_an_embed_takes_its_layouts_size_and_a_button_its_own_glow(self) -> None:
        self.write("Card.xml", '<layout size="100 50"/>')
        layout = self.load('<embed name="card" module="Card" top="0"/><button name="b" glow="true"/>'
                           '<button name="plain" glow="false"/>')
        self.assertEqual(rectangle(named(layout, "card")), (150, 150, 250, 200))
        self.assertEqual(named(layout, "b").attributes["glow"], "anniu-texiao")
        self.assertEqual(named(layout, "b").children, [])
        self.assertNotIn("glow", named(layout, "plain").attributes)

    def test_in_a_panel_only_what_stands_above_the_list_comes_before_it(self) -> None:
        layout = self.load("""<button name="below" bottom="0"/><text name="over"/>
            <list name="list" top="100" bottom="100"/><text name="above" at="20 800"/>""", "panel")
        self.assertEqual([child.name for child in layout.root.children], ["above", "list", "below", "over"])

    def test_mistakes_name_their_line(self) -> None:
        self.write("frames/loop.xml", '<frame>\n<include layout="loop"/></frame>')
        cases = {
            "<buton/>": "unknown element <buton>; did you mean 'button'?",
            '<text colour="bad"/>': "unknown attribute 'colour'",
            '<text style="huge"/>': "unknown style 'huge'",
            '<text color="pink"/>': "expected a colour",
            '<panel color="ink" fade="0:0 0.5"/>': "expected stops as share:opacity",
            '<panel color="ink" fade="0:0 0.6:1 0.4:1 1:0"/>': "expected stops as share:opacity",
            '<panel color="ink" fade="0:0 1:1.5"/>': "expected stops as share:opacity",
            '<text left="1e999"/>': "expected a length",
            '<text at="50% - 8 4"/>': "without spaces",
            '<text text="$nobody"/>': "unknown parameter $nobody",
            '<button tap="true"/>': '"name" is missing',
            '<button glow="ProjectNode_1"/>': 'a glowing button is glow="true"',
            '<node name="a"/><node name="a"/>': "already the name",
            '<include layout="dialog" titel="x"/>': "unknown attribute 'titel'",
            '<include layout="tabs" names="a"><text/></include>': "has no slot",
            '<include layout="loop"/>': "includes itself",
            '<embed module="Sample"/>': "embeds itself",
            '<repeat a="1|2|3" b="1|2"/>': "2 values for 3 rounds",
            "<row><button/><button/><button/></row>": "need 80 more width",
            '<image inset="0"/><list/>': "would not follow",
            '<text top="0" z="1"/><list top="40"/>': "wrong side",
            "<text></image>": "mismatched tag",
        }
        for body, message in cases.items():
            with self.subTest(body), self.assertRaises(SourceError) as raised:
                self.load(body, "panel")
            self.assertIn(message, str(raised.exception))
            self.assertIn(".xml:2: error:", str(raised.exception))
