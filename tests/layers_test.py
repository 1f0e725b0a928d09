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
# The stores that still look whether a screen is open, until their screens tell them through a hook.
STORES_THAT_LOOK_AT_SCREENS = {
    ("script/mvc/instance/model/profile/Profile_Login.cpp", "script/quillfen/common/Modules.h"),
    ("script/mvc/instance/model/profile/Profile_Login.cpp", "script/quillfen/login/Modules.h"),
    ("script/mvc/instance/model/profile/Profile_Packs.cpp", "script/quillfen/packs/Modules.h"),
}
# A feature sees another through its constants, its controls (a part's public face) and its model.
FEATURE = re.compile(r"script/quillfen/(\w+)/")
LOGIC = re.compile(r"script/quillfen/(\w+)/logic/")
# The hosts that still reach into a part's logic for more than its fill, until the part offers that on its face.
REACHING_INTO_A_PART = {
    ("script/quillfen/home/logic/MainCityLogic.h", "script/quillfen/building/logic/BuildingLogic.h"),
}
# A request names its reply in its declaration, `Request<Fields, GC_REPLY, ...> CG_NAME`, as the catalogue reads it.
REQUEST = re.compile(r"constexpr Request<\w+, (GC_\w+)[A-Za-z_0-9, {}]*>\s+(CG_\w+)")
# Replies that are some request's answer but that the server also sends unasked, after other requests or on its
# own time, as the stand-in servers do: a screen may follow them by their number.
PUSHED_UNASKED = {
    "GC_ALLY_INFO_FORSTAR": "after the alliance unites with or parts from another over a star",
    "GC_UPFAVOURITEDOC": "after a bookmark is added, which the generic result answers",
    "GC_ROLEINFO_SEND": "after a rename",
    "GC_CHANGECITYNAME": "after a rename",
    "GC_GETCITYINFO": "after the city moves",
    "GC_GETALL_MESSAGEPUSHSWITCH": "after a notification switch is set",
    "GC_GETBATTLEINFO": "when a raid is renewed",
    "GC_GETLEAGUEINFO": "after the alliance's level, stock, leader or way to join changes",
    "GC_GETROLELEAGUEINFO": "when the player joins, leaves or signs in to an alliance",
    "GC_GET_LEAGUEARMY_LIST": "after a rally is disbanded",
    "GC_GET_LEAGUEBUFF_LIST": "after an alliance bonus is opened",
    "GC_LEAGUESHIPDISCOUNT": "after an exchange of ships",
    "GC_LEAGUEHERODISCOUNT": "after an exchange of flagships",
    "GC_GET_MISSION_LIST": "when a day starts and when timed missions are refreshed",
    "GC_GET_PAYMENT_ACTIVE_INFO": "after a reward of the payment event is claimed",
    "GC_GET_PERSONAL_TARGET": "when a day starts and as goals are scored",
    "GC_GET_WORLD_TARGET": "as goals are scored and medals spent",
    "GC_GET_WORLD_TARGET_SHOP": "after medals are spent",
    "GC_LIST_COUNT_TO_CLIENT": "after the player helps a member",
    "GC_NEWMAILNUMS": "when mail arrives",
    "GC_NEWMAILTIPS": "when mail or a reply arrives",
    "GC_RE_SEVENDAY_GIFTS_LIST": "after a day's gift is claimed",
}
# The screens that still follow a request's own reply by its number, until they ask, hear the request, or hear the
# store that merges it. This list only shrinks.
STILL_BINDING_A_REPLY = {
    # They send the request and follow its reply.
    "script/quillfen/activity/logic/PacksInv_iosLogic.cpp",
    "script/quillfen/activity/logic/PacksPlunder_ios1Logic.cpp",
    "script/quillfen/activity/logic/Turntable_InfoLogic.cpp",
    "script/quillfen/bounty/logic/Bounty_MenuLogic.cpp",
    "script/quillfen/flagship/logic/Flagship_UpSkillMaterialLogic.cpp",
    "script/quillfen/flagship/logic/Ship_ParamInfo4Logic.cpp",
    "script/quillfen/friends/logic/Friends_ListLogic.cpp",
    "script/quillfen/home/logic/HomeBottomLogic.cpp",
    "script/quillfen/home/logic/HomeMainLogic.cpp",
    "script/quillfen/home/logic/HomeTopLogic.cpp",
    "script/quillfen/home/logic/MoreLogic.cpp",
    "script/quillfen/mail/logic/MailPanelLogic.cpp",
    "script/quillfen/pveBattle/logic/Pve_LevelInfoLogic.cpp",
    "script/quillfen/pveBattle/logic/Pve_Level_PopLogic.cpp",
    "script/quillfen/pveBattle/logic/Pve_RaidsLogic.cpp",
    "script/quillfen/pveBattle/logic/Pve_SectionLogic.cpp",
    "script/quillfen/repair/logic/RepairPlantInfoLogic.cpp",
    "script/quillfen/target/logic/Target_World.cpp",
    "script/quillfen/tech/logic/BuildingTechInfoLogic.cpp",
    "script/quillfen/union/logic/Alliance_ApplyLogic.cpp",
    "script/quillfen/union/logic/Alliance_BoxLogic.cpp",
    "script/quillfen/union/logic/Alliance_JoinLogic.cpp",
    "script/quillfen/union/logic/Alliance_LingdiListLogic.cpp",
    "script/quillfen/union/logic/Alliance_MembersLogic.cpp",
    "script/quillfen/union/logic/Alliance_Members_ItemLogic.cpp",
    "script/quillfen/union/logic/Alliance_MenuLogic.cpp",
    "script/quillfen/union/logic/Alliance_ReinforceLogic.cpp",
    "script/quillfen/union/logic/Alliance_ShipConvertLogic.cpp",
    "script/quillfen/union/logic/Building_AllianceLogic.cpp",
    "script/quillfen/union/logic/Focus2_Ship_ExpeditionLogic.cpp",
    "script/quillfen/union/logic/Focus_ApplyLogic.cpp",
    "script/quillfen/union/logic/Focus_Ship_ExpeditionLogic.cpp",
    "script/quillfen/vip/logic/VIPLogic.cpp",
    "script/quillfen/world/logic/FavoritesLogic.cpp",
    "script/quillfen/world/logic/GalaxyArea_ItemLogic.cpp",
    "script/quillfen/world/logic/GalaxyWorldLayer.cpp",
    "script/quillfen/world/logic/Galaxy_Sand2Logic.cpp",
    "script/quillfen/world/logic/NewGalaxyLayer.cpp",
    "script/quillfen/world/logic/PlanetInfoLogic.cpp",
    "script/quillfen/world/logic/Ship_ExpeditionLogic.cpp",
    "script/quillfen/world/logic/Ship_MarchLogic.cpp",
    # They follow a reply that a store or another screen asks for, and read the store again.
    "script/quillfen/chat/logic/Friends_ChatLogic.cpp",
    "script/quillfen/defense/logic/Defense_InfoLogic.cpp",
    "script/quillfen/flagship/logic/Base_ShipInfoLogic.cpp",
    "script/quillfen/flagship/logic/Ship_InfoLogic.cpp",
    "script/quillfen/home/logic/MainCityLogic.cpp",
    "script/quillfen/login/logic/LoginLogic.cpp",
    "script/quillfen/rank/logic/RankList_InfoLogic.cpp",
    "script/quillfen/security/logic/SecurityLogic.cpp",
    "script/quillfen/ship/logic/Ship_DrawingLogic.cpp",
    "script/quillfen/ship/logic/ShipyardInfoLogic.cpp",
    "script/quillfen/world/StarJump.cpp",
    "script/quillfen/world/logic/StarPanel.h",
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
            return may_use(layer_of(file), layer_of(header)) or (file, header) in STORES_THAT_LOOK_AT_SCREENS

        self.assertEqual([pair for pair in includes(quoted=True) if not allowed(*pair)], [])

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

    def test_no_screen_follows_a_requests_own_reply_by_its_number(self) -> None:
        # A screen asks, or hears the request, so that it hears a refusal and a lost link too. Named in code is
        # followed: a slot, a one-time or answer slot, a redraw, all take the reply by its constant.
        answers = {reply for header in (REPOSITORY / "script/network/client2server").glob("*.h")
                   for reply, _ in REQUEST.findall(header.read_text())}
        answers -= {"GC_COMMON_RESULT_MSG", *PUSHED_UNASKED}
        comments_and_texts = re.compile(r'//[^\n]*|"(?:\\.|[^"\\])*"')

        def follows(file: Path) -> bool:
            code = comments_and_texts.sub("", file.read_text())
            return any(name in answers for name in re.findall(r"\bGC_\w+", code))

        following = {file.relative_to(REPOSITORY).as_posix() for file in (REPOSITORY / "script/quillfen").rglob("*")
                     if file.suffix in (".h", ".cpp") and follows(file)}
        self.assertEqual(sorted(following - STILL_BINDING_A_REPLY), [])
        self.assertEqual(sorted(STILL_BINDING_A_REPLY - following), [], "converted: take them off the list")
