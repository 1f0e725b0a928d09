/*
 * Draws a button from one face per state, a title fitted between margins and an optional glow.
 * Setters store the look and lay the title out again where its measure may change; draw() then
 * asks state() which face to show. Touches arrive in react(), which drives the glow and notes the
 * release time, and the drawing code turns that time into a short fade. The glow is a child node
 * that the button also points to, so replacing or cloning it must keep that pointer in step.
 */
#include "platform/widget/Button.h"

#include "platform/armature/Armature.h"
#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"

namespace qf {
namespace {

using enum ButtonState;

constexpr Color kPressedShade = Color::rgb(0xb4b4b4);
constexpr Color kDisabledShade = Color::rgb(0x909090);
constexpr Color kDisabledTitleFade = Color{}.withAlpha(170);
constexpr double kPressedTitleDrop = 1.5;
/// The pressed look fades this long after a release, so that even the briefest tap is seen.
constexpr double kAfterglowSeconds = 0.16;
/// Above whatever the layout puts into the button.
constexpr int kGlowZOrder = 1000;

constexpr std::string_view kPress = "anxia-tongyong";
constexpr std::string_view kHold = "xunhuan-tongyong";
constexpr std::string_view kSpecialPress = "anxia-teshu";
constexpr std::string_view kSpecialHold = "xunhuan-teshu";
constexpr std::string_view kSpecialRest = "daiji-teshu";

}  // namespace

// Fonts and pictures come from l_assets, which must be set before a button is made.
Button::Button(std::string_view image, std::string title)
    : title_(std::move(title)),
      format_{
          .font = &l_assets->font("heading"), .size = kDefaultFontSize, .align = HorizontalAlign::Center} {
    setAnchor(anchors::kCenter);
    setTouchable(true);
    setImage(Normal, image);
    typeset();
}

// The glow is found again among the copied children, and nothing else refers to the original's nodes.
Button::Button(const Button& other) = default;

std::unique_ptr<Node> Button::cloneSelf() const {
    // make_unique cannot reach the protected copy constructor.
    return std::unique_ptr<Button>(new Button(*this));
}

void Button::cloneChildrenOf(const Node& original) {
    Widget::cloneChildrenOf(original);
    // The copied pointer still names the original's glow, which this button must not drive.
    glow_ = nullptr;
    const auto theirs = original.children();
    const auto glow =
        std::ranges::find(theirs, static_cast<const Button&>(original).glow_, &std::unique_ptr<Node>::get);
    if (glow == theirs.end()) return;
    // The copies stand in the order of the originals, so the same index finds the glow: third
    // there, third here.
    glow_ = static_cast<Armature*>(children()[static_cast<std::size_t>(glow - theirs.begin())].get());
    listenToGlow();
}

void Button::onSizeChanged() {
    typeset();
    fitGlow();
}

void Button::setPressGlow(std::string_view effect) {
    if (effect == glowEffect_) return;
    glowEffect_ = effect;
    // The pointer is cleared before the node goes, so it is not left pointing at a removed child.
    if (glow_) std::exchange(glow_, nullptr)->remove();
    if (effect.empty()) return;

    glow_ = &add<Armature>(effectStem(effect));
    glow_->setZOrder(kGlowZOrder);
    listenToGlow();
    fitGlow();
    restGlow();
}

void Button::setEffectByType(bool special) {
    // Acts on a change alone, so a repeated call does not restart the resting movement. Without a
    // glow the flag is still kept, and setPressGlow() picks it up through restGlow().
    if (std::exchange(special_, special) != special && glow_) restGlow();
}

void Button::listenToGlow() {
    glow_->onCompleted({this, [this](std::string_view movement) {
                            // The press movement plays once, and its end starts the matching hold.
                            if (movement == kPress) glow_->play(kHold);
                            if (movement == kSpecialPress) glow_->play(kSpecialHold);
                        }});
}

void Button::fitGlow() {
    if (!glow_) return;
    glow_->setPosition(size().center());
    // An effect that measures nothing keeps its scale, since the division needs both sides above
    // zero. A 100 by 100 effect on a 200 by 80 button is scaled by 2 and 0.8.
    if (const Size drawn = glow_->size(); drawn.width > 0 && drawn.height > 0) {
        glow_->setScale({size().width / drawn.width, size().height / drawn.height});
    }
}

void Button::glowOn(const Touch& touch) {
    // Also when the press itself has made the button dull, which would otherwise glow for good.
    if (touch.finished()) return restGlow();
    if (touch.phase != TouchPhase::Began || !bright_) return;
    glow_->setVisible(true);
    glow_->play(special_ ? kSpecialPress : kPress, Repeat::Once);
}

// Needs a glow; callers check for one or have just made it.
void Button::restGlow() {
    glow_->setVisible(special_);
    if (special_) {
        glow_->play(kSpecialRest);
    } else {
        glow_->stop();
    }
}

void Button::setEnabled(bool enabled) {
    setTouchable(enabled);
    setBright(enabled);
    // state() asks for the highlight first, so a highlight left on would hide the Disabled look.
    setHighlighted(false);
}

ButtonState Button::state() const {
    if (highlighted_) return Pressed;
    if (!bright_) return Disabled;
    // A button that stops being touchable during a press goes back to Normal.
    return pressed() && touchable() ? Pressed : Normal;
}

void Button::setImage(ButtonState state, std::string_view path) {
    const Picture& picture = l_assets->picture(path);
    face(state).path = path;
    // The path is kept even when the picture is empty; the null pointer is what makes drawFace()
    // fall back to the normal one. The button does not own the picture, so l_assets must keep it
    // in place.
    change(face(state).picture, picture.empty() ? nullptr : &picture);
    if (state == Normal && size() == Size{}) setSize(picture.size());
}

void Button::setImages(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setImage(Normal, normal);
    setImage(Pressed, pressed);
    setImage(Disabled, disabled);
}

const std::string& Button::image(ButtonState state) const {
    return face(state).path;
}

void Button::setText(std::string text) {
    if (text == title_) return;
    title_ = std::move(text);
    typeset();
}

void Button::setFont(std::string_view name) {
    format_.font = &l_assets->font(name);
    typeset();
}

void Button::setFontSize(double size) {
    format_.size = size;
    typeset();
}

void Button::setTitleMargins(double left, double right) {
    leftMargin_ = left;
    rightMargin_ = right;
    typeset();
}

void Button::setTitleColor(ButtonState state, Color color) {
    change(face(state).titleColor, color);
}

Color Button::titleColor(ButtonState state) const {
    const Color normal = face(Normal).titleColor.value_or(Color{});
    // The fade applies only where Disabled has no colour of its own; Pressed takes the normal
    // colour unchanged.
    return face(state).titleColor.value_or(state == Disabled ? normal * kDisabledTitleFade : normal);
}

void Button::typeset() {
    // Starts from the full size each time, so a title that was shrunk grows back when there is
    // room.
    layout_.set(title_, format_);
    const double room = size().width - leftMargin_ - rightMargin_;
    if (room > 0 && layout_.size().width > room) {
        TextFormat smaller = format_;
        // With a room of 180, a title 240 wide at size 24 is set at 24 * 180 / 240 = 18.
        smaller.size *= room / layout_.size().width;
        layout_.set(title_, smaller);
    }
    invalidate();
}

void Button::react(const Touch& touch) {
    if (glow_) glowOn(touch);
    // Only a touch that reaches Ended leaves an afterglow.
    if (touch.phase != TouchPhase::Ended) return;
    releasedAt_ = l_scheduler->now();
    invalidate();
}

void Button::draw(DrawList& list, const DrawState& state) {
    const ButtonState look = this->state();
    drawFace(list, state, look);
    // Drawn over the normal face and under the title, which therefore stays clear during the fade.
    if (look == Normal && releasedAt_) drawAfterglow(list, state);

    // The title drops for a real press, not for a highlight alone.
    const double drop = pressed() && look == Pressed ? kPressedTitleDrop : 0;
    // Unequal margins move the centre by half their difference: 30 left and 10 right shift it 10
    // to the right.
    const Vec2 middle = size().center() + Vec2{(leftMargin_ - rightMargin_) / 2, -drop};
    list.text(layout_, middle - layout_.size().center(), state.toScene, state.color * titleColor(look));
}

void Button::drawFace(DrawList& list, const DrawState& state, ButtonState look) const {
    Paint paint{state.color};
    const Picture* picture = face(look).picture;
    if (!picture) {
        picture = face(Normal).picture;
        // A missing Disabled picture is grayed and shaded, a missing Pressed one only shaded.
        paint.gray = look == Disabled;
        paint.color = paint.color * (paint.gray ? kDisabledShade : kPressedShade);
    }
    if (picture) list.picture(*picture, Rect::of(size()), state.toScene, paint);
}

void Button::drawAfterglow(DrawList& list, DrawState state) {
    // Falls from 1 to 0: 0.04 seconds after the release it is 1 - 0.04 / 0.16 = 0.75, which turns
    // an alpha of 200 into 150.
    const double strength = 1 - (l_scheduler->now() - *releasedAt_) / kAfterglowSeconds;
    if (strength <= 0) return releasedAt_.reset();
    state.color.a = static_cast<std::uint8_t>(state.color.a * strength);
    drawFace(list, state, Pressed);
    // Asks for another frame while the fade lasts; once the strength is used up, the reset above
    // ends it.
    invalidate();
}

}  // namespace qf
