"""Reads the files of the layout language, in which everything is said by elements and attributes."""

from pathlib import Path

from ..source import Element, parse_xml


def read(file: Path, root_tag: str) -> Element:
    """The file's outermost element, which must be `root_tag`."""
    root = parse_xml(file)
    if root.tag != root_tag:
        raise root.error(f"expected <{root_tag}>")
    for element in root.walk():
        if stray := "".join(child.text for child in element.children).strip():
            raise element.error(f"stray text '{stray}'")
        element.children = [child for child in element.children if child.tag]
    return root
