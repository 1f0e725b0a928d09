#pragma once

#include <memory>
#include <vector>

#include "platform/widget/ScrollView.h"
#include "script/mvc/framework/control/BaseControl.h"

namespace qf {

/// The rows that a list gave up when it was filled anew, kept whole with their controls, so that the next
/// fill fills them again instead of building as many rows and freeing the old ones. A long list that changes
/// then allocates nothing for the rows it shows again, and the frame that empties it frees nothing. The rows
/// are of one layout and one control, whose updateView must set all that a row shows.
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
        std::unique_ptr<Node> row = take();
        if (!row) return false;
        static_cast<Control*>(row->controller())->logic->updateView(fill);
        list.addChild(std::move(row));
        return true;
    }

    [[nodiscard]] std::size_t size() const { return rows_.size(); }

private:
    std::unique_ptr<Node> take();

    /// The first row to show again is the last.
    std::vector<std::unique_ptr<Node>> rows_;
};

}  // namespace qf
