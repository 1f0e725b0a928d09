/*
 * Sets up a chapter's map: it names the stages, lays those names on a layer of their own and
 * shares one marker among them. updateView creates the marker, puts it on the first stage and
 * hands it to each stage through keepMarker, so that a tap there can move it too. moveMarker
 * places it on a stage, either at once or over a given time.
 */
#include "script/quillfen/pveBattle/logic/Pve_Level_1001Logic.h"

#include "platform/armature/Armature.h"
#include "platform/scene/Action.h"
#include "platform/widget/Text.h"
#include "script/quillfen/pveBattle/logic/Pve_LevelItemLogic.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {

namespace {

constexpr int kMarkerOrder = 100;
// Above kMarkerOrder, so the marker passes beneath the names.
constexpr int kNamesOrder = 110;

}  // namespace

Pve_LevelItemLogic& Pve_Level_1001Logic::item(std::size_t number) const {
    // Stages count from 1, and the index is not checked here: callers keep number within 1 to
    // kNodes.
    return *view->all_Node()[number - 1]->logic;
}

void Pve_Level_1001Logic::updateView(const ChapterArgument& chapter) {
    auto& marker = node().add<Armature>(effectStem("guankajiesuo-texiao"));
    marker.play("dangqianzhuangtai");
    marker.setZOrder(kMarkerOrder);
    marker_ = &marker;
    moveMarker(1, 0);
    // The names lie above every node, so that the map's pictures and its glyphs each come in one run.
    auto& names = node().add<Node>();
    names.setZOrder(kNamesOrder);
    for (std::size_t number = 1; number <= kNodes; ++number) {
        Pve_LevelItemLogic& stage = item(number);
        // Stage 3 of chapter 1001 has the id 100103.
        const int pointId = chapter.chapterId * 100 + static_cast<int>(number);
        Text& name = *stage.view->Pve_Name;
        name.setText(std::string(l_cfg2profile->stage_stage_detail.getLevelName(pointId)));
        // Worked out while the name still has its old parent, whose space its position is given
        // in; after detach() the place on screen could not be recovered.
        const Vec2 place = names.pointFromScene(name.parent()->pointToScene(name.position()));
        names.addChild(name.detach()).setPosition(place);
        stage.keepMarker(marker);
    }
}

void Pve_Level_1001Logic::moveMarker(std::size_t number, double seconds) {
    // A number outside the map, or a marker that is gone, leaves everything as it is.
    if (!marker_ || number < 1 || number > kNodes) return;
    const Node& stage = item(number).node();
    const Vec2 place = stage.position();
    // Also needed before the direct placement, or a running move would carry the marker off again.
    marker_->stopAllActions();
    if (seconds <= 0) {
        marker_->setPosition(place);
        marker_->setScale(stage.scale());
        return;
    }
    marker_->run(act::parallel(act::moveTo(seconds, place), act::scaleTo(seconds, stage.scale())));
}

}  // namespace qf
