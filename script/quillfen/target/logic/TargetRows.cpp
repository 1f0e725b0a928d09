/*
 * Fills the target screens' lists and stage bar from goal ids, with thresholds read through
 * TargetGoals and each row's look left to its own logic class. The list functions only append, so
 * a caller clears its list first and calls them in display order. buildStageMarkers instead
 * removes the markers of its earlier run, so it can be repeated on the same frame.
 */
#include "script/quillfen/target/logic/TargetRows.h"

#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/target/logic/TargetTitle_ItemLogic.h"
#include "script/quillfen/target/logic/Target_ItemLogic.h"
#include "script/quillfen/target/logic/Target_TaskLogic.h"
#include "script/quillfen/target/logic/Target_TitleLogic.h"
#include "script/quillfen/target/model/MarkerLabel.h"
#include "script/quillfen/target/model/TargetGoals.h"

namespace qf {
namespace {

constexpr std::string_view kMarkerName = "stageMarker";

}  // namespace

void addTargetTitle(ListView& list, std::string text) {
    addView<Target_TitleControl>(list, std::move(text));
}

void addRewardTable(ListView& list, std::string heading, const std::vector<int>& goalIds,
                    const std::function<bool(int threshold)>& reached) {
    addTargetTitle(list, std::move(heading));
    addView<TargetTitle_ItemControl>(list);
    for (const int id : goalIds) {
        addView<Target_ItemControl>(list, {.goalId = id, .reached = reached(thresholdOf(id))});
    }
}

void addTargetMissions(ListView& list, std::string_view missionIds, bool world) {
    for (auto& mission : targetMissions(missionIds, world))
        addView<Target_TaskControl>(list, std::move(mission));
}

int buildStageMarkers(Node& frame, Node& marker, Text& label, const std::vector<int>& goalIds) {
    while (Node* old = frame.childByName(kMarkerName))
        old->remove();
    const int top = topOf(goalIds);
    const double labelX = label.position().x;
    marker.setVisible(true);
    for (const int id : goalIds) {
        const int threshold = thresholdOf(id);
        // With thresholds 100 and 400 on a frame 600 wide, the top is 400 and the markers stand at
        // 150 and 600.
        const double at = divideOrZero(threshold, top) * frame.size().width;
        label.setText(std::to_string(threshold));
        // The end markers' figures stay over the bar rather than run past the panel's edges.
        label.setX(labelX + shiftIntoSpan(at, label.size().width, 0, frame.size().width));
        // Cloned only after the label is set, so that the copy takes the figure and its shift
        // along.
        auto copy = marker.clone();
        copy->setName(std::string{kMarkerName});
        copy->setVisible(true);
        copy->setPosition({at, marker.position().y});
        frame.addChild(std::move(copy));
    }
    // Undoes the last shift, which the next build would otherwise read as the template's own x and
    // add to.
    label.setX(labelX);
    marker.setVisible(false);
    return top;
}

}  // namespace qf
