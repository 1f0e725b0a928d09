/*
 * Drives the building screens from both sides: messages pushed through server change the stores,
 * taps and presses act as the player, and the checks read shown widgets, open modules and sent
 * requests. Each test starts from the city that the BuildingScreens constructor pushes and then
 * changes it with further messages. Rules such as obstacleTo see a push at once, while a panel's
 * redraw is checked after settle() or wait() has run.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/widget/ListView.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/util/StringUtil.h"
#include "script/component/SystemConfig.h"
#include "script/framework/Framework.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/Queue.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/building/logic/BuildingPanelLogic.h"
#include "script/quillfen/building/logic/Condition_ItemLogic.h"
#include "script/quillfen/building/logic/Energy_ItemLogic.h"
#include "script/quillfen/building/model/BuildStep.h"
#include "script/quillfen/building/model/BuildingSite.h"
#include "script/rules/queue/GoldPrice.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kIdle = toInt(BuildingState::Idle);
// States given to openBusyMine: 2 goes with a job that raises the mine, 3 with one that demolishes
// it.
constexpr int kRising = 2;
constexpr int kFalling = 3;
constexpr int kRemoved = toInt(BuildingState::Removed);

constexpr int kCentre = 1;
constexpr int kMine = 2;
constexpr int kLightYard = 7;
/// The mine's slot has the number of the light shipyard's kind.
constexpr int kMineSlot = 7;
// The constructor puts no building in this slot, so buildingsForSlot has kinds to offer for it.
constexpr int kFreeField = 30;
constexpr int kHomeStar = 77;
constexpr Long kPlenty = 1'000'000;

/// A rich city with a level 5 command centre, a level 3 mine and an idle build queue, under the sample rules.
class BuildingScreens : public testing::Test, public test::TestClient {
protected:
    // Queue 1 is the only build queue here, so a job pushed under id 1 leaves no queue free. The
    // tests change this city through messages and never write to the stores directly, so the
    // message handling is exercised too.
    BuildingScreens() {
        l_global->MAIN_PANEL_HEIGHT = 856;
        server.push(GC_RES_SERVER_TIME, {1'000'000});
        l_profile->role->scheduleGlobal();
        server.push(GC_UPDATE_ROLEINFO_STONE, {kPlenty});
        server.push(GC_GETCITYINFO, {1, kHomeStar, 0, "Home", kPlenty, kPlenty, kPlenty, kPlenty});
        server.push(GC_GETBUILDING, {{{1, kCentre, 5, kIdle}, {kMineSlot, kMine, 3, kIdle}}});
        server.push(GC_RE_QUEUE_LIST, {{idleQueue(1)}});
    }

    // An idle queue keeps its record, with end time 0, isFinished 1 and no slot or kind. Pushed
    // under the id of a busy queue, it frees that queue.
    static WireQueue idleQueue(Long id) { return {id, toInt(QueueType::Build), 0, R"({"isFinished":1})"}; }

    // The end is the role's current time plus the seconds in milliseconds: 2 gives now + 2000, and
    // -1 gives a job that was due a second ago. The levels are fixed at 3 and 4 whatever the kind,
    // so a test that needs other levels has to build its own parameter.
    static WireQueue job(Long id, int slot, int kind, double seconds) {
        return {id, toInt(QueueType::Build),
                l_profile->role->getCurTimestamp() + floorToInt64(seconds * 1000),
                fmt::format(R"({{"isFinished":0,"type":1,"indexId":{},"buildingId":{},"nowLv":3,"newLv":4}})",
                            slot, kind)};
    }

    // Needs at least one building of the kind in the store. With two of them, only the first is
    // returned.
    static const BuildingRecord& stored(int kind) {
        return *l_profile->building->getBuildingByID(kind).at(0);
    }
    // Reads the store on every call, so calling it again after a push gives the new level and
    // state.
    static BuildingData dataOf(int kind) { return buildingDataOf(stored(kind)).value(); }
    static bool isOpen(std::string_view module) { return l_command->getModuleByName(module) != nullptr; }

    // type_identity_t keeps the second parameter out of deduction: Argument comes from the module
    // alone, and the value, such as the int kFreeField, converts to it. The settle() lets the
    // panel appear before a test looks for its widgets.
    template <class Argument>
    void open(Module<Argument> module, const std::type_identity_t<Argument>& argument) {
        l_command->createModule(module, argument);
        settle();
    }

    // Use this rather than tap() when the next step needs what the tap opened, such as an alert's
    // button.
    void press(std::string_view path) {
        tap(path);
        settle();
    }

    // The state and the job are pushed before the panel opens, so the panel starts with the step
    // already under way. A negative number of seconds opens it on a job that is overdue.
    void openBusyMine(int state, double seconds) {
        server.push(GC_BUILDINGUPDATE, {kMineSlot, kMine, 3, state});
        server.push(GC_UPDATE_QUEUE, job(1, kMineSlot, kMine, seconds));
        open(modules::BuildingPanel, stored(kMine));
    }

    /// What the card shows as the time of a mine's step up from `level`.
    static std::string timeFrom(int level) {
        return StringUtil::formatDuration(stepSeconds(readBuildingData(kMine, level).value()));
    }
};

// Each push adds an obstacle that ranks higher and leaves the earlier ones standing, so the result
// shows the order of the checks. At the Queue step the stock is still one short, and at the
// Requirements step the queue is still taken. A stock of exactly the need is enough; one less is
// not.
TEST_F(BuildingScreens, RequirementsComeBeforeTheQueueAndTheQueueBeforeResources) {
    const auto need = static_cast<Long>(dataOf(kMine).update.Need_resource[1]);
    server.push(GC_UPDATERES, {1, need});
    EXPECT_EQ(obstacleTo(dataOf(kMine)), BuildObstacle::None);
    server.push(GC_UPDATERES, {1, need - 1});
    EXPECT_EQ(obstacleTo(dataOf(kMine)), BuildObstacle::Resources);
    server.push(GC_UPDATE_QUEUE, job(1, 1, kCentre, 60));
    EXPECT_EQ(obstacleTo(dataOf(kMine)), BuildObstacle::Queue);
    server.push(GC_BUILDINGUPDATE, {1, kCentre, 3, kIdle});
    EXPECT_EQ(obstacleTo(dataOf(kMine)), BuildObstacle::Requirements);
}

TEST_F(BuildingScreens, ASlotOffersTheKindsOfItsFoundationThatAreBelowTheirLimit) {
    const auto kind = [](int id) { return Field(&BuildingData::buildingId, id); };
    EXPECT_THAT(buildingsForSlot(kFreeField), ElementsAre(kind(2), kind(3), kind(4), kind(5)));
    // No building can stand in slot 999, so the list is empty rather than an error. Slot 1 is
    // empty for another reason: the centre stands there, and it is offered again only once its
    // record says Removed.
    EXPECT_THAT(buildingsForSlot(999), IsEmpty());
    EXPECT_THAT(buildingsForSlot(1), IsEmpty());
    server.push(GC_BUILDINGUPDATE, {1, kCentre, 0, kRemoved});
    EXPECT_THAT(buildingsForSlot(1), ElementsAre(kind(kCentre)));
}

TEST_F(BuildingScreens, AStepWhoseTimeIsUpWaitsForTheServersWordOfTheNewLevel) {
    openBusyMine(kRising, 2);
    // This runs one second past the job's end with no word from the server, so only the local
    // countdown can have noticed it. The panel must then show neither a countdown nor the next
    // step, and must not raise the level by itself.
    wait(3);
    EXPECT_FALSE(shown("BuildingPanel/countdown")) << "no upgrade is shown as under way at 00:00:00";
    EXPECT_FALSE(shown("BuildingPanel/buildtime2"));
    EXPECT_FALSE(shown("BuildingPanel/infobtn_3"))
        << "nothing is offered for a level the server has not given";
    EXPECT_EQ(textOf("BuildingPanel/level"), "Lv.3");

    server.push(GC_UPDATERES, {1, kPlenty});
    settle();
    EXPECT_FALSE(shown("BuildingPanel/countdown")) << "a redraw counts no ended step again";

    server.push(GC_UPDATE_QUEUE, idleQueue(1));
    server.push(GC_BUILDINGUPDATE, {kMineSlot, kMine, 4, kIdle});
    settle();
    EXPECT_EQ(textOf("BuildingPanel/level"), "Lv.4");
    EXPECT_EQ(textOf("BuildingPanel/buildtime2"), timeFrom(4));
    EXPECT_TRUE(shown("BuildingPanel/infobtn_3"));
}

// The queue is never told that its job is done, so the local countdown still runs out during the
// wait. If its end raised the level again, the card would show the time from level 5 instead of
// level 4.
TEST_F(BuildingScreens, AnUpgradeThatTheServerEndsFirstRaisesTheLevelOnce) {
    openBusyMine(kRising, 2);
    server.push(GC_BUILDINGUPDATE, {kMineSlot, kMine, 4, kIdle});
    wait(4);
    EXPECT_EQ(textOf("BuildingPanel/buildtime2"), timeFrom(4));
}

// No single building update is sent here. The card has to look its building up again after the
// list is replaced, or it would keep the level 3 record it was opened with.
TEST_F(BuildingScreens, TheCardTakesTheStoresRecordFromAWholeNewListToo) {
    openBusyMine(kRising, 600);
    // As after a reconnect: the step up was taken while the link was down.
    server.push(GC_RE_QUEUE_LIST, {{idleQueue(1)}});
    server.push(GC_GETBUILDING, {{{1, kCentre, 5, kIdle}, {kMineSlot, kMine, 4, kIdle}}});
    settle();
    EXPECT_EQ(textOf("BuildingPanel/buildtime2"), timeFrom(4));
}

TEST_F(BuildingScreens, TheCountdownFollowsItsOwnSlotsJobThroughAWholeNewQueueList) {
    // The decoy job comes first in the list and its kind, 7, equals the mine's slot number. A
    // match of slot against kind would pick it and show 02:30:00 for 9000 seconds, where the
    // mine's own 630 seconds give 00:10:30.
    server.push(GC_RE_QUEUE_LIST, {{job(1, 5, kLightYard, 9000), job(2, kMineSlot, kMine, 630)}});
    server.push(GC_BUILDINGUPDATE, {kMineSlot, kMine, 3, kRising});
    open(modules::BuildingPanel, stored(kMine));
    EXPECT_THAT(textOf("countdown"), testing::StartsWith("00:10:"));

    // The new list shortens the mine's job to 90 seconds. After 1.5 seconds about 88 are left, so
    // the text starts with 00:01: only if the countdown took the new end time.
    server.push(GC_RE_QUEUE_LIST, {{job(1, 5, kLightYard, 9000), job(2, kMineSlot, kMine, 90)}});
    wait(1.5);
    EXPECT_THAT(textOf("countdown"), testing::StartsWith("00:01:"));
}

// Three ways to reach the end of a demolition: the countdown runs out, the job is already overdue
// when the panel opens, or the server reports the slot as removed. Each openBusyMine call puts the
// mine back at level 3 and opens a new panel, so the cases do not depend on the one before.
TEST_F(BuildingScreens, ADemolitionClosesThePanelWhoeverSeesItsEndFirst) {
    openBusyMine(kFalling, 2);
    wait(3);
    EXPECT_FALSE(isOpen(modules::BuildingPanel)) << "the countdown";

    openBusyMine(kFalling, -1);
    EXPECT_FALSE(isOpen(modules::BuildingPanel)) << "overdue on opening";

    openBusyMine(kFalling, 600);
    // The queue is freed a frame before the building is reported gone, so the panel also passes
    // through a state where the mine is falling but has no job.
    server.push(GC_UPDATE_QUEUE, idleQueue(1));
    settle();
    server.push(GC_BUILDINGUPDATE, {kMineSlot, kMine, 0, kRemoved});
    settle();
    EXPECT_FALSE(isOpen(modules::BuildingPanel)) << "the server";
    EXPECT_EQ(l_framework->panel(), nullptr);
}

// Answer 3 leaves the panel open and answer 1 closes it. The listener must therefore stay in place
// after the first answer; one that is dropped after a single use would miss the second.
TEST_F(BuildingScreens, TheCardStillHearsADemolishAnswerAfterARefusal) {
    open(modules::BuildingPanel, stored(kMine));
    server.push(GC_DESTRUCTBUILDING, {3});
    EXPECT_TRUE(isOpen(modules::BuildingPanel));
    server.push(GC_DESTRUCTBUILDING, {1});
    EXPECT_FALSE(isOpen(modules::BuildingPanel));
}

TEST_F(BuildingScreens, TwoPressesSendTwoRequestsButOnlyTheFirstAnswerCounts) {
    open(modules::BuildlistPanel, kFreeField);
    // Both taps come before any answer, so the second press is not held back and two equal
    // requests go out.
    tap("viewItem3/infobtn_1");
    tap("viewItem3/infobtn_1");
    const auto requests = server.sent(CG_LEVELUPBUILDING);
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0], testing::FieldsAre(kFreeField, 3, toInt(WorkMode::OnQueue)));

    server.push(GC_LEVELUPBUILDING, {4});
    // The refusal, 4, has already settled the wait for an answer. The 1 that follows finds nothing
    // pending and must not close the list.
    server.push(GC_LEVELUPBUILDING, {1});
    EXPECT_TRUE(isOpen(modules::BuildlistPanel));
}

TEST_F(BuildingScreens, AYesSendsNothingOnceTheAskingScreenHasClosed) {
    // Opens the confirmation, removes the screen that asked, then says yes in the alert that is
    // left. The order matters: the alert has to outlive its screen for the test to reach the
    // callback.
    const auto confirmAfterClosing = [this](std::string_view button, std::string_view screen) {
        press(button);
        l_command->destoryModule(screen);
        tap("AlertPanel/button_confirm");
        settle();
    };
    open(modules::BuildlistPanel, kFreeField);
    confirmAfterClosing("viewItem2/buildbtn_1", modules::BuildlistPanel);
    open(modules::BuildInfoPanel, dataOf(kMine));
    confirmAfterClosing("buildbtn_2", modules::BuildInfoPanel);
    open(modules::Remove, dataOf(kMine));
    confirmAfterClosing("button_Remove", modules::Remove);

    EXPECT_THAT(server.sent(CG_LEVELUPBUILDING), IsEmpty());
    EXPECT_THAT(server.sent(CG_DESTRUCTBUILDING), IsEmpty());
}

// The star's id equals the city's kHomeStar, which is what puts the shield on this player, and the
// centre is at level 5 from the constructor. The queue path asks about the shield at once. The
// gold path takes two confirmations, and nothing may be sent after the first.
TEST_F(BuildingScreens, LeavingLevelFiveUnderAShieldIsConfirmedFirstOnBothPaths) {
    server.push(GC_BUILDINGUPDATE, {15, 14, 5, kIdle});
    server.push(GC_GETGALAXYSTARS,
                {{{.starId = kHomeStar, .galaxyId = 1, .starType = 3, .param = R"({"protectBuff":1})"}}});
    open(modules::BuildInfoPanel, dataOf(kCentre));

    press("infobtn_2");
    EXPECT_THAT(textOf("AlertPanel/label_text"), testing::HasSubstr("shield"));
    press("button_cancel");
    press("buildbtn_2");
    press("button_confirm");
    EXPECT_THAT(server.sent(CG_LEVELUPBUILDING), IsEmpty());
    press("button_confirm");
    EXPECT_THAT(server.sent(CG_LEVELUPBUILDING),
                ElementsAre(testing::FieldsAre(1, kCentre, toInt(WorkMode::ForGold))));
}

// Queue 1 is idle while queue 2 raises the centre for 600 seconds. The time must appear on the
// third list row only, not on the second.
TEST_F(BuildingScreens, AnIdleQueueDoesNotShowTheOtherQueuesJob) {
    server.push(GC_RE_QUEUE_LIST, {{idleQueue(1), job(2, 1, kCentre, 600)}});
    open(modules::BuildingPanel, stored(kMine));
    l_command->getLogic<BuildingPanelLogic>(modules::BuildingPanel)->openDetails();
    settle();

    const auto& list = dynamic_cast<ListView&>(*shown("BuildInfoPanel/infoList"));
    EXPECT_FALSE(list.item(1)->find("text_time")->shown());
    EXPECT_TRUE(list.item(2)->find("text_time")->shown());
}

// A requirement is the kind times 1000 plus the level: 2005 asks for kind 2 at level 5. The city
// holds mines at levels 3 and 4, and the higher one counts, hence Lv.4. Kind 3 is not owned at
// all, so its row shows Lv.0 and has no shortcut, as there is no building to go to.
TEST_F(BuildingScreens, ARequiredBuildingHasAShortcutOnlyWhileItStandsTooLow) {
    struct Case {
        int requirement;
        std::string held;
        bool met;
        bool shortcut;
    };
    server.push(GC_BUILDINGUPDATE, {8, kMine, 4, kIdle});
    for (const Case& each : {Case{2004, "Lv.4", true, false}, Case{2005, "Lv.4", false, true},
                             Case{3001, "Lv.0", false, false}}) {
        const auto& row = addView<Condition_ItemControl>(*l_director->runningScene(), each.requirement);
        EXPECT_EQ(row.Text_have->text(), each.held);
        EXPECT_EQ(row.Text_have->color() == SystemConfig::GREEN_COLOR3B, each.met) << each.requirement;
        EXPECT_EQ(row.Button_2->visible(), each.shortcut) << each.requirement;
    }
}

TEST_F(BuildingScreens, ResourceRowsFollowTheirOwnStock) {
    const auto addRow = [](ResourceType type) -> const Energy_ItemControl& {
        return addView<Energy_ItemControl>(*l_director->runningScene(),
                                           {.value = 50, .total = 1, .type = type});
    };
    const auto& fuel = addRow(ResourceType::fuel);
    const auto& common = addRow(ResourceType::leagueresourceB);
    const auto& rare = addRow(ResourceType::leagueresourceTechB);
    // Drops what creating the rows may have sent, so the three requests counted below all come
    // after this point.
    server.clearSent();

    server.push(GC_UPDATERES, {toInt(ResourceType::fuel), 50});
    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUECONTRIBUTE.id, "2"});
    server.push(GC_COMMON_RESULT_MSG, {CG_LEAGUECONTRIBUTE.id, "1"});
    EXPECT_THAT(server.sent(CG_GETLEAGUEINFO), SizeIs(3));
    // The two amounts differ so that a mix-up shows: the common row must take the player's own 49,
    // which is one short of 50, and not the alliance's 900.
    server.push(GC_GETLEAGUEINFO, {.resourceB = 49, .leagueResourceB = 900});

    const auto lookOf = [](const Energy_ItemControl& row) {
        return std::tuple{row.Text_name->text(), row.Text_have->text(), row.Text_have->color(),
                          row.Button_2->visible()};
    };
    EXPECT_THAT(lookOf(fuel), testing::FieldsAre("Fuel", "50", SystemConfig::GREEN_COLOR3B, true));
    EXPECT_THAT(lookOf(common), testing::FieldsAre("Titanium", "49", SystemConfig::RED_COLOR3B, true));
    EXPECT_THAT(lookOf(rare),
                testing::FieldsAre("Alliance antimatter", "1", SystemConfig::RED_COLOR3B, false));
    // The rare alliance resources show their large icon at 0.4 of its size; the others fill the box.
    const Rect large = rare.Image_icon->bounds();
    EXPECT_NEAR(large.width, rare.Image_icon->naturalSize().width * 0.4, 1e-9);
    EXPECT_NEAR(large.height, rare.Image_icon->naturalSize().height * 0.4, 1e-9);
    // The icon keeps its natural size and only its drawn bounds shrink, so it is scaled rather
    // than resized.
    EXPECT_EQ(rare.Image_icon->size(), rare.Image_icon->naturalSize()) << "not boxed";
    EXPECT_EQ(fuel.Image_icon->bounds().width, 44);
}

}  // namespace
}  // namespace qf
