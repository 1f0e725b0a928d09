/*
 * Feeds the job queue store with lists and updates and checks what it keeps, which requests its
 * timers send, which names it gives its records and what it tells the screens and the tutorial.
 * The fixture supplies small sheets and starts the server's clock at kNow; job() then builds
 * messages whose end times count from there. Records are shared, so several cases hold one and
 * watch it through later messages. Waiting is what makes the timers run.
 */
#include "script/network/client2server/City.h"
#include "script/network/client2server/Queue.h"
#include "script/network/server2client/Ship.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Queue.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using enum QueueType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// In milliseconds, like nextTime.
constexpr Long kNow = 1'000'000;
constexpr char kRunning[] = R"({"isFinished":0})";
constexpr char kFinished[] = R"({"isFinished":1})";
// Going from level 1 to 2 makes it an upgrade. Building 2 is the Mine of the fixture's sheet, and
// 7 is the index by which findRunningJob finds it.
constexpr char kUpgrade[] = R"({"isFinished":0,"type":1,"nowLv":1,"newLv":2,"buildingId":2,"indexId":7})";

// The end time is kNow plus the seconds in milliseconds: 3 seconds give 1,003,000, and 0 gives a
// job that is due already. The default of 100 lies beyond the waits in the cases that use it, so
// such jobs don't ask to be finished.
WireQueue job(Long id, QueueType type, std::string param, Long secondsLeft = 100) {
    return {
        .id = id, .queueType = toInt(type), .nextTime = kNow + secondsLeft * 1000, .param = std::move(param)};
}

struct QueueStore : test::StoreTest {
    QueueStore() {
        sheets.add("Building_Building", "id@Building_Name#2@Mine");
        sheets.add("Technology_Tech", "id@Tec_Name#5@Lasers");
        // Number_Max caps the jobs kept: 2 for building (1001) and 5 for marches (1007). Research
        // and scouting have no row on purpose, as cases below rely on the single slot that this
        // gives them.
        sheets.add("Queue_queue",
                   "id@Icon@Queue_Lable_Name@number@Number_Max#1001@build.png@Building@1@2#1007@march.png@"
                   "Marching@3@5#1008@recall.png@Coming home@3@5#1009@mission.png@Timed mission@1@1");
        sheets.add("Quest_time_quest", "id@name#201@Escort the convoy");
        // The clock must stand at kNow before jobs arrive, or the end times built by job() would
        // not lie the given seconds ahead.
        server.push(GC_ROLEINFO_SEND, {.curTimestamp = kNow});
        l_profile->role->scheduleGlobal();
    }

    // Bound before the constructor's body runs, so the base class must already have set up
    // l_profile.
    Profile_Queue& queue = *l_profile->queue;
};

TEST_F(QueueStore, AsksOnceToFinishEachJobWhenItsTimeIsUp) {
    const ReQueueListMessage list{
        {job(1, Build, kRunning, 3), job(2, Build, kFinished, 3), job(3, March, kRunning, 3)}};
    server.push(GC_RE_QUEUE_LIST, list);
    // The same list again must not give job 1 a second timer, which would show as a second
    // request.
    server.push(GC_RE_QUEUE_LIST, list);
    // Moves the end of job 3 from 3 to 8 seconds. The earlier timer has to go with it: after 5
    // seconds only job 1 may have asked, and job 3 follows during the next wait.
    server.push(GC_UPDATE_QUEUE, job(3, March, kRunning, 8));
    // With no time left, the request goes out during the push, which is why it comes before that
    // of job 1.
    server.push(GC_UPDATE_QUEUE, job(4, March, kRunning, 0));
    EXPECT_THAT(server.sent(CG_FINISH_QUEUE), ElementsAre(FieldsAre(4)));

    wait(5);
    EXPECT_THAT(server.sent(CG_FINISH_QUEUE), ElementsAre(FieldsAre(4), FieldsAre(1)));
    wait(8);
    EXPECT_THAT(server.sent(CG_FINISH_QUEUE), ElementsAre(FieldsAre(4), FieldsAre(1), FieldsAre(3)));
}

