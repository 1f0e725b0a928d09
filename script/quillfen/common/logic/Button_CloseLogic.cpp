/*
 * Plays a glow over the button that this part sits on. A press starts a short movement, its
 * completion starts the hold movement, and the end of the touch calls rest(). The special flag
 * picks the set of movements and may be set before the effect exists, since updateView() ends in
 * rest(), which applies it.
 */
#include "script/quillfen/common/logic/Button_CloseLogic.h"

#include "platform/armature/Armature.h"
#include "platform/widget/Button.h"

namespace qf {
namespace {

constexpr std::string_view kPress = "anxia-tongyong";
constexpr std::string_view kHold = "xunhuan-tongyong";
constexpr std::string_view kSpecialPress = "anxia-teshu";
constexpr std::string_view kSpecialHold = "xunhuan-teshu";
constexpr std::string_view kSpecialRest = "daiji-teshu";

}  // namespace

void Button_CloseLogic::addCallBack() {
    // The button underneath needs the same touches, so this panel must not keep them.
    view->Panel_Button->setSwallowsTouches(false);
    view->Panel_Button->setTouchListener({this, &Button_CloseLogic::onTouch});
}

void Button_CloseLogic::updateView() {
    const Size area = node().size();
    view->Panel_Button->setAnchor(anchors::kBottomLeft);
    view->Panel_Button->setPosition({});
    view->Panel_Button->setSize(area);

    armature_ = &view->Panel_Button->add<Armature>(effectStem("anniu-texiao"));
    armature_->setPosition(area.center());
    // Stretches the effect over the whole area: 100 by 40 on a button of 200 by 80 gives a scale
    // of 2 both ways. An effect without a size would mean dividing by zero.
    if (const Size drawn = armature_->size(); drawn.width > 0 && drawn.height > 0) {
        armature_->setScale({area.width / drawn.width, area.height / drawn.height});
    }
    armature_->onCompleted({this, &Button_CloseLogic::onMovementCompleted});
    rest();
}

void Button_CloseLogic::setEffectByType(bool special) {
    // Restarts the resting state only on a real change, so repeating the same value does not
    // interrupt a movement.
    if (std::exchange(special_, special) != special && armature_) rest();
}

void Button_CloseLogic::onTouch(const Touch& touch) {
    if (!armature_) return;
    // Also when the press itself has disabled the button, which would otherwise glow for good.
    if (touch.finished()) return rest();

    const auto* button = dynamic_cast<const Button*>(node().parent());
    // A parent that is no Button has no bright state to ask, and glows on any press.
    if (touch.phase != TouchPhase::Began || (button && !button->bright())) return;
    armature_->setVisible(true);
    armature_->play(special_ ? kSpecialPress : kPress, Repeat::Once);
}

void Button_CloseLogic::onMovementCompleted(std::string_view movement) {
    if (movement == kPress) armature_->play(kHold);
    if (movement == kSpecialPress) armature_->play(kSpecialHold);
}

void Button_CloseLogic::rest() {
    armature_->setVisible(special_);
    if (special_) {
        armature_->play(kSpecialRest);
    } else {
        armature_->stop();
    }
}

}  // namespace qf
