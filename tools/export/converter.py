"""Running the programs that do the dear conversions."""

import subprocess
from pathlib import Path

from .step import ConversionError


def run_converter(*command: str, data: bytes = b"", folder: Path | str | None = None) -> bytes:
    """Feeds `data` to the program and returns what it prints."""
    try:
        result = subprocess.run(command, input=data, capture_output=True, cwd=folder, check=False)
    except FileNotFoundError:
        raise ConversionError(f"{command[0]} is not installed; see tools/setup/packages.txt") from None
    if result.returncode != 0:
        raise ConversionError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
