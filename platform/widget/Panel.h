#pragma once

#include <vector>

#include "platform/render/DrawList.h"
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
    /// The colour then fades across the panel, from its left to its right, through these opacities; none
    /// shows it even.
    void setFade(std::vector<DrawList::FadeStop> stops) { change(fade_, std::move(stops)); }
    /// Stretched over the panel, as a nine-slice if it has insets. The empty path shows none.
    void setBackgroundImage(std::string_view path);

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    std::optional<Color> color_;
    std::vector<DrawList::FadeStop> fade_;
    const Picture* picture_ = nullptr;
};

}  // namespace qf
