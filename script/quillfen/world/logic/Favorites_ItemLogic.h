/*
 * Takes a bookmark's texts and tap actions from the code that builds the row; the row itself just
 * forwards its taps.
 */
#pragma once

#include <string>

#include "script/quillfen/world/control/Favorites_ItemControl.h"
#include "script/stores/GalaxyGrid.h"

namespace qf {

struct BookmarkRowArgs {
    std::string name;
    StarPlace place;
    Callback<void()> onGo;
    Callback<void()> onDelete;
};

/// One bookmark in the list.
class Favorites_ItemLogic final : public PartLogic<Favorites_ItemControl, BookmarkRowArgs> {
public:
    void updateView(const BookmarkRowArgs& row) override;

    void onButton_1Click() { row_.onGo(); }
    void onButton_DelClick() { row_.onDelete(); }

private:
    // Set by updateView, which has to run before a tap for the callbacks to be there.
    BookmarkRowArgs row_;
};

}  // namespace qf
