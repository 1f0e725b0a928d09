"""The results of conversions, by the digest of their recipe. Every preset and checkout of a user shares them."""

import os
import threading
from pathlib import Path

from .step import Conversion


def write_atomically(file: Path, data: bytes) -> None:
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f".{file.name}.{threading.get_native_id()}")
    draft.write_bytes(data)
    draft.replace(file)


def default_folder() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quillfen" / "export"


class Cache:
    def __init__(self, folder: Path) -> None:
        self._folder = folder

    def fetch(self, digest: str, conversion: Conversion) -> bytes:
        entry = self._folder / digest[:2] / digest[2:]
        if entry.is_file():
            return entry.read_bytes()
        data = conversion.run()
        try:
            write_atomically(entry, data)
        except OSError:
            pass  # A home folder that cannot be written only makes the next export slower.
        return data
