"""Holds every #include to the direction of the layers, which the linker alone cannot see in headers."""

import re
import unittest
from collections.abc import Iterator
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[1]

# The first pattern that matches gives a file's layer; a file may include those of the layers it is given here.
LAYERS = {
    "platform": r"platform/",
    "settings": r"res/script/(base/|Config)",
    "sheets": r"script/mvc/instance/model/cfg2profile/",
    "protocol": r"script/network/|script/mvc/instance/model/MsgSendAndRevFunc",
    "stores": r"script/mvc/instance/model/profile/",
    "framework": r"script/(base|component|mvc|sdk)/",
    "update": r"res/script/update/",
    "features": r"script/",
    "client": r"src/|res/script/",
    "tools": r"tools/",
}
STANDS_ON = {
    "platform": [],
    "settings": ["platform"],
    "framework": ["settings"],
    "sheets": ["framework"],
    "protocol": ["framework"],
    "stores": ["sheets", "protocol"],
    "update": ["framework"],
    "features": ["stores"],
    "client": ["features", "update"],
    "tools": ["client"],
}
# A screen's base sends its requests and hears their answers, for which it stands above the sender.
SCREENS_SEND = {("script/mvc/framework/control/BaseLogic.h", "script/mvc/instance/model/MsgSendAndRevFunc.h")}
# A store shows no toast, opens no screen and asks for none: it calls a hook that the screens set.
STORES = re.compile(r"script/mvc/instance/model/profile/")
WHAT_STORES_REACH_THROUGH_HOOKS = re.compile(r"script/(component|mvc/instance/command|quillfen)/")
# A feature sees another through its constants, its controls (a part's public face) and its model.
FEATURE = re.compile(r"script/quillfen/(\w+)/")
LOGIC = re.compile(r"script/quillfen/(\w+)/logic/")
# The hosts that still reach into a part's logic for more than its fill, until the part offers that on its face.
REACHING_INTO_A_PART = {
    ("script/quillfen/home/logic/MainCityLogic.h", "script/quillfen/building/logic/BuildingLogic.h"),
}
WRAPPED_LIBRARIES = re.compile(r"SDL|GLES|EGL|curl/|asio|openssl/|libsecret/")
SLOW_LIBRARIES = re.compile(r"nlohmann/json\.hpp|spdlog/")


def layer_of(path: str) -> str:
    return next(layer for layer, pattern in LAYERS.items() if re.match(pattern, path))


def may_use(layer: str, other: str) -> bool:
    return layer == other or any(may_use(below, other) for below in STANDS_ON[layer])


def includes(quoted: bool) -> Iterator[tuple[str, str]]:
    """Each file with each header that it includes, either ours or a library's."""
    pattern = re.compile(r'^#include "(.+)"' if quoted else r"^#include <(.+)>", re.MULTILINE)
    for folder in ("platform", "res", "script", "src", "tools"):
        for file in (REPOSITORY / folder).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                for header in pattern.findall(file.read_text()):
                    yield file.relative_to(REPOSITORY).as_posix(), header


class LayersTest(unittest.TestCase):
    def test_includes_point_down(self) -> None:
        def allowed(file: str, header: str) -> bool:
            return may_use(layer_of(file), layer_of(header)) or (file, header) in SCREENS_SEND

        self.assertEqual([pair for pair in includes(quoted=True) if not allowed(*pair)], [])

    def test_a_store_reaches_widgets_and_screens_only_through_hooks(self) -> None:
        self.assertEqual(sorted(pair for pair in includes(quoted=True)
                                if STORES.match(pair[0]) and WHAT_STORES_REACH_THROUGH_HOOKS.match(pair[1])), [])

    def test_a_feature_never_includes_another_features_logic(self) -> None:
        def reaches(file: str, header: str) -> bool:
            own, logic = FEATURE.match(file), LOGIC.match(header)
            return bool(own and logic and own[1] != logic[1])

        self.assertEqual(sorted(pair for pair in includes(quoted=True)
                                if reaches(*pair) and pair not in REACHING_INTO_A_PART), [])

    def test_only_the_platform_sees_the_libraries_it_wraps(self) -> None:
        self.assertEqual([(file, header) for file, header in includes(quoted=False)
                          if WRAPPED_LIBRARIES.match(header) and layer_of(file) != "platform"], [])

    def test_no_header_of_the_client_is_slow_to_include(self) -> None:
        self.assertEqual([(file, header) for file, header in includes(quoted=False)
                          if SLOW_LIBRARIES.match(header) and file.endswith(".h") and layer_of(file) != "tools"], [])

    def test_no_feature_picks_its_answers_out_of_the_generic_result(self) -> None:
        # A screen asks, or hears a request by its name, and the framework tells it the answer. What must hear
        # every refusal hears g_signal_Request_Refused, and may tell them apart by their request.
        def picks(text: str) -> bool:
            if "GC_COMMON_RESULT_MSG" in text or re.search(r"\bmsgId\b", text):
                return True
            return ".answers(" in text and "g_signal_Request_Refused" not in text

        self.assertEqual(sorted(file.relative_to(REPOSITORY).as_posix()
                                for file in (REPOSITORY / "script/quillfen").rglob("*")
                                if file.suffix in (".h", ".cpp") and picks(file.read_text())), [])

