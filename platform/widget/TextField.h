#pragma once

#include "platform/render/TextLayout.h"
#include "platform/scene/InputRouter.h"
#include "platform/widget/TextHolder.h"
#include "platform/widget/Widget.h"

namespace qf {

/// Only the player's editing is reported. The return key of a one-line field gives Ended, then Return.
enum class EditEvent { Began, Changed, Ended, Return };

enum class InputMode { Any, Numeric };

/// A text that the player edits after a tap, anchored at its centre. It has no background of its own, and
/// scrolls its text so that the caret stays in view.
class TextField : public Widget, public TextHolder, public KeyboardTarget {
public:
    using EditListener = Callback<void(EditEvent)>;

    struct Style {
        std::string font = "body";
        double fontSize = 22;
        Color color;
        std::string placeholder;
        Color placeholderColor = Color::rgb(0x808080);
        HorizontalAlign align = HorizontalAlign::Left;
        bool password = false;
        /// Wraps from the top, and takes the return key as a line break.
        bool multiline = false;
        /// Takes the taps on the whole of its parent: the box that is drawn around it, padding included.
        bool boxTaps = false;
    };

    explicit TextField(Size size = {});
    TextField(const TextField& other);

    [[nodiscard]] std::string_view kind() const override { return "field"; }
    [[nodiscard]] bool claimsTouch(Vec2 point) const override;

    [[nodiscard]] const std::string& text() const override { return text_; }
    /// Takes what typing would: valid UTF-8, the characters that the field accepts, up to its limit.
    void setText(std::string text) override;
    /// What is on screen: the text, its mask or the placeholder.
    [[nodiscard]] std::string shownText() const;

    [[nodiscard]] const Style& style() const { return style_; }
    void setStyle(Style style);
    void setColor(Color color) { change(style_.color, color); }
    [[nodiscard]] const std::string& placeholder() const { return style().placeholder; }
    void setPlaceholder(std::string placeholder);
    void setPassword(bool password);

    /// In characters. Typed, pasted and set text is cut to it, and so is the text a new limit finds.
    [[nodiscard]] std::optional<std::size_t> maxLength() const { return maxLength_; }
    void setMaxLength(std::optional<std::size_t> length);
    /// In bytes of UTF-8, for a server that counts them; never cuts a character. Kept as maxLength() is.
    [[nodiscard]] std::optional<std::size_t> maxBytes() const { return maxBytes_; }
    void setMaxBytes(std::optional<std::size_t> bytes);
    void setInputMode(InputMode mode) { mode_ = mode; }
    void setEditListener(EditListener listener) { listener_ = std::move(listener); }

    [[nodiscard]] bool editing() const;
    /// How far the text has moved to keep the caret in sight: to the left, and up out of a multiline field.
    [[nodiscard]] Vec2 scrolled() const { return scroll_; }
    void beginEditing();
    void endEditing();

    void onTextInput(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(Key key) override;
    void onFocusLost() override;

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override { typeset(); }
    void react(const Touch& touch) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    [[nodiscard]] bool showsPlaceholder() const { return text_.empty() && composition_.empty(); }
    [[nodiscard]] bool accepts(char byte) const;
    /// What of `text` the field takes, valid and accepted, at most `room` characters and `roomBytes` bytes
    /// of it.
    [[nodiscard]] std::string admitted(std::string_view text, std::size_t room,
                                       std::size_t roomBytes = std::string::npos) const;
    void replace(std::size_t from, std::size_t to, std::string_view text);
    void moveCaret(std::size_t offset);

    void typeset();
    void revealCaret();
    /// Points of the layout's space: where a caret stands that follows `typed`, and the reverse.
    [[nodiscard]] Vec2 caretAfter(std::string_view typed) const;
    [[nodiscard]] std::size_t offsetNear(Vec2 point) const;
    [[nodiscard]] Vec2 caretFoot() const { return caretAfter(std::string_view{text_}.substr(0, caret_)); }
    [[nodiscard]] Vec2 layoutOrigin() const;
    /// The part of the box that shows text: all of it, or for a multiline field the whole lines that it
    /// holds.
    [[nodiscard]] Rect shownArea() const;
    void drawCaret(DrawList& list, const DrawState& state) const;

    Style style_;
    std::string text_;
    std::optional<std::size_t> maxLength_;
    std::optional<std::size_t> maxBytes_;
    InputMode mode_ = InputMode::Any;
    EditListener listener_;

    std::string composition_;
    /// Where the caret is, in bytes of the text.
    std::size_t caret_ = 0;
    TextLayout layout_;
    Vec2 scroll_;
    Timer blink_;
    bool caretLit_ = false;
};

}  // namespace qf
