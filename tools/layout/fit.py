"""Prepares a panel for being fitted to the screen.

The game changes the height of the panel's first scroll view (or else its first list) and of all that
holds it. At each level the earlier siblings move with the top edge and the later ones stay.
"""

from __future__ import annotations

from .tree import Span, Widget


def prepare_for_fitting(root: Widget) -> None:
    """Puts what stands above the view before it and the rest after it; rejects what could not follow."""
    path = _path_to(root, "scroll") or _path_to(root, "list")
    for parent, branch in zip(path, path[1:]):
        if not (branch.spans[1].size and branch.spans[1].size.value > 0):
            raise branch.error("this holds the panel's list, so it needs a height")
        others = [child for child in parent.children if child is not branch]
        above = [child for child in others if _moves_with_top(child, branch.spans[1])]
        below = [child for child in others if not _moves_with_top(child, branch.spans[1])]
        for child in others:
            _reject_if_stretchy(child)
        for child in (*(c for c in above if _z(c) > _z(branch)), *(c for c in below if _z(c) < _z(branch))):
            raise child.error("its z puts this on the wrong side of the panel's list")
        parent.children = [*above, branch, *below]


def _path_to(widget: Widget, kind: str) -> list[Widget]:
    """In the order of the game's own search: the children first, then each child's subtree."""
    for child in widget.children:
        if child.kind == kind:
            return [widget, child]
    for child in widget.children:
        if path := _path_to(child, kind):
            return [widget, *path]
    return []


def _z(widget: Widget) -> int:
    return int(widget.attributes.get("z", "0"))


def _moves_with_top(widget: Widget, view: Span) -> bool:
    span = widget.spans[1]
    middle = (span.start + span.end) * 0.5
    return middle.value >= view.end.value or middle.value > view.start.value and middle.per_root > 0.99


def _reject_if_stretchy(widget: Widget) -> None:
    height = widget.spans[1].size
    if height and abs(height.per_root) > 1e-9 and widget.attributes.get("fit") != "false":
        raise widget.error(
            "this would not follow when the panel is fitted to the screen: give it a fixed height, make it "
            'the list\'s parent, or say fit="false" if the logic sizes it')
