"""Lengths that know how they change when a layout is given another size than it was designed at."""

from __future__ import annotations

import ast
import functools
import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Length:
    """`value` at the design size, plus so much for each unit that the root or the screen gains."""

    value: float = 0
    per_root: float = 0
    per_screen: float = 0

    @property
    def fixed(self) -> bool:
        return abs(self.per_root) + abs(self.per_screen) < 1e-9

    def __add__(self, other: Length) -> Length:
        return Length(self.value + other.value, self.per_root + other.per_root,
                      self.per_screen + other.per_screen)

    def __sub__(self, other: Length) -> Length:
        return self + other * -1

    def __mul__(self, factor: float) -> Length:
        return Length(self.value * factor, self.per_root * factor, self.per_screen * factor)


ZERO = Length()
SCREEN = (Length(640), Length(960, per_screen=1))


@functools.cache
def evaluate(text: str, whole: Length, screen: Length) -> Length:
    """Reads a sum such as "50%+8" or "screen-3*64", in which 100% is `whole`. Raises ValueError."""
    names = {"percent": whole * 0.01, "screen": screen}

    def walk(node: ast.expr) -> Length:
        match node:
            case ast.Constant(value=int(number) | float(number)) if math.isfinite(number):
                return Length(number)
            case ast.Name(id=name) if name in names:
                return names[name]
            case ast.UnaryOp(op=ast.USub(), operand=operand):
                return walk(operand) * -1
            case ast.BinOp(left=left, op=operator, right=right):
                return combine(walk(left), operator, walk(right))
        raise ValueError(text)

    def combine(left: Length, operator: ast.operator, right: Length) -> Length:
        match operator:
            case ast.Add():
                return left + right
            case ast.Sub():
                return left - right
            case ast.Mult() if right.fixed:
                return left * right.value
            case ast.Mult() if left.fixed:
                return right * left.value
            case ast.Div() if right.fixed and right.value != 0:
                return left * (1 / right.value)
        raise ValueError(text)

    try:
        return walk(ast.parse(text.replace("%", "*percent"), mode="eval").body)
    except SyntaxError:
        raise ValueError(text) from None


def numbers(*values: float) -> str:
    """The values as an attribute's text, without needless digits."""
    return " ".join(f"{round(value, 4) + 0.0:.10g}" for value in values)
