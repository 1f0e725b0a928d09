#pragma once

#include "platform/widget/Widget.h"

namespace qf {

class Picture;

/// A container, anchored at its bottom left, that may show a colour and a picture behind its children. With a
/// colour alone it is a colour layer.
class Panel : public Widget {
public:
    Panel() = default;
    explicit Panel(Size size, std::optional<Color> color = std::nullopt);

    [[nodiscard]] std::string_view kind() const override { return "panel"; }

    void setBackgroundColor(std::optional<Color> color) { change(color_, color); }
    /// Stretched over the panel, as a nine-slice if it has insets. The empty path shows none.
    void setBackgroundImage(std::string_view path);

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::optional<Color> color_;
    const Picture* picture_ = nullptr;
};

}  // namespace qf
