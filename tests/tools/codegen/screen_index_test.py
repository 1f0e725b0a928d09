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
inline constexpr Module<Shared<MailRecord>> Mail_Details{"Mail_Details",
                                                         placement::kAboveMenu};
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
    "script/quillfen/mail/logic/Mail_ItemLogic.cpp":
        "void Mail_ItemLogic::onTap() {\n    l_command->createModule(\n        modules::Mail_Details, record_);\n}\n",
    "script/quillfen/mail/logic/Mail_DetailsLogic.cpp":
        "void Mail_DetailsLogic::onDelete() {\n    l_command->destoryModule(modules::MailPanel);\n}\n"
        "void Mail_DetailsLogic::onRounds() {\n    if (shown()) l_command->destoryModule(modules::Mail_Info);\n}\n",
    "script/quillfen/home/logic/Bottom.cpp": "void onMail() { l_command->createModule(modules::MailPanel); }\n",
    "script/quillfen/mail/control/Mail_Item.xml": '<layout module="Mail_Item"/>\n',
    "script/quillfen/mail/control/MailPanel.xml":
        '<layout module="MailPanel"><list><embed name="row" module="Mail_Item"/></list></layout>\n',
    "tests/journeys/broken/barrage.journey": "open Mail_Info\nopen MailPanel\n",
    "tests/journeys/mail/read.journey":
        "start veteran\n# Mail_Info stays shut here.\ninclude ../steps/open-mail.steps\ntap Mail_Details/Button_1\n"
        'see "Mail_Info"\nsee Mail_Info is shut\nexpect Mail_Details/Text_1 Mail_Info\n',
    "tests/journeys/steps/open-mail.steps": "tap HomeBottom/mail\nuntil MailPanel\n",
    "tests/journeys/mail/rounds.journey": "open Mail_Info\n",
    "tests/journeys/campaign/report.journey": "open Mail_Info\n",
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

    def rows(self, index: Index) -> dict[str, list[str]]:
        lines = [line for line in index.table().splitlines() if line.startswith("| `")]
        return {cells[0].strip("`"): cells[1:] for cells in (line[2:-2].split(" | ") for line in lines)}

    def test_each_column_is_read_from_the_comments_the_code_and_the_journeys(self) -> None:
        rows = self.rows(self.index())
        cases = {
            # The first sentence only, though it runs over two lines and the constant over two.
            "Mail_Details": ["One mail: its sender and its text. (screen)", "`mail/`", "`Mail_Item`", "`mail/read`"],
            # Closing it is no way to it, and a file of no module's logic goes by its name. A step file counts for
            # the journey that includes it, broken/ does not.
            "MailPanel": ["The mailbox, on tabs. (screen)", "`mail/`", "`Bottom.cpp`", "`mail/read`"],
            # Embedded by a layout; no journey names it, so its host's plays it.
            "Mail_Item": ["A row of the mailbox. (part)", "`mail/`", "`MailPanel`", "`mail/read` (in `MailPanel`)"],
            # The phrase stands as written, and the module that it names leads to a journey.
            "Mail_Box": ["A mail's attachment. (part)", "`mail/`", "a tap on an attachment of `Mail_Details`",
                         "`mail/read` (in `Mail_Details`)"],
            # Comments and texts to look for name no module, nor does `shown()` before a close open one. A journey of
            # its feature's folder comes before one whose path sorts first.
            "Mail_Info": ["The rounds of a report. (screen)", "`mail/`", "no code opens it", "`mail/rounds`"],
        }
        for name, row in cases.items():
            with self.subTest(name):
                self.assertEqual(rows[name], row)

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

    def test_a_reached_phrase_is_a_line_of_its_own_and_no_comment_by_itself(self) -> None:
        cases = [  # what the attachment's comment said, what it says instead, and the error
            ("/// A mail's attachment.\n", "", "Mail_Box has no /// comment"),
            # As a reflow of the comment might leave it.
            ("attachment.\n/// Reached:", "attachment. Reached:", "Mail_Box's comment has `Reached:` within a line"),
        ]
        for said, written, error in cases:
            with self.subTest(error), self.assertRaisesRegex(Uncommented, error):
                self.index(MODULES.replace(said, written)).table()

    def test_the_committed_index_is_current(self) -> None:
        committed = (ROOT / INDEX).read_text(encoding="utf-8")
        self.assertTrue(committed == Index().table(), f"{INDEX} is stale: run {COMMAND}")


if __name__ == "__main__":
    unittest.main()