TEST_F(QueueStore, KeepsNoMoreJobsOfAKindThanItsMostSlotsAndNoneOfAnUnknownKind) {
    ReQueueListMessage research;
    for (Long id = 1; id <= 500; ++id)
        research.itemList.push_back(job(id, Science, kRunning, 1));
    server.push(GC_RE_QUEUE_LIST, research);
    EXPECT_THAT(queue.getQueueListWithType(Science), SizeIs(1)) << "a kind without a row has one slot";

    for (Long id = 1; id <= 20'000; ++id)
        server.push(GC_UPDATE_QUEUE, job(id, March, kRunning, 1));
    server.push(GC_UPDATE_QUEUE, {.id = 9, .queueType = 4242, .nextTime = kNow, .param = kRunning});
    EXPECT_THAT(queue.getQueueListWithType(March), SizeIs(5));
    // Five marches and one research job; the job of kind 4242 is dropped rather than kept without
    // a limit.
    EXPECT_THAT(queue.getQueueList(), SizeIs(6));

    // A finished march makes room for a new one.
    server.push(GC_UPDATE_QUEUE, job(3, March, kFinished));
    server.push(GC_UPDATE_QUEUE, job(30'000, March, kRunning, 1));
    EXPECT_FALSE(queue.getQueueDateWithId(March, 3));
    EXPECT_TRUE(queue.getQueueDateWithId(March, 30'000));
    wait(2);
    // One research job and the marches 1, 2, 4, 5 and 30,000. The finished march 3 and the
    // thousands turned away must not ask.
    EXPECT_THAT(server.sent(CG_FINISH_QUEUE), SizeIs(6)) << "only the jobs kept have a timer";
}

TEST_F(QueueStore, ClearingStopsTheTimersAndLeavesHeldRecordsValid) {
    server.push(GC_UPDATE_QUEUE, job(1, March, kRunning, 1));
    const auto held = queue.getQueueDateWithId(March, 1);
    // The job would be due after 1 second, so a timer that outlived the clear would send its
    // request within the wait below.
    queue.clear();
    wait(3);
    EXPECT_THAT(server.sentIds(), IsEmpty());
    EXPECT_EQ(held->icon, "image/icon/queue/march.png");
}

TEST_F(QueueStore, AnUpdateChangesTheHeldRecordAndDropsTheClientsMarks) {
    Owner map;
    int redraws = 0;
    queue.redrawRoutes = {&map, [&] { ++redraws; }};
    test::Heard updates{g_signal_UPDATE_QUEUE};
    // The army's id is 2^53 + 1, which a double can't hold. Read as a double it would become
    // 9007199254740992, and the lookup by army would miss.
    constexpr char kMarch[] =
        R"({"isFinished":0,"armyId":9007199254740993,"armyStatus":"RETURN","overGo":0})";

    server.push(GC_UPDATE_QUEUE, job(1, March, kMarch));
    const auto held = queue.getQueueByTypeArmyId(March, 9'007'199'254'740'993);
    ASSERT_TRUE(held);
    // Both marks are set by the client alone; the server's details know nothing of them, so the
    // next update overwrites them.
    queue.markOverGoOffered(*held);
    queue.closeOverGo(*held);
    EXPECT_TRUE(held->param.isShowAlert && held->param.overGo == 1);

    server.push(GC_UPDATE_QUEUE, job(1, March, kMarch, 5));
    // Has an id but no kind, so it matches no job. It must neither change the record nor raise the
    // signal, which is why two updates and two redraws are counted for three pushes.
    server.push(GC_UPDATE_QUEUE, {.id = 1});
    EXPECT_TRUE(!held->param.isShowAlert && held->param.overGo == 0);
    EXPECT_EQ(held->nextTime, kNow + 5000);
    EXPECT_THAT(updates.all, ElementsAre(held, held));
    EXPECT_EQ(redraws, 2);
}

TEST_F(QueueStore, NamesRunningJobsOnly) {
    // Level 0 means a new building and a higher one an upgrade, while type 2 is a demolition. The
    // repair count adds up the parts of the list and skips the empty one: 3 + 4 = 7. A returning
    // march borrows the label of the recall row, and mission 999, which has no row of its own,
    // falls back to the label of its queue.
    const std::tuple<QueueType, const char*, const char*> cases[] = {
        {Build, R"({"isFinished":0,"type":1,"nowLv":0,"buildingId":2})", "Building: Mine"},
        {Build, kUpgrade, "Upgrading: Mine"},
        {Build, R"({"isFinished":0,"type":2,"buildingId":2})", "Demolishing: Mine"},
        {Science, R"({"isFinished":0,"techId":5})", "Researching: Lasers"},
        {Fuel_production, R"({"isFinished":0,"num":40})", "Producing 40 Fuel"},
        {Ship_Repair, R"({"isFinished":0,"repairNumStr":"3,,4"})", "Repairing ships: 7"},
        {March, kRunning, "Marching"},
        {March, R"({"isFinished":0,"armyStatus":"DEPARTURE"})", "Marching"},
        {March, R"({"isFinished":0,"armyStatus":"COLLECTION"})", "Fleet gathering"},
        {March, R"({"isFinished":0,"armyStatus":"REINFORCE"})", "Fleet reinforcing"},
        {March, R"({"isFinished":0,"armyStatus":"RETURN"})", "Coming home"},
        {Recall, R"({"isFinished":0,"armyStatus":"RETURN"})", "Coming home"},
        {March, kFinished, ""},
        {Daily_tasks, R"({"isFinished":0,"missionBeanId":201})", "Mission: Escort the convoy"},
        {Daily_tasks, R"({"isFinished":0,"missionBeanId":999})", "Timed mission"},
    };
    for (const auto& [type, param, name] : cases) {
        // The job keeps id 1, so the marches in a row update one record, and its name has to be
        // worked out anew each time, down to the empty one once it's finished.
        server.push(GC_UPDATE_QUEUE, job(1, type, param));
        EXPECT_EQ(queue.getQueueDateWithId(type, 1)->name, name);
    }
}

TEST_F(QueueStore, KeepsAJobWithBrokenDetailsWithoutNameOrTimer) {
    // It has no time left, so with readable details it would ask to be finished at once. Without
    // them the store can't tell that it's running, and stays quiet.
    server.push(GC_RE_QUEUE_LIST, {{job(1, March, "{oops", 0)}});
    wait(2);
    EXPECT_EQ(queue.getQueueList().at(0)->name, "");
    EXPECT_THAT(server.sentIds(), IsEmpty());
}

TEST_F(QueueStore, CelebratesOnlyTheStepFromRunningToFinished) {
    // First seen when already finished, as after a login, so there is no step to celebrate.
    server.push(GC_UPDATE_QUEUE, job(1, Science, kFinished));
    server.push(GC_UPDATE_QUEUE, job(2, Build, kUpgrade));
    // This one does go from running to finished, but as a demolition.
    server.push(GC_UPDATE_QUEUE, job(2, Build, R"({"isFinished":1,"type":2})"));
    EXPECT_FALSE(shown("finishedEffect"));

    server.push(GC_UPDATE_QUEUE, job(1, Science, kRunning));
    server.push(GC_UPDATE_QUEUE, job(1, Science, kFinished));
    EXPECT_TRUE(shown("finishedEffect"));
    // Only the celebrated research asks for the technologies again; the job that arrived finished
    // must not.
    EXPECT_THAT(server.sentIds(), ElementsAre(CG_GETTECHINFO.id));
}

TEST_F(QueueStore, ABusyQueueOffersASpeedUpButBusyScoutsOnlyAToast) {
    EXPECT_TRUE(queue.checkIsFreeAndAlert(Build));
    // One of the two building slots is running and the finished job takes none, so building is
    // still free. The single scouting slot is taken.
    server.push(GC_RE_QUEUE_LIST,
                {{job(1, Build, kUpgrade), job(2, Build, kFinished), job(3, Investigation, kRunning)}});
    EXPECT_TRUE(queue.checkIsFreeAndAlert(Build));
    EXPECT_EQ(queue.findRunningJob(Build, 7)->id, 1);

    EXPECT_FALSE(queue.checkIsFreeAndAlert(Investigation));
    settle();
    EXPECT_THAT(textOf("label_text"), HasSubstr("scouts"));
    EXPECT_FALSE(shown("button_confirm"));
    // Gives the toast time to go away, so that label_text is next read from the dialog.
    wait(2);

    // Now both building slots are running, and the store offers to speed one up.
    server.push(GC_UPDATE_QUEUE, job(2, Build, kUpgrade));
    EXPECT_FALSE(queue.checkIsFreeAndAlert(Build));
    settle();
    EXPECT_THAT(textOf("label_text"), HasSubstr("busy with Mine."));
    EXPECT_EQ(textOf("button_confirm"), "Speed up");
}

TEST_F(QueueStore, TellsTheTutorialOfRunningJobsOneByOne) {
    test::Heard reports{g_signale_Guide_Trigger};
    server.push(GC_RE_QUEUE_LIST, {{job(9, Build, kUpgrade), job(2, Build, kFinished),
                                    job(3, Light_Ship, kRunning), job(4, March, kRunning)}});
    // The reports are spread out: one has gone out after 1.1 seconds and the other two follow by
    // 1.5.
    wait(1.1);
    EXPECT_EQ(reports.all.size(), 1);
    wait(0.4);
    // The finished building job reports nothing. A building job reports its building, a march the
    // number of its queue, and a ship job whose details name no design reports 1.
    EXPECT_THAT(reports.all, ElementsAre(GuideReport{GuideCondition::BUILDING_ING, 2},
                                         GuideReport{GuideCondition::BUILDING_SHIP, 1},
                                         GuideReport{GuideCondition::QUEUE_ING, 1007}));
}

TEST_F(QueueStore, FindsAShipJobsDesignByItsHexadecimalId) {
    test::Heard reports{g_signale_Guide_Trigger};
    server.push(GC_RE_TEMPLATE_LIST,
                {{{.id = 0x10, .templateId = 77, .templateName = "Lance", .shipType = 3}}});
    // The text "10" is read as hexadecimal, 16, and so finds the design above. Read as decimal it
    // would find none, and neither the name Lance nor the template 77 would appear.
    server.push(GC_UPDATE_QUEUE,
                job(1, Heavy_ship, R"({"isFinished":0,"shipType":3,"soldierTemplateId":"10"})"));
    EXPECT_FALSE(queue.checkIsFreeAndAlert(Heavy_ship));
    settle();

    EXPECT_THAT(textOf("label_text"), HasSubstr("Lance"));
    EXPECT_THAT(reports.all, testing::Contains(GuideReport{GuideCondition::BUILDING_SHIP, 77}));
}

TEST_F(QueueStore, KeepsOnlyRunningBuildAndResearchRequestsForHelp) {
    server.push(GC_RE_HELP_QUEUE_LIST, {{{.id = 1, .queueType = toInt(Build), .param = kUpgrade},
                                         {.id = 2, .queueType = toInt(Science), .param = kFinished},
                                         {.id = 3, .queueType = toInt(March), .param = kRunning}}});
    // The research is finished and a march can't be helped, which leaves the upgrade.
    ASSERT_EQ(queue.getHelpQueueList().size(), 1);
    EXPECT_EQ(queue.getHelpQueueList()[0]->name, "Help me upgrade my level 1 Mine");
}

}  // namespace
}  // namespace qf
