#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"

// The rows that the target screens share: sections, reward tables and the stage bar.
namespace qf {

void addTargetTitle(ListView& list, std::string text);

/// A heading, the column header and one reward row per goal, in the order given.
void addRewardTable(ListView& list, std::string heading, const std::vector<int>& goalIds,
                    const std::function<bool(int threshold)>& reached);

/// The missions that an answer names, one row each.
void addTargetMissions(ListView& list, std::string_view missionIds, bool world);

/// One marker per goal along the bar's frame, each a copy of the template that carries its threshold, in
/// place of those of an earlier build. The template is hidden. Returns the top threshold.
int buildStageMarkers(Node& frame, Node& marker, Text& label, const std::vector<int>& goalIds);

}  // namespace qf
