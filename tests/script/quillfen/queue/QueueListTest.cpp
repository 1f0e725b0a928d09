/*
 * Drives the queue strip of the home screen and the alliance help list through the JobTest
 * fixture. A test sends a whole job list or a single job update, lets time pass, then reads rows
 * by job id or checks which commands went out. Elapsed time matters as much as the messages do,
 * since countdowns, the pause between help requests and the shortcut offer all depend on it.
 */
#include "platform/widget/Button.h"
#include "platform/widget/LoadingBar.h"
#include "script/framework/Framework.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/logic/QueueLogic.h"
#include "script/stores/GuideModel.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Queue.h"
#include "tests/support/JobTest.h"

namespace qf {
namespace {

using enum QueueType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct QueueList : test::JobTest {
    // Rows are named after their job ids, so the result gives both which jobs are shown and in
    // what order.
    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        for (const auto& row : strip.listView_queue->items()) {
            names.push_back(row->name());
        }
        return names;
    }
    // Lists march 4 with the shortcut still unused and waits two seconds, so a prompt that is due
    // has appeared by the time this returns.
    void startMarchWithShortcut(double secondsGone) {
        list({{.id = 4, .type = March, .secondsGone = secondsGone, .more = R"(,"overGo":0)"}});
        wait(2);
    }

