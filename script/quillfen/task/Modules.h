#pragma once

#include <optional>

#include "platform/core/Shared.h"
#include "script/base/enum/Enum_Task.h"
#include "script/framework/Module.h"

namespace qf {

struct MissionRecord;

}  // namespace qf

namespace qf::modules {

/// The missions: main, daily and timed.
/// Opens on the missions of that kind, or else on the main ones.
inline constexpr Module<std::optional<TaskType>> Task{"Task"};
/// One mission: its progress, its rewards, and what can be done about it. It blocks the touches behind it
/// and stays off the panel stack.
/// Title: {mission}
inline constexpr Module<Shared<MissionRecord>> Task_Info{"Task_Info"};
/// A claimed mission's rewards.
/// It closes when they are dismissed.
/// Title: no title: it holds the Rewards pop-up of a claim
inline constexpr Module<Shared<MissionRecord>> Task_JianLi{"Task_JianLi"};

}  // namespace qf::modules
