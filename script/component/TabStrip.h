#pragma once

#include "platform/widget/Button.h"

namespace qf {

/// Makes tabs of a layout's buttons: the selected one is highlighted and takes no touches. Tabs are counted
/// from 0. Make it a member of the screen's logic, so that the buttons outlive it.
class TabStrip : public Owner {
public:
    /// With a listener, a tap selects its tab and then tells the listener; the buttons' touch listeners are
    /// replaced. Without one, the screen's own tap handlers call select().
    void bind(std::vector<Button*> tabs, const Callback<void(int)>& listener = {});

    /// Tells no listener. An index that is no tab's selects none.
    void select(int index);
    [[nodiscard]] std::optional<int> selected() const { return selected_; }

private:
    std::vector<Button*> tabs_;
    std::optional<int> selected_;
};

}  // namespace qf
