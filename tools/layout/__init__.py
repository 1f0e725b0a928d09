"""The layout language: resolves a layout file into a tree of plainly positioned widgets.

docs/layouts.md describes the language. `load` is the way in; every mistake in a source is raised as
a `LayoutError` that names its file and line.
"""

from .library import Library, find_layouts, load
from .source import LayoutError
from .tree import Layout, Widget

__all__ = ["Layout", "LayoutError", "Library", "Widget", "find_layouts", "load"]
