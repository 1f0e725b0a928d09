"""The layout language: resolves a layout file into a tree of plainly positioned widgets.

docs/layouts.md describes the language. `load` is the way in; every mistake in a source is raised as
a `SourceError` that names its file and line.
"""

from .library import Library, find_layouts, load
from .tree import Layout, Widget

__all__ = ["Layout", "Library", "Widget", "find_layouts", "load"]
