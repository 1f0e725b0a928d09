#pragma once

#include <string_view>

#include "script/stores/GuideModel.h"

// The rows of the tutorial's sheets. A missing row reads as zeros and empty texts.
namespace qf {

/// As a step's successor, or as a change: the running group ends.
inline constexpr int kNoGuideStep = 0;

/// Something that a step or a group waits for.
struct GuideCue {
    GuideCondition condition{};
    std::string_view param;

    [[nodiscard]] bool matches(const GuideReport& report) const;
};

/// Whether a reported parameter fits a sheet's, by the rule of that condition.
[[nodiscard]] bool checkCondition(GuideCondition condition, const GuideReport::Param& reported,
                                  std::string_view wanted);

struct GuideGroup {
    int id = 0;
    GuideCue start;
    /// Ends the group at whatever step it is.
    GuideCue end;
    int priority = 0;
    int startStepId = 0;
    /// Leaving this step records the group as finished, even if more of its steps follow.
    int lastStepId = 0;
    /// Any other group starts only while one is running, or from the stack.
    bool startsWhenIdle = false;
    bool closesPanels = false;

    /// A group that repeats is never recorded, and does not keep the tutorial on.
    [[nodiscard]] bool repeats() const;
};

struct GuideStep {
    int id = 0;
    int groupId = 0;
    GuideCue done;
    int nextId = 0;
    /// The screen of the target, and the names that lead to it, joined by ">". No path, no target.
    std::string_view moduleName;
    std::string_view path;
    int ringarrow = 0;
    bool framed = false;
    /// Rich text; empty for no dialogue.
    std::string_view words;
    /// A file of image/guide/, or empty.
    std::string_view portrait;
};

[[nodiscard]] GuideGroup guideGroupOf(int groupId);
[[nodiscard]] GuideStep guideStepOf(int stepId);
[[nodiscard]] GuideGroup groupOfStep(int stepId);

}  // namespace qf
