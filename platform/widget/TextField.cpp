#include "platform/widget/TextField.h"

#include <cmath>

#include "platform/core/Ascii.h"
#include "platform/core/Utf8.h"
#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"

namespace qf {
namespace {

constexpr std::string_view kMask = "•";
constexpr double kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
/// Less than any part of a line that counts, so that a scroll of whole lines stays as it is.
constexpr double kPart = 1e-6;

/// The scroll nearest to `scroll` at which a window shows the stretch, without leaving the content.
double revealing(double scroll, double start, double length, double window, double content) {
    const double showing = std::min(std::max(scroll, start + length - window), start);
    return std::clamp(showing, 0.0, std::max(content - window, 0.0));
}

}  // namespace

TextField::TextField(Size size) {
    setAnchor(anchors::kCenter);
    setTouchable(true);
    setSize(size);
    typeset();
}

TextField::TextField(const TextField& other)
    : Widget(other),
      style_(other.style_),
      text_(other.text_),
      maxLength_(other.maxLength_),
      maxBytes_(other.maxBytes_),
      mode_(other.mode_),
      caret_(text_.size()) {
    typeset();
}

bool TextField::claimsTouch(Vec2 point) const {
    if (Widget::claimsTouch(point)) return true;
    const Node* box = style_.boxTaps ? parent() : nullptr;
    return box && touchable() && box->ownBounds().contains(box->pointFromScene(pointToScene(point)));
}

std::unique_ptr<Node> TextField::cloneSelf() const {
    return std::make_unique<TextField>(*this);
}

void TextField::setText(std::string text) {
    // A screen fills its fields with what the server sent, which obeys the field no more than a paste.
    text = admitted(text, maxLength_.value_or(std::string::npos), maxBytes_.value_or(std::string::npos));
    if (text == text_) return;
    text_ = std::move(text);
    composition_.clear();
    caret_ = text_.size();
    typeset();
}

void TextField::setStyle(Style style) {
    style_ = std::move(style);
    typeset();
}

void TextField::setPlaceholder(std::string placeholder) {
    style_.placeholder = std::move(placeholder);
    typeset();
}

void TextField::setPassword(bool password) {
    style_.password = password;
    typeset();
}

// Editing

bool TextField::editing() const {
    return l_director->input().focus() == this;
}

void TextField::beginEditing() {
    if (editing()) return;
    l_director->input().setFocus(this);
    moveCaret(caret_);
    listener_(EditEvent::Began);
}

void TextField::endEditing() {
    if (editing()) l_director->input().setFocus(nullptr);
}

void TextField::onFocusLost() {
    blink_.cancel();
    composition_.clear();
    typeset();
    listener_(EditEvent::Ended);
}

void TextField::react(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended) return;
    composition_.clear();
    typeset();
    moveCaret(offsetNear(pointFromScene(touch.point) - layoutOrigin()));
    beginEditing();
}

bool TextField::accepts(char byte) const {
    if (mode_ == InputMode::Numeric) return isDigit(byte);
    if (byte == '\n') return style_.multiline;
    return static_cast<unsigned char>(byte) >= ' ' && byte != '\x7f';
}

std::string TextField::admitted(std::string_view text, std::size_t room, std::size_t roomBytes) const {
    // Made valid where it comes in, so that the limit counts what is shown and what is sent.
    std::string kept = validUtf8(text);
    std::erase_if(kept, [this](char byte) { return !accepts(byte); });
    kept.resize(bytesOfFirst(kept, room));
    kept.resize(bytesOfWholeCharactersWithin(kept, roomBytes));
    return kept;
}

void TextField::setMaxLength(std::optional<std::size_t> length) {
    maxLength_ = length;
    if (maxLength_ && countCharacters(text_) > *maxLength_) setText(text_);
}

void TextField::setMaxBytes(std::optional<std::size_t> bytes) {
    maxBytes_ = bytes;
    if (maxBytes_ && text_.size() > *maxBytes_) setText(text_);
}

void TextField::onTextInput(std::string_view text) {
    const std::size_t room =
        maxLength_ ? *maxLength_ - std::min(countCharacters(text_), *maxLength_) : std::string::npos;
    const std::size_t roomBytes =
        maxBytes_ ? *maxBytes_ - std::min(text_.size(), *maxBytes_) : std::string::npos;
    replace(caret_, caret_, admitted(text, room, roomBytes));
}

void TextField::onComposition(std::string_view text) {
    composition_ = text;
    typeset();
}