    QueueControl& strip = place<QueueControl>();
};

// The ids run against the types on purpose: build 2, science 1 and march 3 come out as 2, 1, 3,
// which sorting by id would not give. Collapsed, the strip keeps just the first of them.
TEST_F(QueueList, ExpandsInOrderOfTypeAndCollapsesOnADrag) {
    EXPECT_EQ(server.sent(CG_GET_QUEUE_LIST).size(), 1U);
    list({{.id = 1, .finished = true}});
    EXPECT_FALSE(shown("Queue"));

    list({{.id = 1, .type = Science}, {.id = 2, .type = Build}, {.id = 3, .type = March}});
    EXPECT_THAT(rows(), ElementsAre("2"));
    EXPECT_EQ(strip.armature_arrow->movement(), "xiala-chuxian");
    tap("Image_buttonbg");
    wait(0.5);
    EXPECT_THAT(rows(), ElementsAre("2", "1", "3"));
    EXPECT_EQ(strip.armature_arrow->movement(), "shangshou-xunhuan");

    l_framework->emit(g_signale_HIDE_HOME_BOTTOM);
    l_framework->emit(g_signal_HIDDEN_QUEUE_LIST);
    wait(0.5);
    EXPECT_THAT(rows(), ElementsAre("2"));
    EXPECT_EQ(strip.armature_arrow->movement(), "xiala-xunhuan");
    EXPECT_EQ(strip.node().position(), (Vec2{-480, 500}));
}

// Comparing node pointers shows that the rows stay the same objects when one job changes, where
// equal text would not prove it. Of the 2990 new build jobs just id 10 finds a slot.
TEST_F(QueueList, AnUpdateRedrawsOnlyItsOwnRowAndNewIdsBeyondTheSlotsAddNone) {
    list({{.id = 1}, {.id = 2, .type = Science}, {.id = 3, .type = March}});
    tap("Image_buttonbg");
    wait(0.5);
    const Node* research = shown("listView_queue/2");
    const Node* build = shown("listView_queue/1");
    update({.id = 1, .secondsLeft = 60});
    frames();
    EXPECT_EQ(shown("listView_queue/2"), research);
    EXPECT_EQ(shown("listView_queue/1"), build);
    // A second may tick over between the update and the check, so both texts are accepted.
    EXPECT_THAT(textOf("listView_queue/1/label_time"), testing::AnyOf("01:00", "00:59"));

    // The second build slot takes the first of them.
    for (Long id = 10; id < 3'000; ++id)
        update({.id = id});
    frames();
    EXPECT_THAT(rows(), ElementsAre("1", "10", "2", "3"));
}

// The local countdown may reach zero before the server reports the end. The row then stays at
// 00:00 and goes away with the finished update.
TEST_F(QueueList, ARowThatRunsOutIsRebuiltAndWaitsForTheServer) {
    list({{.secondsLeft = 2, .secondsGone = 8}});
    wait(4);
    EXPECT_EQ(textOf("label_time"), "00:00");
    update({.finished = true});
    EXPECT_FALSE(shown("Queue"));
}

TEST_F(QueueList, ARowAsksForHelpOnceInTenSecondsAndNeverOffersPlatformsFree) {
    joinAlliance();
    list({{}});
    // The taps fall at 0, 9 and 11 seconds. The second lies inside the ten seconds after the first
    // request and is dropped, so two requests go out.
    for (const double pause : {0, 9, 2}) {
        wait(pause);
        tap("button_Info");
    }
    EXPECT_EQ(server.sent(CG_REQUEST_HELP_QUEUE).size(), 2U);

    list({{.type = Defense_platform, .secondsLeft = grantVip()}});
    wait(10);
    tap("button_Info");
    EXPECT_TRUE(l_command->getModuleByName(modules::Accelerate));
}

TEST_F(QueueList, AStationedFleetIsRecalledAndOneFlyingHomeHasNoButton) {
    list({{.id = 4, .type = March, .more = R"(,"armyStatus":"REINFORCE")"}});
    tap("button_Info");
    EXPECT_THAT(server.sent(CG_CANCEL_QUEUE), ElementsAre(FieldsAre(4, 1, "{}")));
    list({{.type = Recall}});
    EXPECT_FALSE(shown("button_Info"));
}

// At 601 seconds gone the offer has lapsed; at 360 it is made. A change to another job arrives
// before the tap, and the confirmation must still name march 4. The march is well within its time
// afterwards, yet no second prompt may follow.
TEST_F(QueueList, TheShortcutIsOfferedOnceAndItsAnswerOutlivesTheRow) {
    startMarchWithShortcut(601);
    EXPECT_FALSE(shown("AlertPanel"));

    startMarchWithShortcut(360);
    update({.id = 9, .finished = true});
    tap("button_confirm");
    server.push(GC_COMMON_RESULT_MSG, {CG_GALAXYOVERGO.id, "1"});
    EXPECT_TRUE(sees("jumped ahead"));
    wait(3);
    EXPECT_THAT(server.sent(CG_GALAXYOVERGO), ElementsAre(FieldsAre(4)));
    EXPECT_FALSE(shown("AlertPanel"));
}

// The prompt is there at 597 seconds and gone by 603. The second half puts a different message
// into the same AlertPanel module, so closing by module name alone would take away the wrong
// dialog.
TEST_F(QueueList, AnExpiredShortcutClosesItsOwnPromptAndNoOtherDialog) {
    startMarchWithShortcut(595);
    ASSERT_TRUE(shown("AlertPanel"));
    wait(6);
    EXPECT_FALSE(shown("AlertPanel"));

    startMarchWithShortcut(595);
    l_command->createModule(modules::AlertPanel, {.msg = "Something else"});
    wait(6);
    EXPECT_TRUE(sees("Something else"));
    EXPECT_THAT(server.sent(CG_GALAXYOVERGO), IsEmpty());
}

TEST_F(QueueList, DuringATutorialStepTheShortcutWaitsForTheStepsEnd) {
    l_guideModel->guideOpen = true;
    l_guideModel->guideId = 3;
    startMarchWithShortcut(360);
    EXPECT_FALSE(shown("AlertPanel")) << "what the step points at stays in reach";

    // Ending the step is enough to bring up the prompt, so the offer is held back and not lost.
    l_guideModel->guideId = 0;
    wait(2);
    EXPECT_TRUE(shown("AlertPanel"));
}

using HelpList = test::JobTest;

// A total of 0 must give an empty bar and not a division by zero, and an image name that looks
// like a path falls back to the default picture. Help all still sends request 1, though its row is
// already gone.
TEST_F(HelpList, SurvivesOddRequestsAndHelpsAllThatWereDrawn) {
    const auto request = [](Long id, std::string img, int total) {
        return WireHelpQueue{
            .id = id,
            .roleImg = std::move(img),
            .queueType = toInt(Build),
            .param = fmt::format(R"({{"isFinished":0,"helpcount":3,"helptotal":{}}})", total)};
    };
    // A building job that names no building.
    allowMissing(R"(text field {1}, given empty, in "Help me upgrade my level {0} {1}")");
    l_command->createModule(modules::Queue_help);
    server.push(GC_RE_HELP_QUEUE_LIST, {{request(1, "1", 10), request(2, "../../logo", 0)}});
    settle();
    EXPECT_DOUBLE_EQ(dynamic_cast<LoadingBar&>(*shown("1/loadingBar_count")).percent(), 30);
    EXPECT_EQ(dynamic_cast<LoadingBar&>(*shown("2/loadingBar_count")).percent(), 0);
    EXPECT_EQ(dynamic_cast<Image&>(*shown("2/image_icon")).image(), "image/ui/icon/person.png");

    server.push(GC_COMMON_RESULT_MSG, {CG_HELP_QUEUE.id, "1"});
    // This result belongs to another command, so row 2 has to stay although the id matches.
    server.push(GC_COMMON_RESULT_MSG, {CG_FINISH_QUEUE.id, "2"});
    EXPECT_FALSE(shown("1/Queue_helpItem"));
    EXPECT_TRUE(shown("2/Queue_helpItem"));
    tap("button_helpAll");
    EXPECT_THAT(server.sent(CG_HELP_QUEUE), ElementsAre(FieldsAre(1), FieldsAre(2)));

    // With nobody left, help all is dimmed beside the hint.
    const auto& helpAll = dynamic_cast<const Button&>(*shown("button_helpAll"));
    EXPECT_TRUE(helpAll.enabled());
    server.push(GC_COMMON_RESULT_MSG, {CG_HELP_QUEUE.id, "2"});
    EXPECT_TRUE(shown("label_empty"));
    EXPECT_FALSE(helpAll.enabled());
}

}  // namespace
}  // namespace qf
