#include "script/quillfen/target/logic/TargetRows.h"

#include "script/base/util/Number.h"
#include "script/mvc/instance/command/Views.h"
#include "script/quillfen/target/logic/TargetTitle_ItemLogic.h"
#include "script/quillfen/target/logic/Target_ItemLogic.h"
#include "script/quillfen/target/logic/Target_TaskLogic.h"
#include "script/quillfen/target/logic/Target_TitleLogic.h"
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

int buildStageMarkers(Node& frame, Node& marker, TextHolder& label, const std::vector<int>& goalIds) {
    while (Node* old = frame.childByName(kMarkerName))
        old->remove();
    const int top = topOf(goalIds);
    marker.setVisible(true);
    for (const int id : goalIds) {
        const int threshold = thresholdOf(id);
        label.setText(std::to_string(threshold));
        auto copy = marker.clone();
        copy->setName(std::string{kMarkerName});
        copy->setVisible(true);
        copy->setPosition({divideOrZero(threshold, top) * frame.size().width, marker.position().y});
        frame.addChild(std::move(copy));
    }
    marker.setVisible(false);
    return top;
}

}  // namespace qf
