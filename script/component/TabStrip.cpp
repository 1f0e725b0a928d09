/*
 * Keeps a row of buttons showing one choice, with select() as the one place where highlight,
 * touchability and the stored index change together.
 */
#include "script/component/TabStrip.h"

namespace qf {

void TabStrip::bind(std::vector<Button*> tabs, const Callback<void(int)>& listener) {
    tabs_ = std::move(tabs);
    if (!listener) return;
    for (int index = 0; Button * tab : tabs_) {
        // The index is captured by value, because the loop's counter moves on.
        const auto onTouch = [this, index, listener](const Touch& touch) {
            if (touch.phase != TouchPhase::Ended) return;
            select(index);
            listener(index);
        };
        tab->setTouchListener({this, onTouch});
        ++index;
    }
}

void TabStrip::select(int index) {
    selected_.reset();
    for (int each = 0; Button * tab : tabs_) {
        const bool chosen = each++ == index;
        tab->setHighlighted(chosen);
        tab->setTouchable(!chosen);
        if (chosen) selected_ = index;
    }
}

}  // namespace qf
