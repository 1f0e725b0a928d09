#pragma once

#include "platform/widget/ScrollView.h"
#include "script/framework/control/BaseControl.h"

namespace qf {

/// The rows that a list gave up when it was filled anew, kept whole with their controls, so that the next
/// fill fills them again instead of building as many rows and freeing the old ones. A long list that changes
/// then allocates nothing for the rows it shows again, and the frame that empties it frees nothing. The rows
/// are of one layout and one control, whose updateView must set all that a row shows, and which has no slots
/// of its own: they stay live while it waits.
///
/// The rows wait under the list, hidden and deaf to touches, and so in the scene while the list is: putting a
/// long list's rows away and showing them again does not walk through every node of each row twice, which for
/// rows filled long ago means reading them back from memory. The driver and the screens' searches by text
/// pass over what is hidden.
///
///     spares_.takeAll(list);                                    // in place of list.removeAllChildren()
///     if (spares_.addTo<ItemControl>(list, fill)) return;       // before building a row
class SpareRows {
public:
    /// Empties `list` as removeAllChildren() does, and keeps its rows.
    void takeAll(ScrollView& list);

    /// Fills a kept row and adds it to the end of `list`; false when none is left. The row's logic is filled
    /// directly, so that the fill is not copied onto the heap on its way there.
    template <class Control>
    bool addTo(ScrollView& list, const typename Control::LogicClass::Argument& fill) {
        Node* row = next();
        if (!row) return false;
        row->prefetch();
        auto& control = *static_cast<Control*>(row->controller());
        control.logic->updateView(fill);
        const bool stays = row->running() && list.running();
        row->moveTo(list);
        // It did not enter the scene again, so it says it is shown as a row that enters does.
        if (stays) control.onEnterTransitionFinish();
        prefetchNext();
        return true;
    }

    [[nodiscard]] std::size_t size() const;

private:
    /// The row to show next: the first of those that the last fill gave up.
    [[nodiscard]] Node* next() const;
    /// Rows are shown again one a frame, in order, so the next one's memory can be on its way meanwhile.
    void prefetchNext() const;

    /// Hidden and inert, a child of the list; its last child is the first row to show again.
    Weak<Node> waiting_;
};

}  // namespace qf
