"""Which elements there are, which attributes each takes, and how their values are read."""

from __future__ import annotations

import difflib
import math
import re
from collections.abc import Callable, Iterable

from .length import numbers

Reader = Callable[[str], str]  # gives the value in its plain form, or raises ValueError


def suggestion(word: str, known: Iterable[str]) -> str:
    """The end of a message about an unknown word."""
    close = difflib.get_close_matches(word, list(known), n=1)
    return f"; did you mean '{close[0]}'?" if close else ""


def matching(pattern: str, expected: str) -> Reader:
    def read(value: str) -> str:
        if not re.fullmatch(pattern, value):
            raise ValueError(f"expected {expected}")
        return value
    return read


def one_of(*words: str) -> Reader:
    return matching("|".join(words), " or ".join(words))


def number_list(*counts: int) -> Reader:
    """Takes any of the given counts of numbers, and repeats them up to the largest."""
    def read(value: str) -> str:
        try:
            values = [float(word) for word in value.split()]
        except ValueError:
            values = []
        if len(values) not in counts or not all(map(math.isfinite, values)):
            raise ValueError(f"expected {' or '.join(map(str, counts))} number(s)")
        return numbers(*values * (max(counts) // len(values)))
    return read


def picture(value: str) -> str:
    """"icon/gold" is short for "image/icon/gold.png"."""
    return value if "." in value else f"image/{value}.png"


ANCHORS = {
    "top-left": "0 1", "top": "0.5 1", "top-right": "1 1",
    "left": "0 0.5", "center": "0.5 0.5", "right": "1 0.5",
    "bottom-left": "0 0", "bottom": "0.5 0", "bottom-right": "1 0",
}


def anchor(value: str) -> str:
    return number_list(2)(ANCHORS.get(value, value))


TEXT: Reader = str
COLOR = matching(r"#[0-9a-f]{6}([0-9a-f]{2})?", "a colour of the theme, or #rrggbb")
FLAG = one_of("true", "false")
ALIGN = one_of("left", "center", "right")
NAME = matching(r"[^\s/]+", "a name without spaces or slashes")
# The press glow is the button's own, and so has no name of its own.
GLOW = matching("true|false", 'true or false (a glowing button is glow="true")')
# One of several groups of which one shows at a time: the set's name and the group's, as in "Action.Build".
CASE = matching(r"[A-Z]\w*\.[A-Za-z]\w*", "a set and a case, as Action.Build")
INTEGER = matching(r"-?\d+", "a whole number")
COUNT = matching(r"[1-9]\d*", "a whole number above 0")
NUMBER = number_list(1)
PAIR = number_list(1, 2)
EDGES = number_list(1, 2, 4)  # left, top, right, bottom

# Each of these stands for the attributes listed with it.
SHORTHANDS = {"at": ("x", "y"), "size": ("width", "height"), "inset": ("left", "top", "right", "bottom")}

PLACEMENT = {
    **dict.fromkeys(("x", "y", "width", "height", "left", "top", "right", "bottom"), TEXT),
    "anchor": anchor, "padding": EDGES,
}
NODE = {
    **PLACEMENT, "name": NAME, "field": NAME, "visible": FLAG, "opacity": INTEGER, "tint": COLOR, "scale": PAIR,
    "rotation": NUMBER, "z": INTEGER, "tag": INTEGER, "fit": FLAG, "module": NAME, "case": CASE,
    "group": NAME,
}
# A handler's name, or one with the whole numbers that it is called with, as onTabClick(2).
TAP = matching(r"[A-Za-z_]\w*(\(-?\d+(, ?-?\d+)*\))?",
               "true, none, series, or a handler, as onTabClick or onTabClick(2)")
# `default-tap` is what a button does where the logic has no handler of its own; for a layout that several
# logics show.
WIDGET = {**NODE, "tap": TAP, "default-tap": one_of("close", "goBack", "closeAll", "none"), "touch": FLAG,
          "swallow": FLAG}
PICTURED = {"src": picture}
LETTERED = {"text": TEXT, "font": one_of("body", "body-bold", "heading"), "font-size": NUMBER, "color": COLOR}


def fade(value: str) -> str:
    """"0:0 0.4:0.7 1:0.9": at each share of the width, rising from 0 to 1, the colour's opacity there."""
    try:
        stops = [tuple(float(part) for part in stop.split(":")) for stop in value.split()]
    except ValueError:
        stops = []
    shares = [stop[0] for stop in stops if len(stop) == 2]
    if (len(shares) < 2 or len(shares) != len(stops) or shares[0] != 0 or shares[-1] != 1
            or any(later <= earlier for earlier, later in zip(shares, shares[1:]))
            or not all(0 <= opacity <= 1 for _, opacity in stops)):
        raise ValueError("expected stops as share:opacity, from 0 to 1, each within 0 and 1")
    return numbers(*(number for stop in stops for number in stop))


PANEL = {**WIDGET, **PICTURED, "color": COLOR, "clip": FLAG, "fade": fade}
SCROLL = {**WIDGET, "direction": one_of("vertical", "horizontal", "both"), "bounce": FLAG}

WIDGETS: dict[str, dict[str, Reader]] = {
    "node": NODE,
    "panel": PANEL,
    "image": {**WIDGET, **PICTURED, "flip": one_of("x", "y", "both"), "gray": FLAG,
              "scaling": one_of("stretch", "fit", "cover"), "additive": FLAG},
    "text": {**WIDGET, **LETTERED, "align": ALIGN,
             "valign": one_of("top", "center", "bottom"), "lines": COUNT, "outline": COLOR,
             "max-width": NUMBER},
    "button": {**WIDGET, **PICTURED, **LETTERED, "pressed": picture, "disabled": picture,
               "pressed-color": COLOR, "disabled-color": COLOR, "enabled": FLAG, "highlighted": FLAG,
               "indent": NUMBER, "icon": picture, "icon-size": NUMBER,
               "icon-tint": COLOR, "glow": GLOW},
    "checkbox": {**WIDGET, "src": picture, "mark": picture, "checked": FLAG},
    "slider": {**WIDGET, **PICTURED, "track": picture, "thumb": picture, "percent": NUMBER},
    "bar": {**WIDGET, **PICTURED, "track": picture, "percent": NUMBER, "direction": one_of("right", "left")},
    "field": {**WIDGET, **LETTERED, "placeholder": TEXT, "placeholder-color": COLOR, "password": FLAG,
              "max-length": COUNT, "multiline": FLAG, "numeric": FLAG, "align": ALIGN, "edit": FLAG,
              "box-taps": FLAG},
    "scroll": {**SCROLL, "inner": PAIR},
    "list": {**SCROLL, "gap": NUMBER, "align": one_of("start", "center", "end")},
    "pages": WIDGET,
    "armature": {**NODE, "src": TEXT, "play": NAME},
    "embed": {**NODE, "layout": NAME},
}

FLOW = {"gap": PAIR, "justify": one_of("start", "center", "end")}
HELPERS: dict[str, dict[str, Reader]] = {
    "box": PANEL,
    "row": {**PANEL, **FLOW},
    "column": {**PANEL, **FLOW},
    "grid": {**PANEL, "gap": PAIR, "columns": COUNT, "row-height": NUMBER},
    "space": PLACEMENT,
}
HELPER_ONLY = {"gap", "justify", "columns", "row-height"}

ELEMENTS = WIDGETS | HELPERS
ROOT = {"module", "control", "view", "size", "padding", "fit"}
