/*
 * Shows stars of many kinds on the map and checks what their tiles and plates draw, when they
 * appear, and what a tap on them does. The server's star list fills the slots of a galaxy one
 * after the other; beacons and towers are held back until a second answer with their own status
 * has come. Most tests reveal some stars, push that answer or let time pass, and then read nodes
 * by their slot, as in star_3. Two tests at the end measure the plates on every template in use
 * and draw a beacon's plate for the sand table.
 */
#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/WorldMap.h"
#include "script/quillfen/world/logic/GalaxyLayer.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "script/quillfen/world/logic/Galaxy_NameItemLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "tests/support/WorldClient.h"

namespace qf {
namespace {

using namespace testing;
using enum StarType;

class Stars : public Test, public test::WorldClient {
protected:
    Stars() { openWorld(); }

    // The kind is a filler: the id is taken to depend on the slot and the galaxy alone, as star
    // gives it for the home galaxy.
    static Long idOf(int posZ) { return star(posZ, Sun).starId; }

    static WireStar beacon(int posZ, State_Enum state) {
        WireStar entry = star(posZ, Beacon);
        entry.state = toInt(state);
        return entry;
    }

    static WireStar mine(int posZ, int resType, std::string param = {}) {
        WireStar entry = star(posZ, Mine, std::move(param));
        entry.resType = resType;
        return entry;
    }

    // The slot and the id agree here. Tests that want a mark to be turned away change one of them
    // afterwards.
    static WireBattleMarkStar mark(int posZ, int hitPoints, int towerId = 11) {
        // The hit points go into lostHp, and the plates show them as what is left: 29'000 reads as
        // 29% for tower 10 and not as 71%.
        return {.status = toInt(State_Enum::WAR),
                .starId = idOf(posZ),
                .postZ = posZ,
                .lostHp = hitPoints,
                .markTowerId = towerId};
    }

