/*
 * Drives the fleet list, the fleet editor and the pickers for ships and flagship as a player
 * would, against a scripted server. A test pushes server messages, opens a module through
 * l_command, taps nodes by name, and then reads the texts and rows shown or the requests sent. The
 * fixture loads a design, a stock of ships and two flagships before each test, and the expected
 * numbers follow from these. Messages and taps take effect over frames, so the tests call frames,
 * settle or wait before they look.
 */
#include <functional>
#include <limits>

#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/TextField.h"
#include "script/base/GlobalConfig.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/logic/ArmyLogic.h"
#include "script/quillfen/army/logic/Army_createLogic.h"
#include "script/quillfen/army/logic/Army_selectFlagShipLogic.h"
#include "script/quillfen/army/logic/Army_selectShipLogic.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"
#include "tests/support/JobTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr Long kDart = 40101;  ///< Two tons a ship.
constexpr Long kHeavy = 7;
constexpr Long kLight = 8;
constexpr Long kFleet = 50;

// Each test starts with one design, 40 Darts at rest, and two flagships: kHeavy at level 10 and
// kLight at level 1. The differing levels give the two flagships different tonnage, on which the
// picker tests rely.
struct FleetScreens : test::JobTest {
    FleetScreens() {
        l_global->MAIN_PANEL_HEIGHT = 800;
        server.push(GC_RE_TEMPLATE_LIST,
                    {{{.id = kDart,
                       .templateId = kDart,
                       .templateName = "Dart I",
                       .isActive = 1,
                       .shipType = 1,
                       .parts = std::string{l_cfg2profile->ship_Parts_Ship_Templet.getParts(40101)}}}});
        server.push(GC_RE_SOLDIER_LIST,
                    {{{.id = 1, .templateId = kDart, .shipType = 1, .num = 40, .flag = 1}}});
        server.push(GC_RE_HERO_LIST, {{hero(kHeavy, 10, 2), hero(kLight, 1, 1)}});
        // Drops what was sent during the setup, so that a test finds just the requests it caused
        // itself.
        server.clearSent();
    }

    // Takes the first hero of rank 1 and type 1 from the sheet, so the tests do not depend on a
    // particular id. With no such hero it returns 0.
    static int anyTemplate() {
        const auto& sheet = l_cfg2profile->hero_Hero;
        for (const int id : sheet.sortedIds()) {
            if (sheet.getHeroRank<int>(id) == 1 && sheet.getHeroType<int>(id) == 1) return id;
        }
        return 0;
    }

    static WireHero hero(Long id, int level, int flag) {
        return {
            .id = id, .heroTemplateId = anyTemplate(), .star = 1, .level = level, .hp = 100, .flag = flag};
    }

    // By default this is fleet 50 at home under kHeavy with 20 Darts, which weigh 40 tons. The
    // time of forming is set to the id, so fleets with rising ids also rise in the order of the
    // list.
    static WireArmy fleet(int flag = 1, std::string soldiers = R"([{"templateId":"40101","num":20}])",
                          Long id = kFleet) {
        return {.id = id,
                .heroId = kHeavy,
                .soldiers = std::move(soldiers),
                .flag = flag,
                .name = "Vanguard",
                .createArmyTime = id};
    }

    // The own fleets are pushed before the module is created, so the list is built from them. For
    // an alliance list the caller has to push the alliance's fleets first, as this helper sends
    // own ones whatever the kind. The reference holds while the module is open.
    ArmyLogic& openList(std::vector<WireArmy> armies, KJ_TYPE kind = KJ_TYPE::Own) {
        server.push(GC_RE_ARMY_LIST, {std::move(armies)});
        l_command->createModule(modules::Army, kind);
        settle();
        return *l_command->getLogic<ArmyLogic>(modules::Army);
    }

    // Nothing is pushed here: a test that edits an existing fleet must first send it and pass the
    // stored record in `args`.
    Army_createLogic& openEditor(FleetEditorArgs args) {
        l_command->createModule(modules::Army_create, args);
        settle();
        return *l_command->getLogic<Army_createLogic>(modules::Army_create);
    }

