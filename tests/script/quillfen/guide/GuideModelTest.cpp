#include <gtest/gtest.h>

#include "platform/core/Published.h"
#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/model/profile/GuideModel.h"
#include "script/mvc/instance/model/signal/Signal_Common.h"

namespace qf {
namespace {

TEST(GuideModel, ReportsOnlyWhileTheTutorialIsOn) {
    Published<Framework> bus{l_framework};
    Owner listener;
    std::vector<GuideReport> heard;
    bus->addSlot2Signal(&listener, g_signale_Guide_Trigger,
                        [&](const GuideReport& report) { heard.push_back(report); });

    GuideModel guide;
    guide.trigger(GuideCondition::USE_ITEM_OK, 7);
    guide.guideOpen = false;
    guide.trigger(GuideCondition::PANEL_OPEN, "Bag");

    EXPECT_EQ(heard, (std::vector<GuideReport>{{GuideCondition::USE_ITEM_OK, 7}}));
}

}  // namespace
}  // namespace qf
