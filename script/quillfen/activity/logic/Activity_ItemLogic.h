#pragma once

#include "script/quillfen/activity/control/Activity_ItemControl.h"
#include "script/quillfen/activity/model/ActivityMenu.h"

namespace qf {

/// An entry of the event menu: it opens its event unless the server has switched that off at the moment of
/// the tap.
class Activity_ItemLogic final : public PartLogic<Activity_ItemControl, ActivityType> {
public:
    void updateView(const ActivityType& type) override;

    void onButton_17Click();

private:
    [[nodiscard]] bool switchedOn() const;

    ActivityType type_ = ActivityType::Type5;
};

}  // namespace qf