    // Gives the names of the list's items from top to bottom. The open menu and the row for a new
    // fleet are items too, so their places can be checked along with the fleets.
    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        for (const auto& item : dynamic_cast<ListView&>(*shown("listView_army")).items()) {
            names.push_back(item->name());
        }
        return names;
    }

    // Types as a player does: tap the field, replace its text, leave it. The frames in between let
    // the screen take up the focus and then the new count.
    void typeCount(const std::string& text) {
        auto& field = dynamic_cast<TextField&>(*shown("TextField_num"));
        tap(field);
        frames();
        field.setText(text);
        field.endEditing();
        frames();
    }
};

TEST_F(FleetScreens, TheMenuOpensBelowItsRowOnceAHalfSecondAndARebuildForgetsIt) {
    openList({fleet(1, "[]", 50), fleet(1, "[]", 51), fleet(1, "[]", 52)});
    EXPECT_THAT(rows(), ElementsAre("50", "51", "52", "Army_newFleet"));
    tap("50");
    // This tap comes at once after the first and is ignored, so the menu stays under row 50. After
    // 0.6 seconds the same tap moves it.
    tap("52");
    EXPECT_THAT(rows(), ElementsAre("50", "Army_itemMenu", "51", "52", "Army_newFleet"));
    wait(0.6);
    tap("52");
    EXPECT_THAT(rows(), ElementsAre("50", "51", "52", "Army_itemMenu", "Army_newFleet"));

    // A rebuild takes the menu away, and the next tap on the same row opens it again.
    server.push(GC_RE_ARMY_LIST, {{fleet(1, "[]", 50), fleet(1, "[]", 51), fleet(1, "[]", 52)}});
    frames();
    EXPECT_THAT(rows(), ElementsAre("50", "51", "52", "Army_newFleet"));
    wait(0.6);
    // Were the opened row still remembered after the rebuild, this tap would count as the second
    // one on row 52 and close a menu that is not there.
    tap("52");
    EXPECT_THAT(rows(), ElementsAre("50", "51", "52", "Army_itemMenu", "Army_newFleet"));
    wait(0.6);
    tap("52");
    EXPECT_THAT(rows(), ElementsAre("50", "51", "52", "Army_newFleet"));
}