    [[nodiscard]] std::string imageOf(std::string_view path) const {
        return dynamic_cast<Image&>(*shown(path)).image();
    }
    [[nodiscard]] std::string movementOf(std::string_view path) const {
        return dynamic_cast<Armature&>(*shown(path)).movement();
    }
    // Looks the slot up with find, which also returns nodes that are hidden, so a test can tap
    // where a star is not shown.
    [[nodiscard]] Vec2 pointOf(std::string_view slot) const {
        return scene().find("galaxy_905")->find(slot)->pointToScene({});
    }
};

TEST_F(Stars, AppearOneByOneAndUnknownSlotsAreSkipped) {
    // Kind 0 draws nothing, while kind 9 has a picture of its own. Slots 21 and 99 lie beyond the
    // 20 that a galaxy has and must be passed over without a fault.
    server.push(GC_GETGALAXYSTARS, {{star(1, Planet), star(2, StarType{}), star(3, StarType{9}),
                                     star(21, Planet), star(99, Beacon)}});
    wait(0.15);
    // The picture comes before the plate: at 0.15 s star 1 has its picture but not yet its name,
    // and star 3 has not had its turn.
    EXPECT_TRUE(shown("star_1/star") && !shown("star_1/Galaxy_NameItem") && !shown("star_3"));
    wait(0.5);
    EXPECT_EQ(imageOf("star_3/picture"), "image/world/star9.png");
    EXPECT_FALSE(shown("star_2"));
}

TEST_F(Stars, AnEmptyGalaxyIgnoresItsStars) {
    constexpr int kVoid = 7;
    WorldMap::showGalaxy(kVoid);
    reveal({star(1, Planet, "", kVoid)});
    // Galaxy 7 is of the empty type, so even a star that the server names for it adds no node.
    EXPECT_THAT(shown("galaxy_7")->children(), IsEmpty());
}

TEST_F(Stars, EachBeaconWaitsForItsOwnAnswerAndThenCountsDown) {
    reveal({beacon(1, State_Enum::WAR), beacon(2, State_Enum::PEACE), beacon(3, State_Enum::NONE)});
    // The beacon with state NONE needs no answer: it asks for nothing and is drawn at once.
    EXPECT_THAT(server.sent(CG_GET_ONE_MARKSTAR), ElementsAre(FieldsAre(idOf(1)), FieldsAre(idOf(2))));
    EXPECT_EQ(textOf("star_3/Text_zuobiao_1"), "x:5 y:10 z:3");

    // The slot fits star 1 but the id does not, so the answer is ignored and the star stays
    // hidden.
    server.push(GC_GET_ONE_MARKSTAR, {.status = 20, .starId = 12345, .postZ = 1});
    server.push(GC_GET_ONE_MARKSTAR, {.status = 21, .starId = idOf(2), .postZ = 2, .img = "../2"});
    EXPECT_TRUE(!shown("star_1") && shown("star_2/Image_zhuangtai_heping"));
    // An emblem that is no plain name leaves the picture empty but does not keep the beacon from
    // showing.
    EXPECT_EQ(imageOf("star_2/Image_ui_lianmeng_tubiao"), "");

    // The end is 3.6 s away. After one second about 2.6 s are left and read 00:02; after four more
    // the time is over and the text and its frame go.
    server.push(GC_GET_ONE_MARKSTAR,
                {.lostTime = kNow + 3600, .status = 1, .starId = idOf(1), .postZ = 1, .img = "2"});
    EXPECT_TRUE(shown("star_1/Image_zhuangtai_zhengduo"));
    EXPECT_EQ(imageOf("star_1/Image_ui_lianmeng_tubiao"), "image/union/icon_2.png");
    // No empty frame is drawn before the first tick, nor once the time is over.
    EXPECT_EQ(textOf("star_1/Text_time"), "");
    EXPECT_FALSE(shown("star_1/Image_ui_time_1"));
    wait(1);
    EXPECT_EQ(textOf("star_1/Text_time"), "00:02");
    EXPECT_TRUE(shown("star_1/Image_ui_time_1"));
    wait(4);
    EXPECT_EQ(textOf("star_1/Text_time"), "");
    EXPECT_FALSE(shown("star_1/Image_ui_time_1"));
}

TEST_F(Stars, TowersShowFromTheirOwnAnswerWhenTheirTurnComes) {
    server.push(GC_GETGALAXYSTARS, {{star(1, DefenseTower), star(2, MainGalaxy), star(3, DefenseTower),
                                     star(4, DefenseTower), star(5, DefenseTower)}});
    wait(0.25);
    // One request covers all the towers of the galaxy, unlike the beacons, which ask one by one.
    EXPECT_THAT(server.sent(CG_LEAGUE_BATTLEMARK_STAR_INFO), ElementsAre(FieldsAre(kHomeGalaxy)));
    // The id does not belong to the star in slot 2, so this answer must not reveal it.
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{{.starId = 12345, .postZ = 2}}});
    WireBattleMarkStar misplaced = mark(1, 1);
    // The id is that of star 1 but the slot does not exist: it must neither show the star nor
    // reach outside the slots.
    misplaced.postZ = 40;
    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO, {{mark(2, 1), misplaced}});
    EXPECT_FALSE(shown("star_1") || shown("star_2"));

    server.push(GC_LEAGUE_BATTLEMARK_STAR_INFO,
                {{mark(1, -5), mark(2, 29'000, 10), mark(3, 99'999), mark(4, 9, 0)}});
    // Stars 1 and 2 have had their turn and show as soon as the marks arrive; star 3 has its mark
    // but still waits for its turn.
    EXPECT_TRUE(shown("star_1/Image_fangyuta_lose") && shown("star_2/Text_zhuangtai_zhengduo") &&
                !shown("star_3"));
    wait(0.5);
    EXPECT_EQ(textOf("star_1/Text_hp_fangyuta"), "0%");
    EXPECT_EQ(textOf("star_2/Text_hp"), "29%");
    EXPECT_EQ(textOf("star_3/Text_hp_fangyuta"), "100%");
    EXPECT_EQ(textOf("star_4/Text_hp_fangyuta"), "0%");
    // Star 5 has no mark in any answer and therefore stays hidden, however long the wait.
    EXPECT_FALSE(shown("star_5"));

    server.push(GC_GETSTARINFO, star(3, DefenseTower));
    // New details for a tower replace its record's own data but must keep its link to the mark of
    // the main galaxy in slot 2.
    EXPECT_EQ(l_profile->world->getStarInfo(kHomeGalaxy, idOf(3))->marks.mainGalaxyInfo->starId, idOf(2));
}

