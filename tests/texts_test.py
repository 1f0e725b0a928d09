"""Holds what the player reads to the client's texts: no string in the client's code is written in a script
that the texts are not.

The texts live in content/text, where every one of them is English; a sentence written into the code in another
language would reach the player as it stands, untouched by the texts and by what checks them. The tools stand
apart: the monkey and the forger type such letters on purpose.
"""

import re
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[1]
CLIENT = ("script", "src")
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
# Latin, its punctuation and symbols; a letter beyond them is of another script.
FOREIGN = re.compile(r"[^\x00-\u024f\u2000-\u206f\u20a0-\u20cf\u2100-\u214f\u2190-\u23ff\u25a0-\u27bf]")


def foreign_strings(text: str) -> list[str]:
    text = re.sub(r"//[^\n]*", "", text)
    return [literal for literal in STRING.findall(text) if FOREIGN.search(literal)]


class ClientTexts(unittest.TestCase):
    def test_a_string_of_another_script_is_found(self):
        self.assertEqual(foreign_strings('confirm(this, "是否?"); // "说明"\nf("Leave?");'), ['"是否?"'])

    def test_the_client_writes_no_sentence_of_another_script(self):
        found = []
        for folder in CLIENT:
            for path in sorted((REPOSITORY / folder).rglob("*")):
                if path.suffix not in {".cpp", ".h"}:
                    continue
                for literal in foreign_strings(path.read_text(encoding="utf-8")):
                    found.append(f"{path.relative_to(REPOSITORY)}: {literal}; give it a key in content/text")
        self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
