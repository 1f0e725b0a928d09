"""What a stopped or killed sandbox leaves in its state file: a whole state that starts again.

A stop by signal saves what changed; a kill saves nothing more, so it may lose what changed in the last second,
but what changed before that is kept. Takes the sandbox program's path.
"""

import json
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from pathlib import Path

SANDBOX = sys.argv.pop(1) if len(sys.argv) > 1 else "build/release/bin/quillfen-sandbox"


class Sandbox:
    def __init__(self, folder: Path):
        self.process = subprocess.Popen(
            [SANDBOX, "--settings", str(folder / "settings.json"), "--state", str(folder / "state.json")],
            stdout=subprocess.PIPE,
            text=True,
        )
        self.base = re.search(r"at (http://[0-9.:]+)\.", self.process.stdout.readline()).group(1)

    def register(self, name: str) -> None:
        self.ask(f"register.go?username={name}&password=pw")

    def is_free(self, name: str) -> bool:
        return self.ask(f"verifyusername.go?username={name}")["result"]

    def ask(self, call: str) -> dict:
        with urllib.request.urlopen(f"{self.base}/passport/user/{call}", timeout=5) as answer:
            return json.loads(answer.read())

    def end(self, how: signal.Signals) -> None:
        self.process.send_signal(how)
        self.process.wait(timeout=10)


class StateAfterAnEnd(unittest.TestCase):
    def test_a_kill_keeps_what_changed_a_second_before_and_a_stop_keeps_all(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            sandbox = Sandbox(folder)
            sandbox.register("early")
            time.sleep(2.5)
            sandbox.register("late")
            sandbox.end(signal.SIGKILL)
            left = (folder / "state.json").read_text()
            json.loads(left)
            self.assertIn('"early"', left)

            again = Sandbox(folder)
            self.assertFalse(again.is_free("early"))
            again.register("last")
            again.end(signal.SIGTERM)

            third = Sandbox(folder)
            self.assertFalse(third.is_free("last"), "saved on the stop")
            third.end(signal.SIGINT)


if __name__ == "__main__":
    unittest.main()
