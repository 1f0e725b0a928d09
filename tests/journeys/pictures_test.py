"""Holds each journey picture to one journey: two that shot the same name would leave in the gallery whichever ran last."""

import re
import unittest
from collections import defaultdict
from pathlib import Path

JOURNEYS = Path(__file__).resolve().parent
SHOT = re.compile(r"^\s*shot\s+(\S+)", re.MULTILINE)


class PicturesTest(unittest.TestCase):
    def test_no_two_journeys_write_one_picture(self) -> None:
        writers: defaultdict[str, set[str]] = defaultdict(set)
        for journey in JOURNEYS.rglob("*.journey"):
            for picture in SHOT.findall(journey.read_text()):
                writers[picture].add(journey.relative_to(JOURNEYS).as_posix())
        self.assertEqual({picture: sorted(files) for picture, files in writers.items() if len(files) > 1}, {})


if __name__ == "__main__":
    unittest.main()