TEST_F(Stars, MinesAndMonstersShowTheirKindLevelAndHolder) {
    // Sets the player's own league, against which the holder of mine 3 is compared; the player's
    // own role is 5. Both this and the frame switch are set before the stars are drawn.
    server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 8});
    l_profile->world->showMonsterFrame = true;
    // Mine 1 has no parameters: it reads as level 1 and carries no pin. Mine 4 does name a holder,
    // role 0, and so counts as a stranger's and gets the pin.
    reveal({mine(1, 6), mine(2, 1, R"({"roleId":5,"resLevel":4})"),
            mine(3, 8, R"({"roleId":6,"leagueId":8})"), mine(4, 2, R"({"roleId":0})"),
            star(5, Monster, R"({"monsterBeanId":"21;31;41"})"),
            star(6, Monster, R"({"monsterBeanId":"901"})"),
            star(8, Monster, R"({"monsterBeanId":"404404;1"})"), star(9, Monster)});

    EXPECT_EQ(movementOf("star_1/picture"), "ziyuan-diguobi");
    EXPECT_EQ(textOf("star_1/Text_17") + textOf("star_1/Text_18"), "LV1Antimatter");
    EXPECT_FALSE(shown("star_1/star") || shown("star_1/caikuang_diren"));
    EXPECT_TRUE(shown("star_2/caikuang_ziji") && shown("star_3/caikuang_mengyou") &&
                shown("star_4/caikuang_diren"));

    EXPECT_EQ(textOf("star_5/Text_yeguai_level"), "LV2");
    EXPECT_TRUE(shown("star_5/monsterFrame") && shown("star_6/Text_boss_name"));
    // An unknown first monster id and a missing list both leave the texts empty instead of
    // failing.
    EXPECT_EQ(textOf("star_8/Text_yeguai_level") + textOf("star_9/Text_boss_name"), "");
}

TEST_F(Stars, TheOwnShieldFallsWhenItsTimeIsUpAndOthersStay) {
    constexpr std::string_view kOwnShield = "star_7/xingqiufanghuzhao-texiao";
    // The end of the own shield comes from the buff list and not from the star, so it is pushed
    // before the star is drawn.
    server.push(GC_GETBUFFLIST, {{{.buffId = 51, .buffEndTime = kNow + 6000}}});
    reveal({star(7, Earth, R"({"roleId":5,"vipLevel":3,"protectBuff":1})"),
            star(8, Planet, R"({"roleId":6,"vipLevel":3,"protectBuff":1})")});
    EXPECT_EQ(textOf("star_7/Text_cd"), "00:00:06");
    // The own star shows its countdown in place of Image_4; star 8 belongs to role 6, shows
    // Image_4 and has no countdown.
    EXPECT_TRUE(!shown("star_7/Image_4") && shown("star_8/Image_4") && !shown("star_8/Text_cd"));
    wait(5);
    // At 5 s the shield still loops, at 6.2 s it plays its vanishing movement, and a second later
    // it is gone together with Image_5 and the countdown.
    EXPECT_EQ(movementOf(kOwnShield), "xunhuan");
    wait(1.2);
    EXPECT_EQ(movementOf(kOwnShield), "xiaoshi");
    wait(1);
    EXPECT_FALSE(shown(kOwnShield) || shown("star_7/Image_5") || shown("star_7/Text_cd"));
    EXPECT_TRUE(shown("star_8/xingqiufanghuzhao-texiao") && shown("star_8/Image_5"));
}

TEST_F(Stars, OnlyShownStarsTakeTapsAndSoDoesTheEndOfADrag) {
    zoomTo(0.4);
    // The tower has had no answer about its mark and is therefore not shown, and slot 3 has no
    // star at all: neither tap may ask for details.
    reveal({star(7, DefenseTower), mine(2, 1)});
    tap(pointOf("star_7"));
    tap(pointOf("star_3"));
    EXPECT_THAT(server.sent(CG_GETSTARINFO), IsEmpty());

    // The finger goes down on the mine and is lifted 60 above it. That still counts as a tap on
    // the mine, and the list shows a single request.
    drag(pointOf("star_2"), pointOf("star_2") + Vec2{0, 60});
    EXPECT_THAT(server.sent(CG_GETSTARINFO), ElementsAre(FieldsAre(idOf(2))));
}

TEST_F(Stars, TheOwnPlanetLeadsToTheCityEvenWhenOnlyItsTileHoldsTheRecord) {
    reveal({star(7, Earth, R"({"roleId":5})")});
    // The same star comes again after its tile was built, so the tile may hold a record that is no
    // longer the store's. The tap has to recognise the own planet all the same.
    server.push(GC_GETGALAXYSTARS, {{star(7, Earth, R"({"roleId":5})")}});
    tap("star_7/star");
    EXPECT_TRUE(!l_command->getModuleByName(modules::World) && l_command->getModuleByName(modules::HomeMain));
    EXPECT_THAT(server.sent(CG_GETSTARINFO), ElementsAre(FieldsAre(idOf(7))));
}