TEST_F(FleetScreens, AnUpdateRedrawsOnlyItsOwnRowAndANewFleetAddsOne) {
    const struct {
        KJ_TYPE kind;
        std::function<void(const WireArmy&)> update;
    } cases[]{
        {KJ_TYPE::Own, [this](const WireArmy& army) { server.push(GC_ARMY_UPDATE, army); }},
        {KJ_TYPE::Alliance, [this](const WireArmy& army) { server.push(GC_GET_LEAGUEARMY, army); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.kind == KJ_TYPE::Own ? "own" : "alliance");
        // Both kinds receive the same two fleets. This message fills the alliance's list, and
        // openList fills the own one.
        server.push(GC_GET_LEAGUEARMY_LIST, {{fleet(1, "[]", 50), fleet(1, "[]", 51)}});
        openList({fleet(1, "[]", 50), fleet(1, "[]", 51)}, each.kind);
        // The addresses are kept to tell a redraw from a rebuild: a row that was built anew would
        // be another node.
        const Node* other = shown("50");
        const Node* changed = shown("51");
        tap("50");
        WireArmy renamed = fleet(1, "[]", 51);
        renamed.name = "Rearguard";
        each.update(renamed);
        frames();
        EXPECT_EQ(shown("50"), other);
        EXPECT_EQ(shown("51"), changed);
        EXPECT_EQ(textOf("51/label_name"), "Rearguard Fleet");
        EXPECT_THAT(rows(), ElementsAre("50", "Army_itemMenu", "51", "Army_newFleet")) << "the menu stays";

        // Fleet 53 is not in the list yet, so this update adds a row, and the open menu goes.
        each.update(fleet(1, "[]", 53));
        frames();
        EXPECT_THAT(rows(), ElementsAre("50", "51", "53", "Army_newFleet"));
        // The next kind uses the same fleet ids and row names, so the first list must be closed
        // before it opens.
        l_command->destoryModuleAll();
        settle();
    }
}

TEST_F(FleetScreens, RowsComeInTheOrderOfFormingWithTheirPlaceInDigits) {
    std::vector<WireArmy> armies;
    // The fleets arrive newest first, from 60 down to 51, and must be shown the other way round.
    // Fleet 60 is then tenth.
    for (Long id = 60; id > 50; --id)
        armies.push_back(fleet(1, "[]", id));
    // A name that already ends in the word for a fleet does not get it a second time, unlike
    // "Vanguard", which is shown as "Vanguard Fleet".
    armies.front().name = "Home Fleet";
    openList(armies);
    EXPECT_EQ(rows().front(), "51");
    EXPECT_EQ(rows().at(9), "60");
    EXPECT_EQ(textOf("60/label_name"), "Home Fleet");
    const Node& plate = *shown("60/Text_bianhao");
    // The place is drawn with one picture per digit, so the tenth row has two: a 1 and a 0.
    ASSERT_EQ(plate.children().size(), 2U);
    EXPECT_EQ(dynamic_cast<const Image&>(*plate.children()[0]).image(), "image/panel/shizi_1_1.png");
    EXPECT_EQ(dynamic_cast<const Image&>(*plate.children()[1]).image(), "image/panel/shizi_1_0.png");
}

TEST_F(FleetScreens, ARowWithoutItsFlagshipWeighsAgainstAHundred) {
    WireArmy stray = fleet();
    // No flagship has id 99, so no tonnage can be looked up and 100 stands in. The 20 Darts at two
    // tons each give the 40.
    stray.heroId = 99;
    openList({stray});
    EXPECT_EQ(textOf("label_count"), "40/100");
    EXPECT_EQ(textOf("label_name"), "Vanguard Fleet");
}

TEST_F(FleetScreens, ADisbandIsToldToWhoAskedAndOnlyToHim) {
    openList({fleet(), fleet(1, "[]", kFleet + 1)});
    // Results that nobody asked for change the list and say nothing.
    for (const Long unasked : {Long{0}, Long{-1}, std::numeric_limits<Long>::max(), kFleet + 1}) {
        server.push(GC_DISBAND_ARMY_RESULT, {unasked});
        frames();
        EXPECT_FALSE(sees("cannot be disbanded")) << unasked;
        EXPECT_FALSE(sees("Fleet disbanded")) << unasked;
    }
    EXPECT_THAT(rows(), ElementsAre("50", "Army_newFleet"));

    const auto askToDisband = [this] {
        // Three seconds let the message of the round before disappear, so a later check cannot
        // find an old one. They also outlast the pause between two taps on a row.
        wait(3);
        tap("50");
        tap("Button_left");
        settle();
        tap("button_confirm");
        EXPECT_THAT(server.sent(CG_DISBAND_ARMY), ElementsAre(FieldsAre(kFleet)));
        server.clearSent();
    };
    askToDisband();
    // A result for fleet 57 must not use up the open request for fleet 50: the refusal that
    // follows is still told.
    server.push(GC_DISBAND_ARMY_RESULT, {kFleet + 7});
    frames();
    EXPECT_FALSE(sees("Fleet disbanded")) << "a result about another fleet";
    // The id 0 stands for a refusal. It names no fleet, so it can be told just because a request
    // is waiting.
    server.push(GC_DISBAND_ARMY_RESULT, {0});
    frames();
    EXPECT_TRUE(sees("cannot be disbanded"));
    EXPECT_THAT(rows(), ElementsAre("50", "Army_newFleet"));

    askToDisband();
    // This time the id is the one asked for, so the success is told and the row goes.
    server.push(GC_DISBAND_ARMY_RESULT, {kFleet});
    frames();
    EXPECT_TRUE(sees("Fleet disbanded"));
    EXPECT_THAT(rows(), ElementsAre("Army_newFleet"));
}

TEST_F(FleetScreens, EveryStateHasWordsAndOnesThisClientDoesNotKnowShareOne) {
    const struct {
        int flag;
        std::string_view shown;
    } cases[] = {
        {1, "At home"},        {2, "Under way"},      {3, "Coming home"},
        {4, "Gathering"},      {5, "Stationed"},      {6, "In battle"},
        {7, "Reinforcing"},    {0, "Unknown state"},  {8, "Unknown state"},
        {99, "Unknown state"}, {-1, "Unknown state"}, {std::numeric_limits<int>::max(), "Unknown state"}};
    openList({fleet()});
    for (const auto& each : cases) {
        // Each state reaches the same row as an update, so the label must also change back from an
        // unknown state to a known one and the reverse.
        server.push(GC_ARMY_UPDATE, fleet(each.flag));
        frames();
        EXPECT_EQ(textOf("label_stateValue"), each.shown) << each.flag;
    }
}

TEST_F(FleetScreens, RecallingNowAsksFirstAndTheAnswerOutlivesTheMenu) {
    // The march in the queue is tied to the fleet by the armyId in its extra data. Its own id, 4,
    // is what the recall has to send.
    list({{.id = 4, .type = QueueType::March, .more = R"(,"armyId":50,"armyStatus":"DEPARTURE")"}});
    openList({fleet(toInt(ArmyStateType::Fighting))});
    tap("50");
    tap("Button_left");
    settle();
    EXPECT_TRUE(sees("100 diamonds"));
    // An update of the fleet under whose row the menu is open takes the menu away while the
    // question still stands. The confirm must therefore not need the menu any more.
    server.push(GC_ARMY_UPDATE, fleet(toInt(ArmyStateType::Fighting)));
    frames();
    ASSERT_FALSE(shown("Army_itemMenu"));
    tap("button_confirm");
    // The second field tells the two ways of recalling apart: 2 brings the fleet back at once, 1
    // lets it travel home.
    EXPECT_THAT(server.sent(CG_CANCEL_QUEUE), ElementsAre(FieldsAre(4, 2, "{}")));

    // A reinforcing fleet comes back at once without a question; one in battle along its way.
    server.clearSent();
    server.push(GC_ARMY_UPDATE, fleet(toInt(ArmyStateType::Reinforce)));
    // The update has closed the menu, so one tap opens it again, provided the pause between two
    // taps has passed.
    wait(0.6);
    tap("50");
    tap("Button_left");
    server.push(GC_ARMY_UPDATE, fleet(toInt(ArmyStateType::Battle)));
    wait(0.6);
    tap("50");
    tap("Button_left");
    EXPECT_THAT(server.sent(CG_CANCEL_QUEUE), ElementsAre(FieldsAre(4, 2, "{}"), FieldsAre(4, 1, "{}")));
}

TEST_F(FleetScreens, TheWayHomeCountsDownToItsLastSecond) {
    // The extra half second absorbs the time that the frames take: 3909.5 seconds may lose a
    // little and still read as 1 hour, 5 minutes and 9 seconds.
    list({{.id = 4,
           .type = QueueType::March,
           .secondsLeft = 65 * 60 + 9.5,
           .more = R"(,"armyId":50,"armyStatus":"RETURN")"}});
    openList({fleet(toInt(ArmyStateType::Back))});
    tap("50");
    EXPECT_EQ(textOf("label_timeValue"), "01:05:09");
    update({.id = 4,
            .type = QueueType::March,
            .secondsLeft = 5 * 60 + 9.5,
            .more = R"(,"armyId":50,"armyStatus":"RETURN")"});
    // Under an hour the hours are left out, so 309 seconds read as 05:09 and not 00:05:09.
    EXPECT_EQ(textOf("label_timeValue"), "05:09");
    update({.id = 4,
            .type = QueueType::March,
            .secondsLeft = 2.5,
            .more = R"(,"armyId":50,"armyStatus":"RETURN")"});
    // Three seconds outlast the 2.5 that were left. The clock stays at one second, not at zero,
    // while the server has not yet said that the fleet is home.
    wait(3);
    EXPECT_EQ(textOf("label_timeValue"), "00:01");
}

TEST_F(FleetScreens, AWayHomeThatEndsAtEitherEndOfTheClockRangeShowsNoFault) {
    using Limits = std::numeric_limits<Long>;
    const struct {
        Long nextTime;
        std::string_view shown;
    } cases[]{{Limits::min(), ""}, {Limits::max(), "2562047"}};
    for (const auto& each : cases) {
        WireQueue march =
            toWire({.id = 4, .type = QueueType::March, .more = R"(,"armyId":50,"armyStatus":"RETURN")"});
        // The time is put straight into the wire record, because secondsLeft counts from now and
        // could not express the ends of the range.
        march.nextTime = each.nextTime;
        ReQueueListMessage message;
        message.itemList.push_back(march);
        server.push(GC_RE_QUEUE_LIST, message);
        openList({fleet(toInt(ArmyStateType::Back))});
        tap("50");
        EXPECT_TRUE(textOf("label_timeValue").starts_with(each.shown)) << each.nextTime;
    }
}

TEST_F(FleetScreens, ANewAllianceFleetIsFormedAsAnOwnOneIs) {
    server.push(GC_LEAGUEHERODISCOUNT, {{hero(kHeavy, 10, 1)}});
    Army_createLogic& editor = openEditor({.kind = KJ_TYPE::Alliance});
    EXPECT_EQ(textOf("label_title"), "Form a fleet");
    EXPECT_FALSE(shown("Button_Modify"));
    // A flagship has been chosen but the fleet does not exist yet, so nothing is sent to the
    // editor from the server at this point; its first panel still has to change.
    editor.setArmyHeroId(kHeavy);
    frames();
    EXPECT_TRUE(shown("Panel_1/Image_Regter"));

    // The server's answer names the new fleet. The editor takes it over and opens the next slot,
    // yet goes on as a form for a new fleet, with its title unchanged.
    server.push(GC_GET_LEAGUEARMY, fleet());
    frames();
    EXPECT_EQ(editor.fleet()->id, kFleet);
    EXPECT_TRUE(shown("Panel_2/Image_Regter"));
    EXPECT_EQ(textOf("label_title"), "Form a fleet");
}

TEST_F(FleetScreens, ANameIsCountedInBytes) {
    server.push(GC_RE_ARMY_LIST, {{fleet()}});
    openEditor({.army = l_profile->army->getArmyDateWithId(kFleet)});
    // Each of these characters takes three bytes in UTF-8, so six make 18 bytes. One more would
    // make 21, and the field drops it whole instead of cutting it in the middle.
    const std::string six = "\u661f\u661f\u661f\u661f\u661f\u661f";
    tap("Button_Modify");
    settle();
    dynamic_cast<TextField&>(*shown("editbox")).setText("");
    tap("AlertInputPanel/button_confirm");
    settle();
    EXPECT_TRUE(sees("Enter a name"));
    wait(3);
    // An empty name is answered on the screen and must not reach the server.
    EXPECT_THAT(server.sent(CG_RENAME_ARMY), IsEmpty());

    tap("Button_Modify");
    settle();
    auto& field = dynamic_cast<TextField&>(*shown("editbox"));
    field.setText(six + "\u661f");
    EXPECT_EQ(field.text(), six) << "the field holds no more than the server takes";
    tap("AlertInputPanel/button_confirm");
    EXPECT_THAT(server.sent(CG_RENAME_ARMY), ElementsAre(FieldsAre(kFleet, six)));
}

TEST_F(FleetScreens, ATypedCountIsAWholeNumberWithinTheBounds) {
    server.push(GC_RE_ARMY_LIST, {{fleet()}});
    // The picker opens on the fleet's own stack, so it starts with that design and its count of
    // 20. The index names the slot and starts at 1.
    l_command->createModule(modules::Army_selectShip,
                            {.id = kFleet, .heroId = kHeavy, .soldier = ShipStack{kDart, 20}, .index = 1});
    settle();
    auto& picker = *l_command->getLogic<Army_selectShipLogic>(modules::Army_selectShip);
    ASSERT_EQ(picker.selectedDesign(), kDart);
    EXPECT_EQ(picker.count(), 20);
    const Long most = picker.maxCount();
    // A fraction, a sign and an exponent are refused as much as letters are, and the last good
    // count remains.
    for (const std::string text : {"abc", "1.5", "-3", "7e2"}) {
        typeCount(text);
        EXPECT_EQ(picker.count(), 20) << text;
    }
    EXPECT_TRUE(sees("not a number"));
    // An empty field is not an error: it means zero ships.
    typeCount("");
    EXPECT_EQ(picker.count(), 0);
    // This number is beyond the range of a Long. It must end at the upper bound and neither
    // overflow nor be refused as text.
    typeCount("99999999999999999999");
    EXPECT_EQ(picker.count(), most);
    // The 40 at rest and the 20 in the fleet are the limit here, well within the flagship's tonnage.
    EXPECT_EQ(most, 60);
    EXPECT_TRUE(sees("You have only 60 ships of this design for this fleet."));
    EXPECT_FALSE(sees("cannot carry more"));
}

TEST_F(FleetScreens, OnlyAnAllianceFleetThatTheServerFormedIsChangedByTheNextConfirm) {
    constexpr Long kGuard = 70101;
    server.push(GC_LEAGUEHERODISCOUNT, {{hero(kHeavy, 10, 1)}});
    // The Guard borrows the parts of the Dart, so its weight comes from real sheet data. Its ship
    // type, 6, sets it apart as a design of the alliance.
    server.push(GC_RE_TEMPLATE_LIST,
                {{{.id = kGuard,
                   .templateId = kGuard,
                   .templateName = "Guard",
                   .isActive = 1,
                   .shipType = 6,
                   .parts = std::string{l_cfg2profile->ship_Parts_Ship_Templet.getParts(40101)}}}});
    // The ship store shares the alliance's designs with the alliance's store on the next stock list.
    server.push(GC_RE_SOLDIER_LIST, {{{.id = 1, .templateId = kDart, .shipType = 1, .num = 40, .flag = 1}}});
    server.push(GC_G_LEAGHUE_SOLDIERSES,
                {{{.id = 2, .templateId = kGuard, .shipType = 6, .num = 30, .flag = 1}}});
    // The refusal comes first because the flag stays set once a fleet is formed; the other way
    // round, the check after a refusal would find the earlier success.
    for (const std::string answer : {"3", "1"}) {
        l_command->createModule(modules::Army_selectShip,
                                {.heroId = kHeavy, .index = 1, .kind = KJ_TYPE::Alliance});
        settle();
        tap("Button_confirm");
        server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_LEAGUEARMY.id, answer});
        frames();
        EXPECT_FALSE(l_command->getModuleByName(modules::Army_selectShip)) << answer;
        EXPECT_EQ(l_global->isCreateArmy, answer == "1");
    }
    // After the refused answer the next confirm must ask to form a fleet again, so there are two
    // such requests and not one followed by a change.
    EXPECT_EQ(server.sent(CG_CREATE_LEAGUEARMY).size(), 2U);
    // The flag is global and would otherwise still be set when the next test starts.
    l_global->isCreateArmy = false;
}

