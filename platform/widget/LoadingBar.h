#pragma once

#include "platform/widget/Widget.h"

namespace qf {

class Picture;

/// Shows a share of its picture, anchored at its centre. A nine-slice picture is drawn shorter, and so keeps
/// both its ends; any other is cut off.
class LoadingBar : public Widget {
public:
    static constexpr double kFull = 100;

    explicit LoadingBar(std::string_view image = {});

    [[nodiscard]] std::string_view kind() const override { return "bar"; }

    /// A bar that has no size yet takes that of its picture.
    void setImage(std::string_view path);
    /// What shows behind the filled part, over the bar's whole length.
    void setTrackImage(std::string_view path);

    [[nodiscard]] double percent() const { return percent_; }
    /// Held within 0 to 100; what is not a number counts as 0.
    virtual void setPercent(double percent);
    /// A reversed bar fills from the right.
    void setReversed(bool reversed) { change(reversed_, reversed); }

protected:
    [[nodiscard]] std::unique_ptr<Node> cloneSelf() const override;
    void draw(DrawList& list, const DrawState& state) override;

    /// Where the filled part ends, in the bar's own space.
    [[nodiscard]] double tip() const;
    /// The percentage whose tip is at `x`.
    [[nodiscard]] double percentAt(double x) const;

private:
    [[nodiscard]] Rect areaOf(double length) const;

    const Picture* fill_ = nullptr;
    const Picture* track_ = nullptr;
    double percent_ = 0;
    bool reversed_ = false;
};

}  // namespace qf
