"""Holds every #include to the direction of the layers, which the linker alone cannot see in headers."""

import re
import unittest
from collections.abc import Iterator
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[1]

# The floors of the tree, lowest first, each in one folder: a file may include its own floor's headers and those of
# the floors below it, never one above.
FLOORS = {
    "platform": "platform/",
    "settings": "script/settings/",
    "base": "script/base/",
    "update": "script/update/",
    "protocol": "script/network/",
    "sheets": "script/sheets/",
    "rules": "script/rules/",
    "framework": "script/framework/",
    "stores": "script/stores/",
    "widgets": "script/component/",
    "features": "script/quillfen/",
    "game": "script/game/",
    "client": "src/",
    "tools": "tools/",
}
# A store shows no toast, opens no screen and asks for none: it calls a hook that the screens set. Nor does it see
# the screens' framework at all: it hears and speaks on the protocol's bus, so that its library links no framework.
STORES = re.compile(r"script/stores/")
WHAT_STORES_REACH_THROUGH_HOOKS = re.compile(r"script/(component|framework|quillfen)/")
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
# own time, as the stand-in servers do: a screen may follow them by their number, unless a store keeps them.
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
# The two places that must tell one answer from another by what it says, which hearing the request cannot: a
# member's row keeps only the star it asked about, though the map asks about stars too, and a jump between galaxies
# waits for the stars of the galaxy it flies to, on a host that is not a screen.
STILL_BINDING_A_REPLY = {
    "script/quillfen/union/logic/Alliance_Members_ItemLogic.cpp",
    "script/quillfen/world/StarJump.cpp",
}
# The stand-in servers, and the records that they forge, go by the rules that the client goes by (script/rules/),
# which both link, and by the stores below them; never by a screen or a feature's model, which they could include
# but not link and so would write again. The scripted player (tools/drive) and the preview (tools/preview) are
# clients themselves, which open the screens and read what they show: they include the features as the client does.
STAND_IN_SERVERS = re.compile(r"tools/(sandbox|wire)/")
# What a store keeps, it hears first and tells of with a signal of its own, once it has merged it.
KEPT = re.compile(r"\blisten\((GC_\w+),")
# The rows of the base's buffs stop counting down on a push that ends their buff early, which the buff store does
# not merge: it keeps counting the buff until its first end.
STILL_HEARING_A_KEPT_PUSH = {
    "script/quillfen/basegain/logic/BaseGain_InfoLogic.cpp",
    "script/quillfen/basegain/logic/BaseGain_ItemLogic.cpp",
}
# Names of the stand-in servers that read as a client's enumerator of the same number but count something else.
NOT_AN_ENUMERATOR = {
    ("tools/sandbox/handlers/Hero.cpp", "kFlagships"): "how many flagships the veteran has, not an item's kind",
}
WRAPPED_LIBRARIES = re.compile(r"SDL|GLES|EGL|curl/|asio|openssl/|libsecret/")
SLOW_LIBRARIES = re.compile(r"nlohmann/json\.hpp|spdlog/")


def layer_of(path: str) -> str:
    return next(floor for floor, folder in FLOORS.items() if path.startswith(folder))


def may_use(layer: str, other: str) -> bool:
    return list(FLOORS).index(other) <= list(FLOORS).index(layer)


def includes(quoted: bool) -> Iterator[tuple[str, str]]:
    """Each file with each header that it includes, either ours or a library's."""
    pattern = re.compile(r'^#include "(.+)"' if quoted else r"^#include <(.+)>", re.MULTILINE)
    for folder in ("platform", "script", "src", "tools"):
        for file in (REPOSITORY / folder).rglob("*"):
            if file.suffix in (".h", ".cpp"):
                for header in pattern.findall(file.read_text()):
                    yield file.relative_to(REPOSITORY).as_posix(), header


