#pragma once

#include <any>

#include "platform/widget/Button.h"
#include "platform/widget/Slider.h"

namespace qf {

/// The count that a whole percentage of a maximum stands for, rounded down. In whole numbers, so that 29 % of
/// 100 is 29.
[[nodiscard]] constexpr std::int64_t countAtPercent(int percent, std::int64_t maximum) {
    return percent * maximum / 100;
}

/// Keeps a count from 0 to a maximum, and a layout's slider, minus and plus buttons and number in step with
/// it. Make it a member of the screen's logic, so that the widgets outlive it.
class CountSlider : public Owner {
public:
    /// The buttons' touch listeners are replaced. Any but the slider may be left out.
    struct Widgets {
        Slider* slider = nullptr;
        Button* minus = nullptr;
        Button* plus = nullptr;
        TextHolder* number = nullptr;
        /// Puts the thumb where the chosen count stands at each move; otherwise it stays under the finger.
        bool snapThumb = false;
    };

    /// The listener hears the count each time it is set, by the player or from code.
    void bind(const Widgets& widgets, Callback<void(std::int64_t)> listener = {});

    [[nodiscard]] std::int64_t count() const { return count_; }
    [[nodiscard]] std::int64_t maximum() const { return maximum_; }

    /// Both hold the count within its range.
    void reset(std::int64_t maximum, std::int64_t count);
    void setCount(std::int64_t count);

    /// Like reset, but the count may start above the maximum. The player's first change brings it into range.
    void resetUnclamped(std::int64_t maximum, std::int64_t count);

    /// What one tap on plus or minus adds or takes away; 1 unless set.
    void setStep(std::int64_t step) { step_ = step; }

private:
    void bindStep(Button* button, int step);
    void moveSliderTo(std::int64_t count);
    void show(std::int64_t count);

    Widgets widgets_;
    Callback<void(std::int64_t)> listener_;
    std::int64_t maximum_ = 0;
    std::int64_t count_ = 0;
    std::int64_t step_ = 1;
};

}  // namespace qf
