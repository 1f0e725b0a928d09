/*
 * Shows one tutorial step at a time: the mask's hole over the target, a pointer beside it and the
 * dialogue. showStep() looks for the target, again and again on a timer while it is missing, then
 * opens the hole and adds the pointer. clearAway() plays the vanishing movement of one effect, and
 * onCleared_ is called once that has ended, so that the owner can ask again. The weak handles tell
 * which parts are still on the screen. What runs later reads step_, so a new step must wait until
 * the last one is cleared.
 */
#include "script/quillfen/guide/logic/GuideDisplay.h"

#include <array>
#include <cmath>

#include "platform/scene/Director.h"
#include "script/component/Movements.h"
#include "script/quillfen/guide/logic/GuideTarget.h"

namespace qf {
namespace {

using movement::kAppear;
using movement::kLoop;
using movement::kVanish;

// How long to wait before looking again for a target that was not found.
constexpr double kPollSeconds = 1;
constexpr double kScrollSettleSeconds = 1.0 / 30;
constexpr double kPauseAfterPointer = 0.2;
constexpr double kPauseAfterDialogue = 1.0 / 30;

/// The queue rows' button, whose list is only as high as its rows.
constexpr std::string_view kNeverScrolledPath = "button_Info";

// How one kind of pointer is drawn: its effect, its turn in degrees and its place from the centre
// of a small hole.
struct PointerLook {
    std::string_view effect;
    double rotation;
    Vec2 offset;
};

/// By a step's `ringarrow`, from 1. The last serves all higher numbers.
constexpr std::array kPointers{
    PointerLook{"jiantou-texiao", 180, {0, -50}}, PointerLook{"jiantou-texiao", 0, {0, 50}},
    PointerLook{"jiantou-texiao", 90, {50, 0}},   PointerLook{"jiantou-texiao", -90, {-50, 0}},
    PointerLook{"zhunxing-texiao", 0, {}},
};

constexpr double kFontSize = 28;
constexpr double kLettersPerSecond = 10;
constexpr Size kTextArea{560, 330};
/// The top left corner of the text area, from the box's centre.
constexpr Vec2 kTextCorner{-283, 153};
/// How much of a portrait's width takes no room from the text.
constexpr double kPortraitOverlap = 20;
constexpr Vec2 kPortraitNudge{-10, 15};

}  // namespace

/// An arrow points at the hole from outside it, where it hides nothing of the target: from its usual
/// distance, or from just past the edge of a larger hole.
Vec2 pointerOffset(Vec2 usual, Size hole) {
    constexpr double kGap = 4;
    const auto reach = [](double offset, double extent) {
        // With a usual offset of -50 and a hole 200 high, the reach is 100 + 4, so the pointer
        // goes to -104. A hole 60 high needs 34, and -50 stays. A zero offset must stay zero, or
        // the pointer would leave the middle of that axis.
        return offset == 0 ? 0 : std::copysign(std::max(std::abs(offset), extent / 2 + kGap), offset);
    };
    return {reach(usual.x, hole.width), reach(usual.y, hole.height)};
}

namespace {

const PointerLook& pointerLook(int ringarrow) {
    // Number 1 gives the first entry, and 7 is cut to 5 and gives the last. The number must not be
    // 0, which would wrap around and make at() throw; markTarget() checks this before it adds a
    // pointer.
    return kPointers.at(std::min<std::size_t>(ringarrow, kPointers.size()) - 1);
}

bool isPlaying(const Weak<Armature>& effect, std::string_view movement) {
    return effect && effect->movement() == movement;
}

}  // namespace

GuideDisplay::GuideDisplay(Node& uiLayer, Callback<void()> onCleared)
    : mask_(add<GuideMask>(l_director->screenSize())), uiLayer_(uiLayer), onCleared_(std::move(onCleared)) {}

void GuideDisplay::showStep(const GuideStep& step) {
    step_ = step;
    // A search still waiting from the step before would otherwise run beside the one for this
    // step.
    lookup_.cancel();
    if (step.path.empty()) {
        closeMask();
    } else {
        lookForTarget();
    }
    // The words do not wait for the target, so they can be read while it is still being looked
    // for.
    if (!step.words.empty()) openDialogue();
}

void GuideDisplay::showNothing() {
    lookup_.cancel();
    // Without this, a later followTarget() would pull the opened mask back onto the old target.
    marked_ = nullptr;
    mask_.open();
}

bool GuideDisplay::interruptSpeech() {
    // There is no text to cut short yet, so the request is just refused. Once the text types, the
    // first request completes it and is refused too, and the next one gets through.
    if (isPlaying(dialogueArmatrue_, kAppear)) return true;
    if (!dialogue_ || !dialogue_->isRunningAmim()) return false;
    dialogue_->playEnded();
    return true;
}

bool GuideDisplay::clearAway() {
    // The pointer goes first. A step with both parts takes two rounds: the pointer vanishes and
    // onCleared_ is called, then the next call has the box vanish, and the one after that returns
    // false.
    const Weak<Armature> effect = ringarrow_ ? ringarrow_ : dialogueArmatrue_;
    if (!effect) return false;
    if (isPlaying(effect, kVanish)) return true;

    // The text is a child of the UI layer and not of the box, so it would stay behind when the box
    // removes itself.
    if (!ringarrow_ && dialogue_) dialogue_->remove();
    effect->play(kVanish, Repeat::Once);
    closeMask();
    return true;
}

void GuideDisplay::followScreen() {
    mask_.fitScreen(l_director->screenSize());
    // Several changes of shape within one frame leave a single follow-up.
    following_.cancel();
    following_ = after(0, [this] { followTarget(); });
}

void GuideDisplay::followTarget() {
    if (!marked_) return;
    // A list that took its new height places its rows when it is next laid out.
    l_director->layOutNow();
    mask_.follow(marked_->sceneBoundsWithChildren());
    if (ringarrow_ && !isPlaying(ringarrow_, kVanish)) {
        ringarrow_->setPosition(pointerOffset(pointerLook(step_.ringarrow).offset, mask_.hole().size()));
    }
}

void GuideDisplay::closeMask() {
    lookup_.cancel();
    marked_ = nullptr;
    mask_.close(step_.framed);
}

void GuideDisplay::lookForTarget() {
    const Weak<Node> target = findGuideTarget(step_);
    if (target && step_.path != kNeverScrolledPath && bringIntoView(*target)) {
        // The wait lets the scrolled content settle before it is measured. The target may be
        // destroyed meanwhile; the weak handle is then null and markTarget() starts a new search.
        lookup_ = after(kScrollSettleSeconds, [this, target] { markTarget(target); });
    } else {
        markTarget(target);
    }
}

void GuideDisplay::markTarget(const Weak<Node>& target) {
    if (!target) {
        // This cancels lookup_, so the timer for the next search has to be set after it.
        closeMask();
        lookup_ = after(kPollSeconds, [this] { lookForTarget(); });
        return;
    }
    marked_ = target;
    mask_.showMark(target->sceneBoundsWithChildren(), step_.framed);
    if (step_.ringarrow > 0) addPointer();
}

void GuideDisplay::addPointer() {
    const PointerLook& look = pointerLook(step_.ringarrow);
    // As a child of the mask's point view, the pointer goes along with the centre of the hole and
    // its offset counts from there.
    Armature& pointer = addEffect(mask_.pointView(), look.effect, {}, kPauseAfterPointer);
    pointer.setName("ringarrow");
    pointer.setRotation(look.rotation);
    pointer.setPosition(pointerOffset(look.offset, mask_.hole().size()));
    ringarrow_ = &pointer;
}

void GuideDisplay::openDialogue() {
    // The box has speak() run when its appearing movement ends, so that the text does not show
    // before the box is there.
    Armature& box =
        addEffect(uiLayer_, "duihuakuang-texiao", {this, &GuideDisplay::speak}, kPauseAfterDialogue);
    box.setPosition(l_director->screenSize().center());
    box.setPositionGrowth({0.5, 0.5});
    dialogueArmatrue_ = &box;
}

void GuideDisplay::speak() {
    auto portrait = step_.portrait.empty()
                        ? nullptr
                        : std::make_unique<Image>("image/guide/" + std::string{step_.portrait});
    // A portrait 120 wide takes 100 from the text, which is then 460 wide and starts 100 further
    // right.
    const double allowance = portrait ? portrait->size().width - kPortraitOverlap : 0;

    auto& label = uiLayer_.add<RichLabel>(
        RichLabel::Params{.fontSize = kFontSize,
                          .dimensions = {kTextArea.width - allowance, kTextArea.height},
                          .text = std::string{step_.words}});
    label.setName("dialogue");
    label.setPosition(dialogueArmatrue_->position() + kTextCorner + Vec2{allowance, 0});
    label.setPositionGrowth({0.5, 0.5});
    if (portrait) {
        // Places the portrait in the strip that the text left free, to the left of the label's
        // corner: with an allowance of 100, x is -10 - 50 = -60.
        portrait->setPosition(kPortraitNudge - Size{allowance, portrait->size().height}.center());
        // The label owns the portrait from here on, so clearAway() removes both by removing the
        // label.
        label.addChild(std::move(portrait));
    }
    label.playFadeInAnim(kLettersPerSecond);
    dialogue_ = &label;
}

/// An effect that appears, loops until it is told to vanish, and then removes itself.
Armature& GuideDisplay::addEffect(Node& parent, std::string_view name, const Callback<void()>& onAppeared,
                                  double clearDelay) {
    auto& effect = parent.add<Armature>(effectStem(name));
    // The movements run from appearing through the loop to vanishing, which clearAway() starts.
    // The delay is timed by the display and not by the effect, which is gone by then.
    effect.onCompleted({this, [this, &effect, onAppeared, clearDelay](std::string_view movement) {
                            if (movement == kAppear) {
                                effect.play(kLoop, Repeat::Forever);
                                onAppeared();
                            } else if (movement == kVanish) {
                                effect.remove();
                                after(clearDelay, [this] { onCleared_(); });
                            }
                        }});
    effect.play(kAppear, Repeat::Once);
    return effect;
}

}  // namespace qf