TEST_F(Stars, TheSoundDependsOnTheKindAndTheApproach) {
    const auto sounds = [&](StarType kind, GalaxyLayer::Approach approach) {
        // Effects pile up over the calls, so without the clear a sound from an earlier case would
        // make every later one pass.
        audio.effects.clear();
        GalaxyLayer::showStarInfo(std::make_shared<StarRecord>(StarRecord::read(star(1, kind))), approach);
        return std::ranges::any_of(audio.effects,
                                   [](const auto& each) { return each.path.ends_with("pbeWht00.mp3"); });
    };
    using enum GalaxyLayer::Approach;
    EXPECT_TRUE(sounds(Beacon, Tap) && sounds(Sun, Tap) && sounds(DefenseTower, Jump));
    // The kind alone does not decide: a beacon sounds on a tap but not when a jump leads to it.
    EXPECT_FALSE(sounds(Beacon, Jump) || sounds(Mine, Jump) || sounds(Monster, Tap));
}

/// The holder's pin that a worked mine or a marked planet carries above it.
bool isPin(const Node& node) {
    return node.name().starts_with("caikuang_") || node.name().starts_with("world_ui_biaozhi_");
}

// All leaves the pins out in spite of its name, because a pin may lie over a neighbour's picture
// and is checked on its own.
enum class Parts { All, Pins, Words };

/// The pictures and words of each star's plate, where they are drawn: all but its pins, its pins, or its
/// words.
std::vector<std::pair<std::string, Rect>> plateParts(Node& galaxy, Parts kind = Parts::All) {
    std::vector<std::pair<std::string, Rect>> parts;
    // A lambda cannot name itself, so it is handed to itself as self to walk down the tree.
    const auto collect = [&](const auto& self, const Node& node, const std::string& slot) -> void {
        // A hidden node ends the walk here, since nothing below it is drawn either.
        if (!node.shown()) return;
        const bool word = dynamic_cast<const Text*>(&node) != nullptr;
        const bool drawn = word || dynamic_cast<const Image*>(&node);
        const bool wanted = kind == Parts::Pins ? isPin(node) : !isPin(node) && (kind == Parts::All || word);
        // Nodes without an area, such as an empty text, cannot cover anything and are left out.
        if (drawn && wanted && !node.sceneBounds().empty()) parts.emplace_back(slot, node.sceneBounds());
        for (const auto& child : node.children())
            self(self, *child, slot);
    };
    for (int posZ = 1; posZ <= MAX_Z; ++posZ) {
        const std::string slot = fmt::format("star_{}", posZ);
        if (Node* star = galaxy.find(slot))
            if (const Node* plate = star->find("Galaxy_NameItem")) collect(collect, *plate, slot);
    }
    return parts;
}

