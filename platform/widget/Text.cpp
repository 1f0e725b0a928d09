/*
 * Keeps a string and its layout in step while redoing as little as it can. A changed text is
 * compared with the old one and retyped from the first byte that differs, with typeset() as the
 * fallback that lays out everything and sets the node's size. rewrite() can put off even the
 * retyping, so layout_ may hold old glyphs until catchUp() runs.
 */
#include "platform/widget/Text.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <utility>

#include "platform/render/Assets.h"

namespace qf {

Text::Text(std::string text, double fontSize, std::string_view font)
    : text_(std::move(text)), font_(&l_assets->font(font)), fontSize_(fontSize) {
    setAnchor(anchors::kCenter);
    typeset();
}

std::unique_ptr<Node> Text::cloneSelf() const {
    return std::make_unique<Text>(*this);
}

namespace {

/// Where two texts first differ: the length of the shorter one when it begins the other.
std::size_t firstDifference(std::string_view a, std::string_view b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

}  // namespace

void Text::setText(std::string text) {
    const std::size_t from = firstDifference(text_, text);
    // Equal only if the match covers both: "clock" matches all of its length in "clocks", yet the
    // text changed.
    if (from == text.size() && from == text_.size()) return;
    text_ = std::move(text);
    retypeFrom(from);
}

void Text::rewrite(std::string_view text) {
    const std::size_t from = firstDifference(text_, text);
    if (from == text.size() && from == text_.size()) return;
    // Asked while text_ still holds the old text, since the check compares the two.
    const bool keepsPlaces = layout_.keepsPlaces(text_, text, from);
    text_.replace(from, std::string::npos, text.substr(from));
    if (!keepsPlaces) return retypeFrom(from);
    // Earlier rewrites may still be waiting: if byte 4 was stale and byte 7 changes now, all from
    // 4 on stays stale.
    glyphsStaleFrom_ = std::min(glyphsStaleFrom_, from);
    invalidate();
}

void Text::retypeFrom(std::size_t from) {
    glyphsStaleFrom_ = std::min(glyphsStaleFrom_, from);
    // The mark is cleared either way, because typeset() replaces every glyph.
    if (!layout_.retype(text_, std::exchange(glyphsStaleFrom_, std::string::npos))) return typeset();
    invalidate();
}

void Text::catchUp() const {
    if (glyphsStaleFrom_ == std::string::npos) return;
    // The check that left the glyphs stale is the one under which retyping cannot fail.
    const bool retyped = layout_.retype(text_, std::exchange(glyphsStaleFrom_, std::string::npos));
    assert(retyped);
    static_cast<void>(retyped);
}

const TextLayout& Text::layout() const {
    catchUp();
    return layout_;
}

void Text::setFont(std::string_view name) {
    reformat(font_, &l_assets->font(name));
}

void Text::setWrapWidth(std::optional<double> width) {
    wrapWidth_ = width;
    boxHeight_.reset();
    typeset();
}

void Text::setBox(Size box) {
    wrapWidth_ = box.width;
    boxHeight_ = box.height;
    typeset();
}

void Text::onSizeChanged() {
    // typeset() sets the size itself, and this check keeps that from being taken for a new box.
    if (size() != typesetSize()) setBox(size());
}

void Text::typeset() {
    glyphsStaleFrom_ = std::string::npos;
    TextFormat format{font_, fontSize_, wrapWidth_, horizontal_, 0, evenDigits_};
    layout_.set(text_, format);
    if (!wrapWidth_ && maxWidth_ && layout_.size().width > std::max(*maxWidth_, 0.0)) {
        // A layout 200 wide with a limit of 100 is set again at half size. fontSize_ stays as it
        // was, so a shorter text later gets its full size back.
        format.size *= std::max(*maxWidth_, 0.0) / layout_.size().width;
        layout_.set(text_, format);
    }
    setSize(typesetSize());
    invalidate();
}

Size Text::typesetSize() const {
    return {layout_.size().width, boxHeight_.value_or(layout_.size().height)};
}

Vec2 Text::layoutOrigin() const {
    // The difference is negative when the lines overflow the box.
    return {0, (size().height - layout_.size().height) * shareBefore(vertical_)};
}

void Text::draw(DrawList& list, const DrawState& state) {
    catchUp();
    list.text(layout_, layoutOrigin(), state.toScene, state.color * color_,
              {state.color * outline_.color, outline_.width});
}

}  // namespace qf