TEST_F(FleetScreens, AnOwnFleetFormedByItsFirstStackAndARefusedAnswerClosesThePicker) {
    l_command->createModule(modules::Army_selectShip, {.heroId = kLight, .index = 1});
    settle();
    auto& picker = *l_command->getLogic<Army_selectShipLogic>(modules::Army_selectShip);
    // Forty Darts are at rest, so it is the small flagship and not the stock that holds the count
    // at 8.
    EXPECT_EQ(picker.count(), 8);
    tap("Button_confirm");
    // The first field is 0 because no fleet has an id yet: the first stack and the flagship travel
    // in the same request that forms the fleet.
    EXPECT_THAT(server.sent(CG_CREATE_ARMY),
                ElementsAre(FieldsAre(0, kLight, R"([{"templateId":"40101","num":8}])")));
    server.push(GC_COMMON_RESULT_MSG, {CG_CREATE_ARMY.id, "6"});
    frames();
    EXPECT_FALSE(l_command->getModuleByName(modules::Army_selectShip));
}

TEST_F(FleetScreens, TheCutAsksAndSendsWhatThePickerReadEvenAfterItHasClosed) {
    // Design 99 is in no store, so its weight is unknown. The 100 Darts weigh 200 tons, more than
    // the small flagship can carry.
    server.push(GC_RE_ARMY_LIST,
                {{fleet(1, R"([{"templateId":"99","num":3},{"templateId":"40101","num":100}])")}});
    Army_createLogic& editor = openEditor({.army = l_profile->army->getArmyDateWithId(kFleet)});
    tap("Panel_0/Panel_2");
    settle();
    auto& picker = *l_command->getLogic<Army_selectFlagShipLogic>(modules::Army_selectFlagShip);
    ASSERT_EQ(picker.candidates().size(), 2U);
    tap("Button_down");
    wait(0.5);
    ASSERT_EQ(picker.selected(), kLight);
    // The tonnage is copied now, since the candidates belong to the picker, which is gone after
    // the confirm below. From there on `picker` must not be used.
    const double light = picker.candidates().back()->tonnage;
    tap("Army_selectFlagShip/Button_confirm");
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Army_selectFlagShip));
    EXPECT_TRUE(sees("carries less"));
    // The question outlives the picker that asked it, so the answer has to work from values taken
    // before the picker closed.
    tap("AlertPanel/button_confirm");
    const auto sent = server.sent(CG_CREATE_ARMY);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].heroId, kLight);
    const auto kept = readSoldiers(sent[0].soldiers);
    ASSERT_EQ(kept.size(), 2U);
    // The stack of unknown design stays whole and uses up no tonnage. The Darts get the full
    // capacity: at two tons each, half of it, rounded down.
    EXPECT_EQ(kept[0], (ShipStack{99, 3}));
    EXPECT_EQ(kept[1].num, static_cast<Long>(light / 2));
    static_cast<void>(editor);
}

