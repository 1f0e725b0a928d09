"""From SVG markup to the bytes of a picture file."""

import ctypes
import struct
import tempfile
import zlib
from pathlib import Path

from .converter import run_converter
from .step import ConversionError

VERSION = 1
"""Part of every recipe: raise it when the same markup should give another file."""

_PIXELS_PER_METRE = 96 / 0.0254
_UNIT_METRE = 1
_PNG_HEADER_END = 33
_JPEG_QUALITY = 92


def render_png(markup: str, density: float, insets: str = "") -> bytes:
    """A PNG with `density` pixels to a design unit, which it records along with its nine-slice insets."""
    png = run_converter("rsvg-convert", f"--zoom={density}", data=markup.encode())
    resolution = round(density * _PIXELS_PER_METRE)
    chunks = _chunk(b"pHYs", struct.pack(">IIB", resolution, resolution, _UNIT_METRE))
    if insets:
        chunks += _chunk(b"tEXt", b"slice\0" + insets.encode())
    return png[:_PNG_HEADER_END] + chunks + png[_PNG_HEADER_END:]


def render_jpeg(markup: str) -> bytes:
    """A JPEG with one pixel to a design unit. SDL_image, which the game needs anyway, encodes it."""
    sdl = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.IMG_Load.restype = ctypes.c_void_p
    with tempfile.TemporaryDirectory() as folder:
        png, jpeg = Path(folder, "in.png"), Path(folder, "out.jpg")
        png.write_bytes(run_converter("rsvg-convert", "--background-color=black", data=markup.encode()))
        surface = ctypes.c_void_p(sdl.IMG_Load(bytes(png)))
        failed = not surface or sdl.IMG_SaveJPG(surface, bytes(jpeg), _JPEG_QUALITY) != 0
        sdl.SDL_FreeSurface(surface)
        if failed:
            raise ConversionError("SDL_image could not write the JPEG")
        return jpeg.read_bytes()


def _chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