class LayersTest(unittest.TestCase):
    def test_each_folder_of_the_game_is_one_floor(self) -> None:
        folders = {f"script/{folder.name}/" for folder in (REPOSITORY / "script").iterdir() if folder.is_dir()}
        self.assertEqual(folders, {folder for folder in FLOORS.values() if folder.startswith("script/")})

    def test_includes_point_down(self) -> None:
        self.assertEqual([(file, header) for file, header in includes(quoted=True)
                          if not may_use(layer_of(file), layer_of(header))], [])

    def test_a_store_reaches_widgets_and_screens_only_through_hooks(self) -> None:
        self.assertEqual(sorted(pair for pair in includes(quoted=True)
                                if STORES.match(pair[0]) and WHAT_STORES_REACH_THROUGH_HOOKS.match(pair[1])), [])

    def test_a_feature_never_includes_another_features_logic(self) -> None:
        def reaches(file: str, header: str) -> bool:
            own, logic = FEATURE.match(file), LOGIC.match(header)
            return bool(own and logic and own[1] != logic[1])

        self.assertEqual(sorted(pair for pair in includes(quoted=True)
                                if reaches(*pair) and pair not in REACHING_INTO_A_PART), [])

    def test_the_stand_in_servers_include_no_screen_nor_feature(self) -> None:
        def above_the_stores(header: str) -> bool:
            return layer_of(header) != "tools" and not may_use("stores", layer_of(header))

        self.assertEqual(sorted(pair for pair in includes(quoted=True)
                                if STAND_IN_SERVERS.match(pair[0]) and above_the_stores(pair[1])), [])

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

    def test_a_rule_is_named_once(self) -> None:
        # A named constant (kName or NAME; constexpr or const, in a namespace, a class or a function) that two files
        # define with one value is one rule written twice, which sooner or later says two things. It lives once,
        # beside the message, sheet, store or model that it belongs to, and the sandbox and the other screens include
        # it from there. Where a twin stands tells nothing (a rule is as often private to a .cpp or to a function as
        # public in a header), so what the check leaves alone is told by what it says:
        # - the same name with other values, which names two things;
        # - a value that is another constant's name (`X::kMost`, `toInt(Kind::Radar)`), which is named once already,
        #   and `true` or `false`, which says what the class it stands in is (`kScreen`), not a number to agree on;
        # - a name made only of words of timing, layout and measure (kScrollSeconds, kGap, kColumns, kPercent,
        #   kDay): it says what a number measures, not what it rules. Two screens that scroll alike chose so each
        #   for itself and may part tomorrow, and a day has 24 hours in the client and the sandbox alike, so
        #   neither can drift into a disagreement between them.
        generic = {"Beat", "Columns", "Corners", "Day", "Delay", "Digit", "Fade", "First", "Font", "Gap", "Height",
                   "Hour", "Line", "Margin", "Minute", "Opaque", "Out", "Page", "Per", "Percent", "Poll", "Relayout",
                   "Report", "Scroll", "Second", "Seconds", "Side", "Size", "Slack", "Start", "Tick", "Whole"}
        # Comments go; a text keeps its words but not its braces or semicolons; and an access label, a line of the
        # preprocessor and a macro's line (WIRE_FIELDS) end a statement as a semicolon would.
        noise = re.compile(r'("(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\')|(//[^\n]*|/\*.*?\*/)'
                           r"|\b(?:public|protected|private)\s*:(?!:)|^\s*#[^\n]*|(?<=\))\n",
                           re.DOTALL | re.MULTILINE)

        def quiet(match: re.Match[str]) -> str:
            if match[1]:
                return match[1].translate(str.maketrans("{};", "\x01\x02\x03"))
            return " " if match[2] else ";"

        head = re.compile(r"(?:^|(?<=[;{}]))\s*(?:template\s*<[^;{}]*>\s*)?(?:(?:inline|static)\s+)*"
                          r"(?:constexpr|constinit|const)\b[^;{}=()]*?\b(k[A-Z]\w*|[A-Z][A-Z0-9_]+)"
                          r"(?:\[\w*\])?\s*[={]")
        alias = re.compile(r"[\w:]*::\w+|toInt\([\w:]+\)|true|false")

        def definitions(text: str) -> Iterator[tuple[str, str]]:
            """Each constant's name with its value, spaces and digit separators aside, up to its semicolon."""
            for match in head.finditer(text):
                depth, at = 0, match.end() - 1
                while at < len(text) and (depth or text[at] != ";"):
                    depth += {"{": 1, "}": -1}.get(text[at], 0)
                    at += 1
                said = re.sub(r"\s+|(?<=\d)'(?=\d)", "", text[match.end() - 1:at].removeprefix("="))
                said = said.removeprefix("{").removesuffix("}") if said.startswith("{") else said
                yield match[1], repr(float(said)) if re.fullmatch(r"-?\d+(\.\d*)?", said) else said

        files: dict[tuple[str, str], set[str]] = {}
        for folder in ("platform", "script", "src", "tools"):
            for file in (REPOSITORY / folder).rglob("*"):
                if file.suffix in (".h", ".cpp"):
                    for name, said in definitions(noise.sub(quiet, file.read_text())):
                        words = re.findall(r"[A-Z][a-z]*", name[1:] if name[0] == "k" else "")
                        if not alias.fullmatch(said) and not (words and set(words) <= generic):
                            files.setdefault((name, said), set()).add(file.relative_to(REPOSITORY).as_posix())
        self.assertEqual(sorted((name, sorted(where)) for (name, _), where in files.items() if len(where) > 1), [])

    def test_the_stand_in_servers_restate_no_enum_nor_table_of_the_client(self) -> None:
        # A rule that the sandbox writes again need not be a constant of the same name: it is as often an enum
        # that numbers the rows of a sheet or the server's answers, a table of a sheet's columns, or a constant
        # that gives one enumerator's number a name of its own. The sandbox includes those from the client
        # (script/), where they are named once. An enum is restated when each of its enumerators (two or more)
        # has the number that one enum of the client gives it; a table, when its texts (three or more) are all
        # in one table of the client; a whole-number constant, when an enumerator of the client has its name
        # (or its name without a plural's "s", or its name after a word of its enum's name, as kBuffIdle is
        # LeagueBuffStatus::Idle) and its number.
        comments = re.compile(r'("(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\')|//[^\n]*|/\*.*?\*/', re.DOTALL)
        enum = re.compile(r"\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::\s*[\w:]+\s*)?\{([^{}]*)\}")
        constant = re.compile(r"\bconstexpr\s+(?:int|long|Long|std::int64_t|std::size_t)\s+k([A-Z]\w*)\s*=\s*(-?\d+)\s*;")
        text = re.compile(r'"((?:\\.|[^"\\\n])*)"')

        def numbered(body: str) -> dict[str, int]:
            """Each enumerator with its number; nothing for an enum with a number that is not plain."""
            values: dict[str, int] = {}
            last = -1
            for entry in filter(None, (entry.strip() for entry in body.split(","))):
                name, _, value = (part.strip() for part in entry.partition("="))
                if not re.fullmatch(r"\w+", name):
                    return {}
                if not value:
                    last += 1
                elif re.fullmatch(r"-?\d+", value):
                    last = int(value)
                elif value in values:
                    last = values[value]
                else:
                    return {}
                values[name] = last
            return values

        def renamed(ours_name: str, ours: dict[str, int], theirs_name: str, theirs: dict[str, int]) -> bool:
            """Whether one enum numbers all that the other does (three or more) and names them alike, all but one
            of those numbers: by a name of the same first four letters, however it spells the rest."""
            if ours_name.endswith("Result") and theirs_name.endswith("Result") and not (
                    ours_name.endswith(theirs_name) or theirs_name.endswith(ours_name)):
                return False  # answers to two requests, which share only their codes of success and poverty
            by_ours = {number: key for key, number in reversed(ours.items())}
            by_theirs = {number: key for key, number in reversed(theirs.items())}
            shared = by_ours.keys() & by_theirs.keys()
            if len(shared) < 3 or shared not in (by_ours.keys(), by_theirs.keys()):
                return False
            alike = sum(by_ours[number][:4].lower() == by_theirs[number][:4].lower() for number in shared)
            return alike >= len(shared) - 1

        def tables(code: str) -> Iterator[frozenset[str]]:
            """The texts of each initializer that holds rows of its own (`kTable{{...}, {...}}`)."""
            for match in re.finditer(r"(?:=\s*|(?<=[\w>]))\{", code):
                depth, at = 1, match.end()
                while at < len(code) and depth:
                    depth += {"{": 1, "}": -1}.get(code[at], 0)
                    at += 1
                inner = code[match.end():at - 1]
                texts = frozenset(text.findall(inner))
                if inner.count("{") >= 2 and len(texts) >= 3:
                    yield texts

        enums: dict[bool, list[tuple[str, str, dict[str, int]]]] = {True: [], False: []}
        rows: dict[bool, list[tuple[str, frozenset[str]]]] = {True: [], False: []}
        constants: list[tuple[str, str, int]] = []
        for folder in ("script", "tools"):
            for file in (REPOSITORY / folder).rglob("*"):
                if file.suffix not in (".h", ".cpp"):
                    continue
                path = file.relative_to(REPOSITORY).as_posix()
                server = bool(STAND_IN_SERVERS.match(path))
                if not server and not path.startswith("script/"):
                    continue
                code = comments.sub(lambda match: match[1] or " ", file.read_text())
                enums[server] += [(path, name, values) for name, body in enum.findall(code)
                                  if (values := numbered(body))]
                rows[server] += [(path, texts) for texts in tables(code)]
                if server:
                    constants += [(path, name, int(value)) for name, value in constant.findall(code)]

        restated = set()
        for path, name, values in enums[True]:
            for where, other, theirs in enums[False]:
                if len(values) >= 2 and all(theirs.get(key) == value for key, value in values.items()):
                    restated.add((path, f"enum {name}", f"{where}: enum {other}"))
                elif renamed(name, values, other, theirs):
                    restated.add((path, f"enum {name}, renamed", f"{where}: enum {other}"))
        for path, texts in rows[True]:
            for where, theirs in rows[False]:
                if texts <= theirs:
                    restated.add((path, "the table of " + ", ".join(sorted(texts)), where))
        for path, name, value in constants:
            if (path, f"k{name}") in NOT_AN_ENUMERATOR:
                continue
            for where, other, theirs in enums[False]:
                # kRepairSpeedEffect = 26 is an enumerator of Effect by its number, whatever the name says.
                if name.endswith(other) and len(re.findall(r"[A-Z]", other)) + (other == "Effect") > 1 \
                        and value in theirs.values():
                    restated.add((path, f"k{name} = {value}", f"{where}: {other}"))
                for key in (key for key, number in theirs.items() if number == value):
                    named = {name.lower(), name.lower().removesuffix("s")}
                    if key.lower() in named or any((word + key).lower() in named
                                                   for word in re.findall(r"[A-Z][a-z0-9]*", other)):
                        restated.add((path, f"k{name} = {value}", f"{where}: {other}::{key}"))
        # An enumerator's number worked out by sums (`toInt(Effect::type27) + kind - 1`) is a table of the
        # client's written again as arithmetic.
        for folder in ("tools",):
            for file in (REPOSITORY / folder).rglob("*"):
                path = file.relative_to(REPOSITORY).as_posix()
                if file.suffix in (".h", ".cpp") and STAND_IN_SERVERS.match(path):
                    code = comments.sub(lambda match: match[1] or " ", file.read_text())
                    for sum_ in re.findall(r"toInt\(\s*(\w+::\w+)\s*\)\s*[-+]\s*\w+", code):
                        restated.add((path, f"{sum_} and a sum", "an enumerator of the client by arithmetic"))
        self.assertEqual(sorted(restated), [])

    def test_the_stand_in_servers_write_no_formula_of_the_client_again(self) -> None:
        # A function of one return that the sandbox and a screen or store both write, alike but for names and
        # numbers (a flagship's growth by level and star), is a rule that will part on the next change of one of
        # them: it lives in script/rules, which both call. Too short a formula says nothing (three operators or
        # fewer, like a sum of two fields).
        comments = re.compile(r'("(?:\\.|[^"\\\n])*")|//[^\n]*|/\*.*?\*/', re.DOTALL)
        function = re.compile(r"^[\w:<>&*\s]*?\b(\w+)\s*\([^;{}()]*\)\s*(?:const\s*)?\{\s*return\s+([^;{}]+);\s*\}",
                              re.MULTILINE)

        def shape(expression: str) -> str:
            shaped = re.sub(r"\d+(?:\.\d*)?", "N", re.sub(r"\b[A-Za-z_]\w*(?:(?:\.|->|::)\w+)*\b", "I", expression))
            return re.sub(r"\s+", "", shaped)

        formulas: dict[bool, dict[str, str]] = {True: {}, False: {}}
        for folder in ("script", "tools"):
            for file in (REPOSITORY / folder).rglob("*.cpp"):
                path = file.relative_to(REPOSITORY).as_posix()
                server = bool(STAND_IN_SERVERS.match(path))
                if path.startswith("script/rules/") or not (server or path.startswith("script/")):
                    continue
                code = comments.sub(lambda match: match[1] or " ", file.read_text())
                for name, expression in function.findall(code):
                    shaped = shape(expression)
                    if len(re.findall(r"[-+*/]", shaped)) > 3:
                        formulas[server].setdefault(shaped, f"{path}: {name}")
        self.assertEqual(sorted((where, formulas[False][shaped]) for shaped, where in formulas[True].items()
                                if shaped in formulas[False]), [])

    def test_the_stand_in_servers_read_no_text_form_that_the_rules_read(self) -> None:
        # A text of entries that are each cut in two (what a boss has left, "design=ships|...", or a design's
        # parts) is read by one function of the rules, which the sandbox calls. A loop over the pieces of a text
        # cut at one mark that cuts each piece at another reads such a text again, when a loop of the rules
        # cuts at the same two marks.
        comments = re.compile(r'("(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\')|//[^\n]*|/\*.*?\*/', re.DOTALL)
        loop = re.compile(r"\bfor\s*\([^;)]*?\b(\w+)\s*:\s*(?:StringUtil::)?split\([^;]*?,\s*'(.)'\s*\)\s*\)")

        def forms(code: str) -> Iterator[tuple[str, str]]:
            """The two marks of each loop that cuts a text's pieces again, by `split` or `find`."""
            for match in loop.finditer(code):
                piece = re.escape(match[1])
                body = code[match.end():match.end() + 300]
                again = re.search(rf"\bsplit\(\s*{piece}\s*,\s*'(.)'|\b{piece}\.find\(\s*'(.)'", body)
                if again:
                    yield match[2], again[1] or again[2]

        ruled: dict[tuple[str, str], str] = {}
        restated = []
        for folder in ("script/rules", "tools"):
            for file in (REPOSITORY / folder).rglob("*"):
                if file.suffix not in (".h", ".cpp"):
                    continue
                path = file.relative_to(REPOSITORY).as_posix()
                if folder == "tools" and not STAND_IN_SERVERS.match(path):
                    continue
                for marks in forms(comments.sub(lambda match: match[1] or " ", file.read_text())):
                    if folder == "script/rules":
                        ruled.setdefault(marks, path)
                    else:
                        restated.append((path, marks))
        self.assertEqual(sorted((path, f"cut at {outer!r} then {inner!r}", ruled[(outer, inner)])
                                for path, (outer, inner) in restated if (outer, inner) in ruled), [])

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

    def test_no_screen_follows_a_push_that_a_store_keeps_by_its_number(self) -> None:
        # A screen that heard the message itself would draw from its own reading of it, and would redraw for a
        # message that the store dropped, or miss the store's other merges: it follows the store's signal. A
        # request's answers are heard through the request, and a push that no store keeps by its number.
        kept = {reply for file in (REPOSITORY / "script/stores").rglob("*.cpp")
                for reply in KEPT.findall(file.read_text())}
        comments_and_texts = re.compile(r'//[^\n]*|"(?:\\.|[^"\\])*"')

        def follows(file: Path) -> list[str]:
            code = comments_and_texts.sub("", file.read_text())
            return sorted(set(re.findall(r"\bGC_\w+", code)) & kept)

        following = {file.relative_to(REPOSITORY).as_posix(): follows(file)
                     for file in (REPOSITORY / "script/quillfen").rglob("*") if file.suffix in (".h", ".cpp")}
        self.assertEqual({file: pushes for file, pushes in following.items()
                          if pushes and file not in STILL_BINDING_A_REPLY | STILL_HEARING_A_KEPT_PUSH}, {})
