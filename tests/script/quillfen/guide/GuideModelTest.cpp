/*
 * Checks how the tutorial's model turns events into reports on g_signale_Guide_Trigger and how a
 * cue is matched with a report. The first two tests publish a Framework of their own and give
 * l_bus the same object, so that what the model reports arrives at the listener connected there.
 * That listener collects the reports in order, and the comparison at the end covers both what was
 * heard and what was not.
 */
#include <gtest/gtest.h>

#include "platform/core/Published.h"
#include "script/framework/Framework.h"
#include "script/framework/ScreenSignals.h"
#include "script/game/StoreHooks.h"
#include "script/quillfen/guide/model/GuideScript.h"
#include "script/stores/GuideModel.h"
#include "script/stores/signal/Signal_Common.h"

namespace qf {
namespace {

TEST(GuideModel, ReportsOnlyWhileTheTutorialIsOn) {
    Published<Framework> bus{l_framework};
    Alias<EventBus> stores{l_bus, *bus};
    Owner listener;
    std::vector<GuideReport> heard;
    bus->addSlot2Signal(&listener, g_signale_Guide_Trigger,
                        [&](const GuideReport& report) { heard.push_back(report); });

    GuideModel guide;
    // A new model has guideOpen set, so this report passes. The one after the flag is cleared is
    // dropped, which leaves a single entry.
    guide.trigger(GuideCondition::USE_ITEM_OK, 7);
    guide.guideOpen = false;
    guide.trigger(GuideCondition::PANEL_OPEN, "Bag");

    EXPECT_EQ(heard, (std::vector<GuideReport>{{GuideCondition::USE_ITEM_OK, 7}}));
}

TEST(GuideModel, HearsTheScreensOpenShowAndCloseAndHoldsTheMapsOnlyDuringAStep) {
    Published<Framework> bus{l_framework};
    Alias<EventBus> stores{l_bus, *bus};
    Owner listener;
    std::vector<GuideReport> heard;
    bus->addSlot2Signal(&listener, g_signale_Guide_Trigger,
                        [&](const GuideReport& report) { heard.push_back(report); });
    {
        GuideModel guide;
        // Ties the bus to the model: opened, shown and closed screens become PANEL_OPEN, VIEW_SHOW
        // and PANEL_CLOSE, and mapsHeld() follows guideId, with 0 for no step and 3 for a step
        // under way.
        letGuideFollowScreens(*bus, guide);
        bus->emit(g_signal_Panel_Opened, "Bag");
        bus->emit(g_signal_View_Shown, "Bag");
        bus->emit(g_signal_Panel_Closed, "Bag");
        EXPECT_FALSE(bus->mapsHeld());
        guide.guideId = 3;
        EXPECT_TRUE(bus->mapsHeld());
    }
    // The model is gone here while the bus lives on. The hold must end with it, and the "Mail"
    // event must neither reach it nor add a fourth report.
    EXPECT_FALSE(bus->mapsHeld()) << "no tutorial, nothing held";
    bus->emit(g_signal_Panel_Opened, "Mail");

    EXPECT_EQ(heard, (std::vector<GuideReport>{{GuideCondition::PANEL_OPEN, "Bag"},
                                               {GuideCondition::VIEW_SHOW, "Bag"},
                                               {GuideCondition::PANEL_CLOSE, "Bag"}}));
}

TEST(GuideModel, AConditionThatNoStepKnowsMatchesNothing) {
    // 99 is a value without an enumerator. Such a condition does not even match itself, so equal
    // values alone are not enough for a match.
    const GuideCue unknown{GuideCondition{99}, "Bag"};
    EXPECT_FALSE(unknown.matches({GuideCondition{99}, "Bag"}));
    EXPECT_FALSE(unknown.matches({GuideCondition::PANEL_OPEN, "Bag"}));
    const GuideCue known{GuideCondition::PANEL_OPEN, "Bag"};
    EXPECT_FALSE(known.matches({GuideCondition{99}, "Bag"}));
}

}  // namespace
}  // namespace qf
