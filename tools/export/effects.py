"""Keyframe files and particle files, exported as the JSON that platform/armature reads."""

import itertools
import json
import re
from collections.abc import Iterator
from pathlib import Path
from typing import Any

from ..source import Element, Origin, parse_xml
from . import art, template
from .step import Output
from .template import Scope

_PALETTE = "content/art/defs.svg"
SOURCES = ("content/effects/**/*.xml", _PALETTE)

Json = dict[str, Any]

_EASES = ("linear", "in", "out", "in-out", "back")
_CHANNELS = {
    "x": ("x",),
    "y": ("y",),
    "scale": ("scaleX", "scaleY"),
    "scale-x": ("scaleX",),
    "scale-y": ("scaleY",),
    "rotation": ("rotation",),
    "opacity": ("opacity",),
}
_PARTICLE_RANGES = {"life": 1, "speed": 100, "angle": 0, "spin": 0, "scale": 1}


def export(sources: list[Path]) -> Iterator[Output]:
    palette = art.Library([file for file in sources if file.suffix == ".svg"]).palette
    roots = [parse_xml(file) for file in sources if file.suffix == ".xml"]
    templates = _Templates([root for root in roots if root.tag == "template"], palette)
    for root in roots:
        if root.tag == "template":
            continue
        for scope, origin in template.variants(root, palette):
            effect = template.expand(root, scope)
            if effect.tag == "armature":
                yield from _armatures(templates.resolve(effect), origin)
            elif effect.tag == "particles":
                yield from _particles(effect, origin)
            else:
                raise effect.error("expected <armature>, <particles> or <template>")


class _Templates:
    """The `<template>` files, by the name of the file."""

    def __init__(self, roots: list[Element], palette: Scope) -> None:
        self._palette = palette
        self._roots: dict[str, Element] = {}
        for root in roots:
            first = self._roots.setdefault(root.origin.file.stem, root)
            if first is not root:
                raise root.error(f"its name is taken by {first.origin}")

    def resolve(self, armature: Element) -> Element:
        """Replaces each `<include>` by the template's elements."""
        armature.children = list(self._splice(armature, itertools.count(), ()))
        return armature

    def _splice(self, parent: Element, ids: Iterator[int], within: tuple[str, ...]) -> Iterator[Element]:
        for child in parent.elements("bone", "movement", "include"):
            if child.tag != "include":
                yield child
                continue
            name = child.require("template")
            if name not in self._roots or name in within:
                raise child.error(f'"{name}" is not a template that can be included here')
            yield from self._splice(self._instantiate(self._roots[name], child, next(ids)), ids, (*within, name))

    def _instantiate(self, root: Element, include: Element, number: int) -> Element:
        scope, _ = next(template.variants(root, self._palette | {"id": f"{root.origin.file.stem}{number}"}))
        include.allow("template", *scope)
        return template.expand(root, template.bind(include, scope))


def _armatures(armature: Element, origin: Origin) -> Iterator[Output]:
    armature.allow("export", "size", "rate")
    bones: list[Json] = []
    for bone in (child for child in armature.children if child.tag == "bone"):
        _add_bone(bone, -1, bones)
    indices = {bone["name"]: index for index, bone in enumerate(bones)}

    movements: dict[str, Json] = {}
    for movement in (child for child in armature.children if child.tag == "movement"):
        _add_movement(movement, indices, movements, armature.number("rate", 0))
    if not movements:
        raise armature.error("it has no <movement>")

    data = {"size": armature.numbers("size", 2), "bones": bones, "movements": list(movements.values())}
    images = tuple(sorted({bone["image"] for bone in bones if bone["image"]}))
    for stem in armature.require("export").split():
        yield Output(f"{stem}.ExportJson", _encode(data), origin, images)


def _add_bone(bone: Element, parent: int, bones: list[Json]) -> None:
    bone.allow("name", "image", "at", "anchor", "scale", "rotation", "opacity", "tint", "glow")
    name = bone.require("name")
    if any(other["name"] == name for other in bones):
        raise bone.error(f'there are two bones named "{name}"')
    index = len(bones)
    bones.append(
        {
            "name": name,
            "parent": parent,
            "image": bone.attributes.get("image", ""),
            "at": _pair(bone, "at", 0),
            "anchor": _pair(bone, "anchor", 0.5),
            "scale": _pair(bone, "scale", 1),
            "rotation": bone.number("rotation", 0),
            "opacity": bone.number("opacity", 1),
            "tint": _color(bone, "tint"),
            "glow": bone.flag("glow"),
        }
    )
    for child in bone.elements("bone"):
        _add_bone(child, index, bones)


