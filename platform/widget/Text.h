#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/TextLayout.h"
#include "platform/widget/TextHolder.h"
#include "platform/widget/Widget.h"

namespace qf {

/// Words in one font and colour, anchored at their centre. Its size is always current: that of its words,
/// unless it has a wrap width or a box. Setting its size gives it that box.
class Text : public Widget, public TextHolder {
public:
    static constexpr double kDefaultSize = 22;

    explicit Text(std::string text = {}, double fontSize = kDefaultSize, std::string_view font = "body");

    [[nodiscard]] std::string_view kind() const override { return "text"; }

    [[nodiscard]] const std::string& text() const override { return text_; }
    void setText(std::string text) override;
    /// The same, copied into the string that it has: a clock that many rows show writes its next second
    /// without a string of its own, and only the bytes that changed are looked at again.
    void rewrite(std::string_view text);

    /// By name, as Assets::font() takes it.
    void setFont(std::string_view name);
    [[nodiscard]] double fontSize() const { return fontSize_; }
    void setFontSize(double size) { reformat(fontSize_, size); }

    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { change(color_, color); }
    void setOutline(Color color, double width) { change(outline_, {color, width}); }

    /// Left and top at first.
    void setHorizontalAlign(HorizontalAlign align) { reformat(horizontal_, align); }
    void setVerticalAlign(VerticalAlign align) { change(vertical_, align); }

    /// Wraps at this width and is as high as its lines. Either call undoes the other.
    void setWrapWidth(std::optional<double> width);
    /// Wraps at the box's width and aligns its lines in the box, which they may overflow.
    void setBox(Size box);
    /// Each digit in the room of the widest, as a clock's should be, so that its width does not change with
    /// its figures and each new second is written without laying the text out again.
    void setEvenDigits(bool even) { reformat(evenDigits_, even); }
    /// A text that does not wrap is set smaller when it would be wider than this.
    void setMaxWidth(std::optional<double> width) { reformat(maxWidth_, width); }

    /// What the words themselves measure, whatever the box.
    [[nodiscard]] Size textSize() const { return {layout_.longestLine(), layout_.size().height}; }
    [[nodiscard]] const TextLayout& layout() const;
    /// Where the layout's bottom left corner lies in the node's own space.
    [[nodiscard]] Vec2 layoutOrigin() const;

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    template <class Value>
    void reformat(Value& field, const std::type_identity_t<Value>& value) {
        if (std::exchange(field, value) != value) typeset();
    }
    void typeset();
    /// After the text changed from that byte on.
    void retypeFrom(std::size_t from);
    /// Gives the layout the glyphs of a text that kept their places.
    void catchUp() const;
    [[nodiscard]] Size typesetSize() const;

    // What a clock's tick reads and writes comes first, in the line after the node's own fields.
    std::string text_;
    /// Where the glyphs of the layout stop being those of the text, when a rewrite kept every glyph's place
    /// and left the glyphs to be looked up when the text is next drawn, which a row out of view may never be.
    mutable std::size_t glyphsStaleFrom_ = std::string::npos;
    mutable TextLayout layout_;
    const Font* font_;
    double fontSize_;
    Color color_;
    Outline outline_;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    std::optional<double> wrapWidth_;
    std::optional<double> boxHeight_;
    std::optional<double> maxWidth_;
    bool evenDigits_ = false;
};

}  // namespace qf
