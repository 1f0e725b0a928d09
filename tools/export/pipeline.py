"""Runs the steps whose sources changed, and brings res/ into line with what they export."""

import glob
import hashlib
import json
import os
from collections.abc import Iterable, Sequence
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path
from typing import Any

from ..source import ROOT, Origin, SourceError
from . import texts
from .cache import Cache, write_atomically
from .step import Conversion, ConversionError, Output, Step, Text

Record = dict[str, Any]
"""What is remembered of a step: `stamp`, `outputs` as [path, digest, origin, needs], `texts` as [key, text, origin]."""

_LANGUAGE = "language table"
_OWN_CODE = sorted(str(file) for pattern in ("tools/source.py", "tools/export/*.py") for file in ROOT.glob(pattern))


@dataclass
class Pipeline:
    root: Path
    res: Path
    manifest: Path
    cache: Cache
    steps: Sequence[Step]
    _fresh: list[Output] = field(default_factory=list, init=False)

    def run(self) -> int:
        """Returns how many files were written."""
        self._fresh = []
        before = self._load_manifest()
        tool = _stamp(_OWN_CODE)
        after = {step.__name__: self._run_step(step, tool, before.get(step.__name__)) for step in self.steps}
        after[_LANGUAGE] = self._merge_texts(after, before.get(_LANGUAGE))
        if not self._fresh and after == before:
            return 0

        _check_outputs(after)
        old, new = _digests(before), _digests(after)
        changed = [out for out in self._fresh if old.get(out.path) != new[out.path] or not self._exists(out.path)]
        # Should a conversion fail, the next run must still know of, and not trust, what this one touched.
        self._save_manifest(_distrusted(before, changed))
        for path in old.keys() - new.keys():
            (self.res / path).unlink(missing_ok=True)
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            list(pool.map(self._write, changed))
        self._save_manifest(after)
        return len(changed)

    def _run_step(self, step: Step, tool: str, last: Record | None) -> Record:
        found = {name for pattern in step.SOURCES for name in glob.glob(pattern, root_dir=self.root, recursive=True)}
        files = [os.path.join(self.root, name) for name in sorted(found)]
        stamp = tool + _stamp(files)
        if last and self._is_current(last, stamp):
            return last
        return self._record(stamp, step.export([Path(file) for file in files]))

    def _merge_texts(self, records: dict[str, Record], last: Record | None) -> Record:
        stamp = "".join(record["stamp"] for record in records.values() if record["texts"])
        if last and self._is_current(last, stamp):
            return last
        table = texts.language_table(entry for record in records.values() for entry in record["texts"])
        return self._record(stamp, [Output(texts.TABLE_PATH, table, Origin(Path(texts.__file__)))])

    def _record(self, stamp: str, products: Iterable[Output | Text]) -> Record:
        record: Record = {"stamp": stamp, "outputs": [], "texts": []}
        for product in products:
            if isinstance(product, Text):
                record["texts"].append([product.key, product.text, str(product.origin)])
            else:
                record["outputs"].append([product.path, product.digest(), str(product.origin), list(product.needs)])
                self._fresh.append(product)
        return record

    def _is_current(self, record: Record, stamp: str) -> bool:
        return record["stamp"] == stamp and all(self._exists(path) for path, *_ in record["outputs"])

    def _exists(self, path: str) -> bool:
        return os.path.exists(f"{self.res}/{path}")

    def _write(self, output: Output) -> None:
        content = output.content
        if isinstance(content, Conversion):
            try:
                content = self.cache.fetch(output.digest(), content)
            except ConversionError as error:
                raise SourceError(output.origin, str(error)) from None
        write_atomically(self.res / output.path, content)

    def _load_manifest(self) -> dict[str, Record]:
        try:
            return json.loads(self.manifest.read_bytes())
        except (OSError, ValueError):
            return {}

    def _save_manifest(self, records: dict[str, Record]) -> None:
        write_atomically(self.manifest, json.dumps(records).encode())


def _stamp(files: list[str]) -> str:
    states = [(file, status.st_mtime_ns, status.st_size) for file in files for status in [os.stat(file)]]
    return hashlib.sha256(repr(states).encode()).hexdigest()[:16]


def _digests(records: dict[str, Record]) -> dict[str, str]:
    return {path: digest for record in records.values() for path, digest, *_ in record["outputs"]}


def _distrusted(records: dict[str, Record], changed: list[Output]) -> dict[str, Record]:
    """A manifest that makes every step run again, and every changed output be written again or removed."""
    digests = _digests(records) | {output.path: "" for output in changed}
    return {"interrupted": {"stamp": "", "outputs": list(digests.items()), "texts": []}}


def _check_outputs(records: dict[str, Record]) -> None:
    outputs = [output for record in records.values() for output in record["outputs"]]
    origins: dict[str, str] = {}
    for path, _, origin, _ in outputs:
        if {"", ".", ".."} & set(path.split("/")):
            raise SourceError(origin, f'"{path}" is not a path below res/')
        if path in origins:
            raise SourceError(origin, f'"{path}" is already exported by {origins[path]}')
        origins[path] = origin
    for _, _, origin, needs in outputs:
        for path in needs:
            if path not in origins:
                raise SourceError(origin, f'no source exports "{path}"')
