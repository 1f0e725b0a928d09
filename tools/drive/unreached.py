"""Fails if some module is in every one of the lists that `quillfen-drive --unseen` has written.

    python3 unreached.py LIST...
"""

import sys
from pathlib import Path

if __name__ == "__main__":
    unreached = set.intersection(*(set(Path(file).read_text().split()) for file in sys.argv[1:]))
    if unreached:
        sys.exit(f"No journey shows these modules: {', '.join(sorted(unreached))}")
