/*
 * Covers the time and progress helpers and the single-job widget that picks one job by type and
 * slot. The widget is placed first or after the jobs, then follows updates; its button image tells
 * which action it offers.
 */
#include "script/base/util/StringUtil.h"
#include "script/network/server2client/Ship.h"
#include "script/quillfen/queue/logic/BuildQueue_ItemLogic.h"
#include "script/quillfen/queue/model/JobText.h"
#include "tests/support/JobTest.h"

namespace qf {
namespace {

using enum QueueType;
using testing::HasSubstr;

TEST(JobText, TimeAndProgress) {
    EXPECT_EQ(StringUtil::formatShortDuration(3903.7), "01:05:03");
    EXPECT_EQ(StringUtil::formatShortDuration(59.9), "00:59");
    EXPECT_EQ(StringUtil::formatShortDuration(-4), "00:00");
    EXPECT_EQ(StringUtil::formatShortDuration(360'000), "100:00:00");
    // 30 of 120 seconds are left, so 90 are done: 75 percent. A total of zero or less gives 0.
    EXPECT_DOUBLE_EQ(progressPercent(30, 120), 75);
    EXPECT_EQ(progressPercent(30, 0), 0);
    EXPECT_EQ(progressPercent(30, -5), 0);
}

struct QueueWidget : test::JobTest {
    std::string button() const {
        // A dynamic_cast of a null pointer yields null, so a missing button also ends up as
        // "none".
        const auto* shownButton = dynamic_cast<Button*>(shown("Button_1"));
        return shownButton ? shownButton->image() : "none";
    }
};

// Each step changes one condition. Without an alliance there is speed-up, with one there is help,
// and once help is used speed-up returns. Time left within the free limit beats both.
TEST_F(QueueWidget, PrefersFreeFinishToHelpAndHelpToSpeedUp) {
    place<BuildQueue_ItemControl>({.type = Build});
    EXPECT_TRUE(shown("Node_2"));
    update({});
    EXPECT_THAT(button(), HasSubstr("jiasu"));

    joinAlliance();
    update({});
    tap("Button_1");
    EXPECT_EQ(server.sent(CG_REQUEST_HELP_QUEUE).size(), 1U);
    update({.more = R"(,"usehelp":1)"});
    EXPECT_THAT(button(), HasSubstr("jiasu"));

    update({.secondsLeft = grantVip()});
    tap("Button_1");
    EXPECT_EQ(server.sent(CG_FINISH_QUEUE).size(), 1U);
    update({.secondsLeft = grantVip(-1)});
    EXPECT_THAT(button(), HasSubstr("bangzhu"));
}

// An update by itself leaves speed-up in place; the free finish appears a second later, with the
// countdown. Repeating the same job does not bring it back.
TEST_F(QueueWidget, OnlyTheCountdownOffersPlatformsFreeAndOnlyOnce) {
    const Job platforms{.type = Defense_platform, .secondsLeft = grantVip()};
    auto& widget = place<BuildQueue_ItemControl>({.type = Defense_platform});
    update(platforms);
    EXPECT_THAT(button(), HasSubstr("jiasu"));
    wait(1);
    EXPECT_THAT(button(), HasSubstr("wancheng"));
    update(platforms);
    wait(1);
    EXPECT_THAT(button(), HasSubstr("jiasu"));

    update({.type = Investigation});
    widget.logic->updateView({.type = Investigation});
    EXPECT_TRUE(shown("Node_1"));
    EXPECT_EQ(button(), "none");
}

// Job 2 has buildingId 7 as a decoy: slot 7 must match indexId and so find job 3, passing over
// finished job 1. Its end is reported once by the countdown, with no message from the server.
TEST_F(QueueWidget, FindsTheRunningJobOfItsSlotAndReportsItsEndOnce) {
    list({{.id = 1, .more = R"(,"indexId":7)", .finished = true},
          {.id = 2, .secondsLeft = 900, .more = R"(,"indexId":9,"buildingId":7)"},
          {.id = 3, .secondsLeft = 3, .more = R"(,"indexId":7,"buildingId":2)"}});
    int ends = 0;
    auto& widget = place<BuildQueue_ItemControl>({.type = Build});
    EXPECT_EQ(textOf("text_time"), "15:00");
    widget.logic->updateView({.type = Build, .indexId = 7, .callback = {this, [&] { ++ends; }}});
    update({.id = 2, .finished = true});
    EXPECT_EQ(textOf("text_time"), "00:03");

    wait(5);
    EXPECT_TRUE(shown("Node_2"));
    EXPECT_EQ(ends, 1);
}

TEST_F(QueueWidget, NamesAShipJobAfterItsDesign) {
    server.push(GC_RE_TEMPLATE_LIST, {{{.id = 0x1f, .templateName = "Kestrel", .shipType = 1}}});
    // The template id is sent as hexadecimal text, so "1F" has to find design 0x1f, which is 31.
    update({.type = Light_Ship, .more = R"(,"num":12,"shipType":1,"soldierTemplateId":"1F")"});
    place<BuildQueue_ItemControl>({.type = Light_Ship});
    EXPECT_EQ(textOf("text_info"), "Producing 12 Kestrel");
}

}  // namespace
}  // namespace qf