TEST_F(Stars, NoTwoPlatesOfAGalaxyOverlapOnAnyTemplate) {
    const auto& sheet = l_cfg2profile->world_galaxy;
    // Galaxies that share a template share its layout, so one is enough. try_emplace keeps the
    // first, the lowest id; empty galaxies have no plates to compare.
    std::map<std::string, int, std::less<>> galaxyOf;
    for (const int id : sheet.sortedIds()) {
        if (GalaxyType{sheet.getGalaxyType<int>(id)} != GalaxyType::Type2)
            galaxyOf.try_emplace(std::string{sheet.getGalaxyTemplet(id)}, id);
    }
    // Guards against a sheet that yields few or no templates, with which the loop below would pass
    // without checking much.
    ASSERT_GE(galaxyOf.size(), 5U);

    // Fills all 20 slots with one kind, the closest company in which its plates can stand.
    const auto allOf = [](int galaxyId, StarType type, const char* param, int resType) {
        std::vector<WireStar> stars;
        for (int posZ = 1; posZ <= MAX_Z; ++posZ) {
            stars.push_back(star(posZ, type, param, galaxyId));
            stars.back().resType = resType;
        }
        return stars;
    };
    for (const auto& [templet, galaxyId] : galaxyOf) {
        const std::vector<std::vector<WireStar>> fills{
            crowd(galaxyId),
            allOf(
                galaxyId, StarType::Earth,
                R"({"roleId":9,"roleName":"Ada","cityName":"Far Reach","roleMainCityLevel":9,"vipLevel":2})",
                0),
            allOf(galaxyId, StarType::Mine, R"({"resLevel":3})", 2),
            // Worked mines carry their holder's pin above them, which must cover no neighbour's words.
            allOf(galaxyId, StarType::Mine, R"({"resLevel":3,"roleId":9})", 2),
            allOf(galaxyId, StarType::Monster, R"({"monsterBeanId":"21;22;23"})", 0)};
        // Any star may stand beside any other kind, so each slot's pin of every fill is held against the
        // other slots' words of every fill as well: a pin may lie over a neighbour's picture, never over its
        // words.
        std::vector<std::pair<std::string, Rect>> words;
        // Both lists gather over all fills of one template, and are compared only after the last.
        std::vector<std::pair<std::string, Rect>> pins;
        for (const auto& fill : fills) {
            // The galaxy is shown afresh before each fill, so that boxes measured in different
            // fills lie in the same scene coordinates and can be compared.
            WorldMap::showGalaxy(galaxyId);
            frames();
            reveal(fill);
            Node* galaxy = scene().find(fmt::format("galaxy_{}", galaxyId));
            ASSERT_NE(galaxy, nullptr) << templet;
            const auto parts = plateParts(*galaxy);
            // Twenty slots with more than one part between them: a galaxy whose plates did not
            // appear would otherwise pass with nothing to overlap.
            EXPECT_GT(parts.size(), 20U) << templet;
            for (const auto& [slot, box] : parts) {
                for (const auto& [other, otherBox] : parts) {
                    // The comparison of names skips parts of the same plate, which may overlap,
                    // and takes each pair of slots once: star_1 against star_2 but not the
                    // reverse.
                    EXPECT_TRUE(slot >= other || !box.intersects(otherBox))
                        << templet << ": the plates of " << slot << " and " << other << " overlap";
                }
            }
            for (auto [kind, into] : {std::pair{Parts::Words, &words}, std::pair{Parts::Pins, &pins}}) {
                const auto found = plateParts(*galaxy, kind);
                into->insert(into->end(), found.begin(), found.end());
            }
        }
        // The same two slots can collide in many pairs of fills; the set reports them once.
        std::set<std::pair<std::string, std::string>> overlapping;
        for (const auto& [slot, box] : pins) {
            for (const auto& [other, otherBox] : words) {
                if (slot != other && box.intersects(otherBox)) overlapping.emplace(slot, other);
            }
        }
        for (const auto& [slot, other] : overlapping) {
            ADD_FAILURE() << templet << ": the pin of " << slot << " covers the words of " << other;
        }
    }
}

TEST_F(Stars, ASandTableBeaconShowsOnePictureForItsStatus) {
    const auto shownFor = [&](int status) {
        auto record = std::make_shared<StarRecord>(StarRecord::read(star(1, Beacon)));
        record->marks.playerMine = {.belongGalaxy = kHomeGalaxy, .status = status};
        // Each call adds a new plate to the scene, and the search below stays within that plate,
        // so earlier ones do not disturb it.
        Node& plate =
            addView<Galaxy_NameItemControl>(scene(), {.star = record, .isSand = true, .isDes = true}).node();
        std::vector<std::string> names;
        for (const std::string name : {"Image_xinbiaodian", "Image_zhuangtai_zhengduo",
                                       "Image_zhuangtai_heping", "Text_xingzuoming", "Text_time"}) {
            // On this plate the nodes carry the suffix _Copy. All of them exist for every status,
            // and showing is what differs, so find alone would tell nothing.
            if (plate.find(name + "_Copy")->shown()) names.push_back(name);
        }
        return names;
    };
    EXPECT_THAT(shownFor(0), ElementsAre("Image_xinbiaodian", "Text_xingzuoming"));
    // Status 1 shows the time without a picture here, while on the map it brings
    // Image_zhuangtai_zhengduo. The names come out in the order of the list above.
    EXPECT_THAT(shownFor(1), ElementsAre("Text_time"));
    EXPECT_THAT(shownFor(19), IsEmpty());
    EXPECT_THAT(shownFor(20), ElementsAre("Image_zhuangtai_zhengduo", "Text_time"));
    EXPECT_THAT(shownFor(21), ElementsAre("Image_zhuangtai_heping", "Text_time"));
}

}  // namespace
}  // namespace qf
