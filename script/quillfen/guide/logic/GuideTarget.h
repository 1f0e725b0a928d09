#pragma once

#include "platform/scene/Node.h"
#include "script/quillfen/guide/model/GuideScript.h"

namespace qf {

/// The node that the step points at, or null while its screen is closed or lacks it.
[[nodiscard]] Node* findGuideTarget(const GuideStep& step);

/// Scrolls the nearest list or map around the target so that it shows. True when the target may have moved,
/// and should be measured a moment later.
bool bringIntoView(const Node& target);

}  // namespace qf
