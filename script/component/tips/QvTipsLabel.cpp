/*
 * Puts short-lived nodes on the UI layer, each with its own way to go: a toast leaves when its
 * timed sequence ends, a finished-job effect after its last movement, and the reward catcher on a
 * tap. The toast runs two things side by side, the sequence that fades it and a repeating call
 * that keeps it clear of titles. Without a UI layer nothing is shown and the callbacks are not
 * called.
 */
#include "script/component/tips/QvTipsLabel.h"

#include <fmt/format.h>

#include "platform/armature/Armature.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/LayoutLoader.h"
#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/tips/ToastPlace.h"
#include "script/framework/Layers.h"
#include "script/framework/control/BaseLogic.h"

namespace qf {
namespace {

constexpr double kFadeIn = 0.3;
constexpr double kStay = 1.6;
constexpr double kFadeOut = 0.4;
constexpr double kDriftDelay = 1.8;
/// Longer than the toast has left by then, so only the start of the drift is seen.
constexpr double kDrift = 2;
constexpr double kTextMargin = 24;

void applyStyle(Image& strip, SHOWTYPE showType) {
    // The plain style keeps the picture that the layout gave the strip, and does not drift.
    if (showType == SHOWTYPE::HIDEN) return;
    const bool up = showType == SHOWTYPE::UP;
    const Size screen = l_director->screenSize();
    strip.setImage(up ? "image/panel/gonggaotiao_di_lan.png" : "image/panel/gonggaotiao_di_hong.png");
    // The toast goes after 0.3 + 1.6 + 0.4 = 2.3 s, so a drift that starts at 1.8 s is seen for
    // 0.5 s of its 2 s.
    strip.run(act::sequence(act::delay(kDriftDelay),
                            act::moveTo(kDrift, {screen.width / 2, up ? screen.height : -screen.height})));
}

void keepOffTitles(Node& toast, Size screen) {
    const Rect place = toastPlace(screen, toast.size(), topPopupTitle(), toastKeepOff());
    // Relies on the top left anchor that alert() sets. On a 640 x 960 screen with nothing to
    // avoid, a 400 x 60 toast goes to x 120, y 600.
    toast.setPosition({place.x, place.top()});
}

// Chains the movements by name: "chuxian", "xunhuan", "xiaoshi". Each is played once, because only
// its completion brings on the next; the end of "xiaoshi", or of any unknown movement, removes the
// effect.
void playNextMovement(Armature& effect, std::string_view completed) {
    if (completed == "chuxian") {
        effect.play("xunhuan", Repeat::Once);
    } else if (completed == "xunhuan") {
        effect.play("xiaoshi", Repeat::Once);
    } else {
        effect.remove();
    }
}

/// An unseen sheet over everything, which takes every touch.
Image& addCatcher(Node& layer) {
    auto& catcher = layer.add<Image>("image/panel/tanchuang_wenzishuru_di2.png");
    catcher.setName("rewardCatcher");
    // Stretched to the whole screen, so that no tap can land beside it.
    catcher.setFixedSize(l_director->screenSize());
    catcher.setPosition(l_director->screenSize().center());
    catcher.setOpacity(0);
    catcher.setTouchable(true);
    return catcher;
}

}  // namespace

void QvTipsLabel::alert(std::string text, SHOWTYPE showType, Callback<void()> callback) const {
    Node* layer = uiLayer();
    if (!layer) return;
    Node& toast = layer->addChild(l_layouts->instantiate("image/tips.csb"));
    const Size screen = l_director->screenSize();
    toast.setTag(kToastTag);
    toast.setAnchor(anchors::kTopLeft);
    keepOffTitles(toast, screen);
    // The pop-up that the same tap opens may come a frame later, or pop in; the toast follows its title.
    toast.every(0, [&toast, screen] { keepOffTitles(toast, screen); });

    if (auto* label = toast.find<Text>("label_text")) {
        // The margin is kept on both sides: a toast 400 wide leaves 352 for the text.
        label->setMaxWidth(toast.size().width - 2 * kTextMargin);
        label->setText(std::move(text));
    }
    if (auto* strip = toast.find<Image>("image_bg")) applyStyle(*strip, showType);

    // Starts unseen, so that the fade-in has something to do.
    toast.setOpacity(0);
    toast.run(act::sequence(act::fadeIn(kFadeIn), act::delay(kStay), act::fadeOut(kFadeOut),
                            act::call([&toast, callback = std::move(callback)] {
                                toast.remove();
                                callback();
                            })));
}

void QvTipsLabel::alertResult(std::string_view keyPrefix, const TextArgument& code) const {
    // The code is compared as text, so only exactly "1" gives the success style.
    alert(l_lang->getResultText(keyPrefix, code), code.text() == "1" ? SHOWTYPE::UP : SHOWTYPE::DOWN);
}

void QvTipsLabel::playEffect(ActionType kind) const {
    Node* layer = uiLayer();
    if (!layer) return;
    // The kind's number picks the effect file: 3 gives "shengjijiemian3-texiao".
    auto& effect = layer->add<Armature>(effectStem(fmt::format("shengjijiemian{}-texiao", toInt(kind))));
    effect.setName("finishedEffect");
    effect.setPosition(l_director->screenSize().center());
    effect.onCompleted(
        {&effect, [&effect](std::string_view movement) { playNextMovement(effect, movement); }});
    effect.play("chuxian", Repeat::Once);
}

void QvTipsLabel::playRewardEffect(std::vector<RewardEntry> items, Callback<void()> callback) const {
    Node* layer = uiLayer();
    if (!layer) return;
    Image& catcher = addCatcher(*layer);
    openRewards(std::move(items));

    catcher.setTouchListener({&catcher, [this, &catcher, callback = std::move(callback)](const Touch& touch) {
                                  // Earlier phases of the touch are taken but ignored, so the
                                  // pop-up stays until the finger lifts.
                                  if (touch.phase != TouchPhase::Ended) return;
                                  catcher.remove();
                                  shutRewards();
                                  callback();
                              }});
}

}  // namespace qf
