"""Synthesis recipes, played by sox into MP3 files."""

import functools
import tempfile
from collections.abc import Iterator
from pathlib import Path

from ..source import Element, parse_xml
from . import template
from .converter import run_converter
from .step import Conversion, Output

SOURCES = ("content/sound/**/*.xml",)

Command = list[str]

_WAVES = ("sine", "triangle", "square", "sawtooth", "pluck", "pinknoise", "brownnoise", "whitenoise")
_BLANK = ["-r", "44100", "-c", "1", "-n", "-e", "float", "-b", "32"]
_HEADROOM_DB = -18
_LOOP_TAIL_SECONDS = 8
_JOINT_SECONDS = "0.01"  # An MP3 that starts or ends abruptly ticks.
_VARIABLE_BIT_RATE = "-4.2"  # Only then is the header written by which a decoder loops without a gap.
_RESULT = "sound.mp3"


def export(sources: list[Path]) -> Iterator[Output]:
    for file in sources:
        recipe = parse_xml(file)
        for scope, origin in template.variants(recipe, {}):
            sound = template.expand(recipe, scope)
            commands = _commands(sound)
            for path in sound.require("export").split():
                yield Output(path, Conversion(repr(commands), functools.partial(_synthesize, commands)), origin)


def _commands(sound: Element) -> list[Command]:
    sound.allow("export", "length", "peak", "loop", "effects")
    tones = sound.elements("tone")
    if not tones:
        raise sound.error("it has no <tone>")
    files = [f"{index}.wav" for index in range(len(tones))]
    commands = [[*_BLANK, file, *_tone_effects(tone)] for file, tone in zip(files, tones)]

    length = sound.number("length")
    loops = sound.flag("loop")
    total = str(length + _LOOP_TAIL_SECONDS if loops else length)
    effects = sound.attributes.get("effects", "").split()
    commands.append([*_mixed(files), "mix.wav", "pad", "0", total, "trim", "0", total, "channels", "2", *effects])

    finish = ["-C", _VARIABLE_BIT_RATE, _RESULT, "gain", "-n", str(sound.number("peak", -18))]
    if not loops:
        return [*commands, ["mix.wav", *finish, "fade", "h", "0", "-0", str(length / 5)]]
    # What rings on past the end is laid over the beginning, so that the sound carries across the joint.
    commands.append(["mix.wav", "tail.wav", "trim", str(length)])
    joint = ["trim", "0", str(length), "fade", "h", _JOINT_SECONDS, "-0", _JOINT_SECONDS]
    return [*commands, [*_mixed(["mix.wav", "tail.wav"]), *finish, *joint]]


def _mixed(files: list[str]) -> Command:
    return (["-m"] if len(files) > 1 else []) + [word for file in files for word in ("-v", "1", file)]


def _tone_effects(tone: Element) -> Command:
    tone.allow("wave", "pitch", "at", "length", "attack", "release", "gain", "effects")
    wave = tone.choice("wave", *_WAVES)
    pitch = [] if wave.endswith("noise") else ["/".join(tone.require("pitch").split())]
    length = tone.number("length")
    attack = tone.number("attack", 0.004)
    # Without a release a tone dies away like a bell; with one it swells and ebbs.
    shape = "h" if "release" in tone.attributes else "l"
    release = tone.number("release", length - attack - 0.001)
    return [
        *("synth", str(length), wave, *pitch),
        *("gain", str(_HEADROOM_DB + tone.number("gain", 0))),
        *tone.attributes.get("effects", "").split(),
        *("fade", "h", str(attack), "fade", shape, "0", "-0", str(release)),
        *("pad", str(tone.number("at", 0))),
    ]


def _synthesize(commands: list[Command]) -> bytes:
    with tempfile.TemporaryDirectory() as folder:
        for command in commands:
            run_converter("sox", "-R", *command, folder=folder)
        return Path(folder, _RESULT).read_bytes()
