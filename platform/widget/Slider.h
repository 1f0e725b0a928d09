#pragma once

#include "platform/widget/LoadingBar.h"

namespace qf {

/// A bar with a thumb, which the player sets to a whole percentage. Its size is that of its track; it takes
/// touches wherever the thumb can be, and keeps them from any list around it.
class Slider : public LoadingBar {
public:
    explicit Slider(std::string_view track = {}, std::string_view fill = {}, std::string_view thumb = {});
    Slider(const Slider& other) : LoadingBar(other), thumb_(other.thumb_), bright_(other.bright_) {}

    [[nodiscard]] std::string_view kind() const override { return "slider"; }

    void setThumbImage(std::string_view path);
    /// A disabled slider is dimmed and takes no touches.
    void setEnabled(bool enabled);

    /// Drops the fraction, and tells no listener.
    void setPercent(double percent) override { LoadingBar::setPercent(std::trunc(percent)); }
    /// Hears each change that the player makes.
    void setPercentListener(Callback<void(int)> listener) { listener_ = std::move(listener); }

    [[nodiscard]] bool claimsTouch(Vec2 point) const override;
    [[nodiscard]] bool catchesDrags() const override { return touchable(); }
    bool onDrag(const Touch& touch) override;
    /// Its touches come through onDrag().
    void onTouch(const Touch& /*touch*/) override {}

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void react(const Touch& touch) override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    const Picture* thumb_ = nullptr;
    bool bright_ = true;
    Callback<void(int)> listener_;
};

}  // namespace qf