def _add_movement(movement: Element, bones: dict[str, int], movements: dict[str, Json], rate: float) -> None:
    """Movements of one name, from several templates, play together for as long as the longest, at the
    highest of their rates: the poses a second, where 0 is every frame."""
    movement.allow("name", "length", "loop", "blend", "rate")
    length = movement.number("length")
    if length <= 0:
        raise movement.error('"length" must be above 0')
    rate = movement.number("rate", rate)
    if rate < 0:
        raise movement.error('"rate" must be 0 or above')
    curves = [curve for track in movement.elements("track") for curve in track_curves(track, length, bones)]
    for name in movement.require("name").split():
        merged = movements.setdefault(name, {"name": name, "length": 0, "loop": False, "blend": 0, "rate": rate,
                                             "curves": []})
        merged["length"] = max(merged["length"], length)
        # A movement of no rate shows every frame, so it outranks any rate.
        merged["rate"] = 0 if 0 in (merged["rate"], rate) else max(merged["rate"], rate)
        merged["loop"] |= movement.flag("loop")
        merged["blend"] = max(merged["blend"], movement.number("blend", 0))
        merged["curves"] += curves


def track_curves(track: Element, length: float, bones: dict[str, int]) -> Iterator[Json]:
    track.allow("bone", "from", "to", "times", "ease", "phase", *_CHANNELS)
    timing = {"ease": track.choice("ease", *_EASES), "shift": track.number("phase", 0) % 1 * length}
    for name in track.require("bone").split():
        if name not in bones:
            raise track.error(f'there is no bone "{name}"')
        for attribute, channels in _CHANNELS.items():
            if attribute in track.attributes:
                values = track.numbers(attribute)
                keys = list(zip(_key_times(track, length, len(values)), values))
                yield from ({"bone": bones[name], "channel": channel, "keys": keys, **timing} for channel in channels)


def _key_times(track: Element, length: float, count: int) -> list[float]:
    start, end = track.number("from", 0), track.number("to", length)
    shares = [index / max(count - 1, 1) for index in range(count)]
    if "times" in track.attributes and count > 1:
        shares = track.numbers("times", count)
    times = [round(start + (end - start) * share, 4) for share in shares]
    if times != sorted(times) or times[0] < 0 or times[-1] > round(length, 4):
        raise track.error("its keys must be in order and within the movement")
    return times


def _particles(particles: Element, origin: Origin) -> Iterator[Output]:
    particles.allow("export", "image", "count", "duration", "loop", "area", "gravity", "end-scale", "tint", "end-tint",
                    "glow", *_PARTICLE_RANGES)
    tint = _color(particles, "tint")
    data = {
        "image": particles.require("image"),
        "count": int(particles.number("count")),
        "duration": particles.number("duration", 0),
        "loop": particles.flag("loop"),
        "area": _pair(particles, "area", 0),
        "gravity": _pair(particles, "gravity", 0),
        "endScale": particles.number("end-scale", 1),
        "tint": tint,
        "endTint": _color(particles, "end-tint", tint),
        "glow": particles.flag("glow"),
        **{name: sorted(_pair(particles, name, default)) for name, default in _PARTICLE_RANGES.items()},
    }
    if min(data["life"]) <= 0:
        raise particles.error('"life" must be above 0')
    for path in particles.require("export").split():
        yield Output(path, _encode(data), origin, (data["image"],))


def _pair(element: Element, name: str, default: float) -> list[float]:
    """Two numbers, of which one can stand for both."""
    values = element.numbers(name, 1, 2) if name in element.attributes else [default]
    return [values[0], values[-1]]


def _color(element: Element, name: str, default: int = 0xFFFFFF) -> int:
    if name not in element.attributes:
        return default
    if not re.fullmatch(r"#[0-9a-fA-F]{6}", element.attributes[name]):
        raise element.error(f'"{name}" is a colour such as #38d0ff')
    return int(element.attributes[name][1:], 16)


def _encode(data: Json) -> bytes:
    return json.dumps(data, separators=(",", ":")).encode()
