/*
 * Draws one stage on the chapter map and opens its panel on a tap. setView builds the locked look,
 * with three dark stars and a state glyph; the first updateView stores the record, which is what
 * makes the stage open, and lights a star for each difficulty passed. A tap on an open stage first
 * sends the shared marker here, if one was given through keepMarker, and then opens the panel with
 * the stored record.
 */
#include "script/quillfen/pveBattle/logic/Pve_LevelItemLogic.h"

#include "platform/armature/Armature.h"
#include "platform/scene/Action.h"
#include "script/base/language/Lang.h"
#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"

namespace qf {

namespace {

constexpr std::string_view kNodeEffect = "guankajiesuo-texiao";
constexpr std::string_view kLocked = "weijiesuo";
constexpr std::string_view kOpen = "jiesuo";
constexpr std::string_view kDarkStar = "xing-an";
constexpr std::string_view kLitStar = "xing-shan";
/// Left, top and right of the node's centre, for difficulties 1 to 3.
constexpr std::array<Vec2, 3> kStarPlaces{{{-81, 80}, {0, 110}, {81, 80}}};
constexpr double kMarkerSeconds = 0.2;
// Longer than kMarkerSeconds, so the marker has arrived before the panel opens.
constexpr double kOpenDelay = 0.25;
constexpr double kBurstDelay = 1;

}  // namespace

void Pve_LevelItemLogic::setView() {
    const Vec2 centre{node().size().width / 2, node().size().height / 2};
    const double scale = node().scale().x;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        auto& star = node().add<Armature>(effectStem(kNodeEffect));
        // The offsets start at the node's centre: in a node of 100 by 100 the first star lands at
        // (-31, 130).
        star.setPosition(centre + kStarPlaces[i]);
        // Undoes the node's own scale, so that stars look equally large on every stage: a node at
        // 0.5 gives its stars 2. A scale of 0 is skipped, as it cannot be divided by.
        if (scale > 0) star.setScale(1 / scale);
        star.play(kDarkStar);
        stars_[i] = &star;
        starMovements_[i] = kDarkStar;
    }
    state_ = &node().add<Armature>(effectStem(kNodeEffect));
    state_->setPosition(centre);
    state_->play(kLocked);
}

void Pve_LevelItemLogic::updateView(const StageArgument& stage) {
    // From here on open() is true and a tap no longer shows the locked toast.
    record_ = stage;
    const int pointId = stage.point.pointId;
    view->Icon_suo->setVisible(false);
    view->Icon_1->setImage(
        picturePath("image/panel/", l_cfg2profile->stage_stage_detail.getLevelImage(pointId)));
    state_->play(kOpen);
    if (showKaiSuo) {
        // Cleared at once, so that later updates do not play the burst again.
        showKaiSuo = false;
        auto& burst = node().add<Armature>(effectStem("guanka-jiesuo"));
        burst.setPosition(state_->position());
        // Held weakly, because the burst may be gone by the time the delay runs out.
        Weak<Armature> later{&burst};
        after(kBurstDelay, [later] {
            if (later) later->play("kaisuo");
        });
    }
    const auto flags = StringUtil::split(stage.point.pointStatus, '|');
    const auto opponents = StringUtil::split(l_cfg2profile->stage_stage_detail.getStageMonster(pointId), '|');
    // Stops at the shorter of the two; a star without a flag keeps the movement it had.
    for (std::size_t i = 0; i < stars_.size() && i < flags.size(); ++i) {
        const bool passed = holds(flags[i], StageFlag::Passed);
        starMovements_[i] = passed ? kLitStar : kDarkStar;
        stars_[i]->play(starMovements_[i]);
        if (passed) {
            // Runs on each update for a passed difficulty, not only when it is first won. The
            // guide gets the stage's monster entry for that difficulty, or an empty string when
            // the sheet has none.
            l_guideModel->trigger(GuideCondition::POINT_PASS,
                                  i < opponents.size() ? opponents[i] : std::string{});
        }
    }
}

void Pve_LevelItemLogic::onIcon_1Click() {
    if (!record_) {
        l_QvTipsLabel->alert(l_lang->getClientText("Pve_LevelItemLogic_LOCK"), SHOWTYPE::DOWN);
        return;
    }
    // Without a marker there is nothing to wait for, so the panel opens straight away.
    if (!marker_) return openPanel();
    // Ends a move still under way from an earlier tap, which would otherwise pull the marker
    // elsewhere.
    marker_->stopAllActions();
    // The marker may hang under another parent, so this node's anchor point goes through scene
    // coordinates into that parent's space.
    const Vec2 place = marker_->parent()->pointFromScene(node().pointToScene(
        {node().size().width * node().anchor().x, node().size().height * node().anchor().y}));
    marker_->run(
        act::parallel(act::moveTo(kMarkerSeconds, place), act::scaleTo(kMarkerSeconds, node().scale())));
    after(kOpenDelay, [this] { openPanel(); });
}

void Pve_LevelItemLogic::openPanel() {
    if (record_) openChild(modules::Pve_LevelInfo, *record_);
}

}  // namespace qf
