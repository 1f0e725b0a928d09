import re
import tempfile
import unittest
from pathlib import Path

from tools.codegen.screen_index import COMMAND, INDEX, Index, Uncommented
from tools.source import ROOT

MODULES = '''namespace qf::modules {

/// The mailbox, on tabs. It keeps its tab when it opens again.
inline constexpr Module<> MailPanel{"MailPanel"};
/// One mail: its sender
/// and its text. A record that is gone shows nothing.
inline constexpr Module<Shared<MailRecord>> Mail_Details{
    "Mail_Details", placement::kAboveMenu};
/// A row of the mailbox.
inline constexpr Part<int> Mail_Item{"Mail_Item"};
/// A mail's attachment.
/// Reached: a tap on an attachment of `Mail_Details`
inline constexpr Part<int> Mail_Box{"Mail_Box"};
/// The rounds of a report.
inline constexpr Module<> Mail_Info{"Mail_Info"};

}  // namespace qf::modules
'''
FILES = {
    "script/quillfen/mail/Modules.h": MODULES,
    # A row's logic writes a field of the title's name, of its own control.
    "script/quillfen/mail/logic/Mail_ItemLogic.cpp":
        "void Mail_ItemLogic::onTap() {\n    l_command->createModule(\n        modules::Mail_Details, record_);\n}\n"
        "void Mail_ItemLogic::draw() { view->label_title->setText(record_->subject); }\n",
    "script/quillfen/mail/logic/Mail_DetailsLogic.cpp":
        "void Mail_DetailsLogic::onDelete() {\n    l_command->destoryModule(modules::MailPanel);\n}\n"
        "void Mail_DetailsLogic::onRounds() {\n    if (shown()) l_command->destoryModule(modules::Mail_Info);\n}\n"
        "void Mail_DetailsLogic::draw() {\n    view->label_title->setText(\n"
        '        l_lang->getClientText(record_->read ? "MAIL_READ" : "MAIL_NEW"));\n}\n',
    "script/quillfen/mail/control/Mail_Details.xml":
        '<layout module="Mail_Details"><include layout="dialog"><text name="Text_1"/></include></layout>\n',
    "content/layout/frames/dialog.xml":
        '<frame title="" label="label_title"><panel><text name="$label" style="title" text="$title"/><slot/></panel>'
        "</frame>\n",
    "content/text/mail.tsv": "# The mail\nMAIL_NEW\tNew mail\nMAIL_READ\tA letter\n",
    "script/quillfen/home/logic/Bottom.cpp": "void onMail() { l_command->createModule(modules::MailPanel); }\n",
    "script/quillfen/mail/control/Mail_Item.xml": '<layout module="Mail_Item"/>\n',
    "script/quillfen/mail/control/MailPanel.xml":
        '<layout module="MailPanel"><include layout="panel" title="Mailbox" back_tap="goBack">'
        '<list><embed name="row" module="Mail_Item"/></list></include></layout>\n',
    "script/quillfen/mail/control/frames/panel.xml":
        '<frame title="" back_tap="true"><panel><text name="label_title" style="title" text="$title"/>'
        '<button name="button_back" tap="$back_tap"/><slot/></panel></frame>\n',
    # Rows that only their layouts name: one that its logic's comment describes, two of one layout that its
    # comment describes, and one that another logic makes through its control class.
    "script/quillfen/mail/control/Mail_Row.xml": '<layout module="Mail_Row"/>\n',
    "script/quillfen/mail/logic/Mail_RowLogic.h":
        "/// A line of a mail's text.\nclass Mail_RowLogic final : public PartLogic<Mail_RowControl> {};\n",
    "script/quillfen/mail/control/Mail_Content_1.xml":
        '<!-- A side of a battle\n     report. -->\n<layout module="Mail_Content_1 Mail_Content_2"/>\n',
    "script/quillfen/mail/logic/ReportRows.cpp":
        '#include "script/quillfen/mail/logic/ReportRows.h"\n'
        "void addSide(ListView& list) { addView<Mail_Content_1Control>(list); }\n",
    "script/quillfen/mail/control/Mail_Info.xml":
        '<layout module="Mail_Info"><text name="label_title" style="title" text="Battle rounds"/></layout>\n',
    "script/quillfen/mail/logic/Mail_InfoLogic.cpp": '#include "script/quillfen/mail/logic/ReportRows.h"\n',
    "tests/journeys/broken/barrage.journey": "open Mail_Info\nopen MailPanel\n",
    # The mail's journeys are in `post/`, the folder that plays most of its modules.
    "tests/journeys/post/read.journey":
        "start veteran\n# Mail_Info stays shut here.\ninclude ../steps/open-mail.steps\ntap Mail_Details/Button_1\n"
        'see "Mail_Info"\nsee Mail_Info is shut\nexpect Mail_Details/Text_1 Mail_Info\n',
    "tests/journeys/steps/open-mail.steps": "tap HomeBottom/mail\nuntil MailPanel\n",
    "tests/journeys/post/rounds.journey": "open Mail_Info\n",
    "tests/journeys/post/a-first.journey": "open MailPanel\n",
    "tests/journeys/post/inbox.journey": "open MailPanel\ntap MailPanel/Tab_2\n",
    "tests/journeys/campaign/report.journey": "open Mail_Info\nopen Mail_Info\nopen Mail_Info\n",
}