void TextField::onKey(Key key) {
    if (!composition_.empty()) return;  // The keys are the input method's.
    const double line = layout_.lineHeight();
    const Vec2 caret = caretFoot() + Vec2{0, line / 2};
    switch (key) {
        case Key::Backspace: return replace(previousCharacter(text_, caret_), caret_, {});
        case Key::Delete: return replace(caret_, nextCharacter(text_, caret_), {});
        case Key::Left: return moveCaret(previousCharacter(text_, caret_));
        case Key::Right: return moveCaret(nextCharacter(text_, caret_));
        case Key::Up: return moveCaret(offsetNear(caret + Vec2{0, line}));
        case Key::Down: return moveCaret(offsetNear(caret - Vec2{0, line}));
        case Key::Home: return moveCaret(offsetNear({0, caret.y}));
        case Key::End: return moveCaret(offsetNear({layout_.size().width, caret.y}));
        case Key::Return:
            if (style_.multiline) return onTextInput("\n");
            endEditing();
            return listener_(EditEvent::Return);
    }
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view text) {
    composition_.clear();
    text_.replace(from, to - from, text);
    caret_ = from + text.size();
    typeset();
    moveCaret(caret_);
    if (from != to || !text.empty()) listener_(EditEvent::Changed);
}

void TextField::moveCaret(std::size_t offset) {
    caret_ = offset;
    caretLit_ = true;
    blink_.cancel();
    if (editing()) blink_ = every(kBlinkSeconds, [this] { change(caretLit_, !caretLit_); });
    revealCaret();
}

// Showing

std::string TextField::shownText() const {
    if (showsPlaceholder()) return style_.placeholder;
    std::string shown = std::string{text_}.insert(caret_, composition_);
    if (!style_.password) return shown;
    std::string masked;
    for (std::size_t count = countCharacters(shown); count > 0; --count) {
        masked += kMask;
    }
    return masked;
}

void TextField::typeset() {
    TextFormat format{.font = &l_assets->font(style_.font), .size = style_.fontSize, .align = style_.align};
    if (style_.multiline) format.wrapWidth = std::max(size().width - kCaretWidth, 0.0);
    layout_.set(shownText(), format);
    revealCaret();
}

void TextField::revealCaret() {
    invalidate();
    if (!editing() || showsPlaceholder()) {
        scroll_ = {};
        return;
    }
    const Size text = layout_.size();
    const double line = layout_.lineHeight();
    const Vec2 caret = caretAfter(text_.substr(0, caret_) + composition_);
    scroll_ = {revealing(scroll_.x, caret.x, kCaretWidth, size().width, text.width + kCaretWidth),
               revealing(scroll_.y, text.height - caret.y - line, line, size().height, text.height)};
    // Lines go out of sight whole at the top, where a cut one would be read first; what is left over shows
    // under the last line, and the caret's line stays in sight as long as the field holds one.
    if (style_.multiline && line > 0) scroll_.y = std::ceil(scroll_.y / line - kPart) * line;
}

Vec2 TextField::caretAfter(std::string_view typed) const {
    return layout_.caretAt(style_.password ? countCharacters(typed) * kMask.size() : typed.size());
}

std::size_t TextField::offsetNear(Vec2 point) const {
    const std::size_t shown = layout_.offsetAt(point);
    return style_.password ? bytesOfFirst(text_, shown / kMask.size()) : std::min(shown, text_.size());
}

Vec2 TextField::layoutOrigin() const {
    const double spareWidth = std::max(size().width - kCaretWidth - layout_.size().width, 0.0);
    const double spareHeight = size().height - layout_.size().height;
    return {spareWidth * shareBefore(style_.align) - scroll_.x,
            style_.multiline ? spareHeight + scroll_.y : spareHeight / 2};
}

Rect TextField::shownArea() const {
    const Rect box = Rect::of(size());
    const double line = layout_.lineHeight();
    if (!style_.multiline || line <= 0) return box;
    // Lines stand from the top, whole lines apart, so a box that is no whole number of lines high would show
    // a part of the next one at its foot: a line that seems to be the last, with nothing to say that more
    // follows. So only whole lines show; a box lower than one line shows what it can.
    const double whole = std::floor(box.height / line + kPart) * line;
    if (whole <= 0 || whole >= box.height) return box;
    return {box.x, box.y + box.height - whole, box.width, whole};
}

void TextField::draw(DrawList& list, const DrawState& state) {
    list.pushClip(state.toScene.apply(shownArea()));
    const Color color = showsPlaceholder() ? style_.placeholderColor : style_.color;
    list.text(layout_, layoutOrigin(), state.toScene, state.color * color);
    if (editing()) drawCaret(list, state);
    list.popClip();
}

void TextField::drawCaret(DrawList& list, const DrawState& state) const {
    const Paint paint{state.color * style_.color};
    Vec2 foot = layoutOrigin() + caretFoot();
    if (!composition_.empty()) {
        const Vec2 end = layoutOrigin() + caretAfter(text_.substr(0, caret_) + composition_);
        const double underlineStart = end.y == foot.y ? foot.x : 0;
        list.fill({underlineStart, end.y, end.x - underlineStart, kCaretWidth}, state.toScene, paint);
        foot = end;
    }
    if (caretLit_) list.fill(Rect::of({kCaretWidth, layout_.lineHeight()}, foot), state.toScene, paint);
}

}  // namespace qf