TEST_F(FleetScreens, AnEmptySlotSaysWhyNothingCanFillIt) {
    constexpr Long kCarrier = 40401;
    server.push(GC_RE_TEMPLATE_LIST,
                {{{.id = kCarrier,
                   .templateId = kCarrier,
                   .templateName = "Aviary I",
                   .isActive = 1,
                   .shipType = 4,
                   .parts = std::string{l_cfg2profile->ship_Parts_Ship_Templet.getParts(40401)}}}});
    const double capacity = l_profile->flagShip->getHeroDateWithId(kHeavy)->tonnage;
    // Half the capacity in Darts, rounded down, leaves less than two tons free, so not even one
    // more Dart fits.
    const std::string full =
        R"([{"templateId":"40101","num":)" + std::to_string(static_cast<int>(capacity / 2)) + "}]";
    struct Case {
        std::string soldiers;
        int flag;
        Long carriersAtRest;
        std::string says;
        // Most cases tap the empty slot. The fleet that is away offers none, so its case taps the
        // slot that is filled.
        std::string slot = "Army_Ship[-1]/Image_Regter";
    };
    // A fleet that is away changes nothing, and offers no slot for a further stack.
    const std::vector<Case> cases{
        {"[]", 1, 0, "Build some in a shipyard"},
        {full, 1, 5, "No other design fits"},
        {full, toInt(ArmyStateType::Fighting), 5, "", "Army_Ship[1]/Panel_2"},
    };
    for (const Case& each : cases) {
        // The stock goes out before the fleet and the editor, as the reason that a slot gives is
        // worked out from what is at rest. In the first case there are no Darts either, so nothing
        // at all could be chosen.
        server.push(
            GC_RE_SOLDIER_LIST,
            {{{.id = 1, .templateId = kDart, .shipType = 1, .num = each.soldiers == "[]" ? 0 : 40, .flag = 1},
              {.id = 2, .templateId = kCarrier, .shipType = 4, .num = each.carriersAtRest, .flag = 1}}});
        server.push(GC_RE_ARMY_LIST, {{fleet(each.flag, each.soldiers)}});
        openEditor({.army = l_profile->army->getArmyDateWithId(kFleet)});
        tap(each.slot);
        settle();
        // An empty text means that the tap must have no effect, not even an alert.
        if (each.says.empty()) {
            EXPECT_FALSE(shown("AlertPanel")) << each.flag;
        } else {
            EXPECT_TRUE(sees(each.says)) << each.says;
            tap("AlertPanel/button_confirm");
            settle();
        }
        // In none of the cases may the ship picker open, whether or not a reason was given.
        EXPECT_FALSE(l_command->getModuleByName(modules::Army_selectShip));
        l_command->destoryModule(modules::Army_create);
        settle();
    }

    // A class whose designs have no ships at rest cannot be chosen, and the tab stays.
    server.push(GC_RE_SOLDIER_LIST,
                {{{.id = 1, .templateId = kDart, .shipType = 1, .num = 40, .flag = 1},
                  {.id = 2, .templateId = kCarrier, .shipType = 4, .num = 0, .flag = 1}}});
    l_command->createModule(modules::Army_selectShip, {.heroId = kHeavy, .index = 1});
    settle();
    auto& picker = *l_command->getLogic<Army_selectShipLogic>(modules::Army_selectShip);
    // Opens the tab of the Carriers, which are known as a design but have none at rest. The picker
    // must stay on ship type 1.
    tap("Button_MJ");
    settle();
    EXPECT_TRUE(sees("You have no Carriers"));
    EXPECT_EQ(picker.shipType(), 1);
}

TEST_F(FleetScreens, ClosingTheEditorClosesItsPickersAndForgetsThatTheFleetExists) {
    server.push(GC_RE_ARMY_LIST, {{fleet()}});
    // Set by hand, as if the server had just formed a fleet, so that the check at the end shows
    // the editor clearing it.
    l_global->isCreateArmy = true;
    openEditor({.army = l_profile->army->getArmyDateWithId(kFleet)});
    tap("Panel_0/Panel_2");
    settle();
    ASSERT_TRUE(l_command->getModuleByName(modules::Army_selectFlagShip));
    l_command->destoryModule(modules::Army_create);
    settle();
    EXPECT_FALSE(l_command->getModuleByName(modules::Army_selectFlagShip));
    EXPECT_FALSE(l_global->isCreateArmy);
}

}  // namespace
}  // namespace qf