class ScreenIndexTest(unittest.TestCase):
    def index(self, modules: str = MODULES) -> Index:
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        for path, text in (FILES | {"script/quillfen/mail/Modules.h": modules}).items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        return Index(root)

    @staticmethod
    def rows(index: Index | str) -> tuple[dict[str, list[str]], dict[str, list[str]]]:
        """The screens' rows and the parts', by module."""
        table = index if isinstance(index, str) else index.table()
        screens, _, parts = table.partition("\n## Parts\n")

        def read(text: str) -> dict[str, list[str]]:
            lines = [line for line in text.splitlines() if line.startswith("| `")]
            return {cells[0].strip("`"): cells[1:] for cells in (line[2:-2].split(" | ") for line in lines)}

        return read(screens), read(parts)

    def test_each_column_is_read_from_the_comments_the_code_and_the_journeys(self) -> None:
        screens, parts = self.rows(self.index())
        cases = {
            # The first sentence only, though it runs over two lines and the constant over two. A step file counts
            # for the journey that includes it.
            # The title is what the logic writes into its frame's, from the texts of the client.
            "Mail_Details": ["A letter or New mail", "One mail: its sender and its text.", "`mail/`", "`Mail_Item`", "`post/read`"],
            # The title is the one that its frame gives, of the feature's own frames first. Closing it is no way to it, and a file of no module's logic goes by its name. Of the feature's
            # journeys, the one that names it most often; broken/ does not count.
            "MailPanel": ["Mailbox", "The mailbox, on tabs.", "`mail/`", "`Bottom.cpp`", "`post/inbox`"],
            # The layout's text of the title style. Comments and texts to look for name no module, nor does `shown()` before a close open one. A journey
            # of the feature's folder comes before one of another that names it more often.
            "Mail_Info": ["Battle rounds", "The rounds of a report.", "`mail/`", "no code opens it", "`post/rounds`"],
        }
        for name, row in cases.items():
            with self.subTest(name):
                self.assertEqual(screens[name], row)
        cases = {
            # Embedded by a layout; no journey names it, so its host's plays it.
            "Mail_Item": ["A row of the mailbox.", "`mail/`", "`MailPanel`", "`post/inbox` (in `MailPanel`)"],
            # The phrase stands as written, and the module that it names leads to a journey.
            "Mail_Box": ["A mail's attachment.", "`mail/`", "a tap on an attachment of `Mail_Details`",
                         "`post/read` (in `Mail_Details`)"],
            # No constant: described by its logic's comment; nothing opens it.
            "Mail_Row": ["A line of a mail's text.", "`mail/`", "no code opens it", "none"],
            # No constant nor logic: described by its layout's comment, made through its control class by a helper
            # whose header the host's logic includes. A layout that names two modules gives a row to each.
            "Mail_Content_1": ["A side of a battle report.", "`mail/`", "`Mail_Info`", "`post/rounds` (in `Mail_Info`)"],
            "Mail_Content_2": ["A side of a battle report.", "`mail/`", "`Mail_Info`", "`post/rounds` (in `Mail_Info`)"],
        }
        for name, row in cases.items():
            with self.subTest(name):
                self.assertEqual(parts[name], row)

    def test_a_module_without_a_comment_fails_with_its_place_and_name(self) -> None:
        modules = MODULES.replace("/// A row of the mailbox.\n", "").replace("/// The rounds of a report.\n", "")
        with self.assertRaises(Uncommented) as raised:
            self.index(modules).table()
        self.assertEqual(str(raised.exception).splitlines(), [
            "script/quillfen/mail/Modules.h:9: error: Mail_Item has no /// comment above its constant to say what "
            "the player sees there",
            "script/quillfen/mail/Modules.h:13: error: Mail_Info has no /// comment above its constant to say what "
            "the player sees there",
        ])

    def test_a_part_that_only_its_layout_names_needs_a_comment_too(self) -> None:
        folder = self.index()
        (folder.root / "script/quillfen/mail/logic/Mail_RowLogic.h").write_text(
            "class Mail_RowLogic final : public PartLogic<Mail_RowControl> {};\n")
        with self.assertRaisesRegex(Uncommented, "^script/quillfen/mail/control/Mail_Row.xml:1: error: Mail_Row has "
                                                 "no comment .* above class Mail_RowLogic, or a <!-- --> before"):
            folder.table()

    def test_a_reached_phrase_is_a_line_of_its_own_and_no_comment_by_itself(self) -> None:
        cases = [  # what the attachment's comment said, what it says instead, and the error
            ("/// A mail's attachment.\n", "", "Mail_Box has no /// comment"),
            # As a reflow of the comment might leave it.
            ("attachment.\n/// Reached:", "attachment. Reached:", "Mail_Box's comment has `Reached:` within a line"),
            ("attachment.\n", "attachment. Title: An attachment\n", "Mail_Box's comment has `Title:` within a line"),
        ]
        for said, written, error in cases:
            with self.subTest(error), self.assertRaisesRegex(Uncommented, error):
                self.index(MODULES.replace(said, written)).table()

    def test_a_title_that_the_code_writes_from_a_value_is_said_in_a_line_of_its_own(self) -> None:
        details = "script/quillfen/mail/logic/Mail_DetailsLogic.cpp"
        info = "script/quillfen/mail/control/Mail_Info.xml"
        written = 'l_lang->getClientText(record_->read ? "MAIL_READ" : "MAIL_NEW")'
        comments = {"Mail_Details": "/// and its text. A record that is gone shows nothing.\n",
                    "Mail_Info": "/// The rounds of a report.\n"}
        cases = [  # the module, what a file said and says instead, its `Title:` line, and its title or the error
            # A value, or the title handed to a function, which the index cannot read.
            ("Mail_Details", details, written, "record_->subject", None,
             f"^{details}:8: error: Mail_Details's logic writes its title, label_title, from code that the index "
             "cannot read: say what it shows in a `/// Title:` line"),
            ("Mail_Details", details, f"view->label_title->setText(\n        {written});",
             "showSubject(*view->label_title, *record_);", None, f"^{details}:8: error: Mail_Details's logic writes"),
            ("Mail_Details", details, written, "record_->subject", "{subject}", "{subject}"),
            # A key that the texts do not hold is no title either.
            ("Mail_Details", details, '"MAIL_NEW"', '"MAIL_GONE"', None, f"^{details}:8: error: Mail_Details's logic"),
            # A screen with no text of the title style says what is at its top.
            ("Mail_Info", info, 'style="title"', 'style="heading"', None, "^Mail_Info shows no title at its top"),
            ("Mail_Info", info, 'style="title"', 'style="heading"', "no title: the rounds", "no title: the rounds"),
            # A title in a case of the layout is one of its group's, whichever the logic shows.
            ("Mail_Info", info, '<text name="label_title" style="title" text="Battle rounds"/>',
             '<node case="Kind.Rounds"><text style="title" text="Battle rounds"/></node><node case="Kind.Scout">'
             '<text style="title" text="Scouting"/></node><text style="title" text="Seen"/>', None,
             "Battle rounds or Scouting"),
            # A line over a title that only the layout gives would go stale.
            ("Mail_Info", info, "", "", "Rounds",
             "^Mail_Info has a `Title:` line, but its layout gives its title, Battle rounds, and no code writes it"),
        ]
        for module, file, said, instead, line, expected in cases:
            with self.subTest(expected):
                comment = comments[module]
                index = self.index(MODULES.replace(comment, f"{comment}/// Title: {line}\n") if line else MODULES)
                path = index.root / file
                path.write_text(path.read_text().replace(said, instead))
                if expected.startswith("^"):
                    with self.assertRaisesRegex(Uncommented, expected):
                        index.table()
                else:
                    self.assertEqual(self.rows(index)[0][module][0], expected)

    def test_every_registered_module_has_a_row_and_every_host_its_own(self) -> None:
        # Registered: every module that a layout names, as the build registers them.
        registered = set()
        for layout in (ROOT / "script/quillfen").glob("*/control/*.xml"):
            found = re.search(r'<layout\b[^>]*\bmodule="([^"]+)"', layout.read_text(encoding="utf-8"))
            registered.update(found.group(1).split() if found else ())
        screens, parts = self.rows((ROOT / INDEX).read_text(encoding="utf-8"))
        self.assertEqual(set(screens) | set(parts), registered)
        self.assertFalse(set(screens) & set(parts))
        hosts = {name for row in (screens | parts).values() for name in re.findall(r"`(\w+)`", row[2])}
        self.assertEqual(hosts - registered, set(), "a module that opens others has no row of its own")

    def test_the_committed_index_is_current(self) -> None:
        committed = (ROOT / INDEX).read_text(encoding="utf-8")
        self.assertTrue(committed == Index().table(), f"{INDEX} is stale: run {COMMAND}")


if __name__ == "__main__":
    unittest.main()
