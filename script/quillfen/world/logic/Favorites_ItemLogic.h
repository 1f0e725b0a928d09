#pragma once

#include <string>

#include "script/mvc/instance/model/profile/GalaxyGrid.h"
#include "script/quillfen/world/control/Favorites_ItemControl.h"

namespace qf {

struct BookmarkRowArgs {
    std::string name;
    StarPlace place;
    Callback<void()> onGo;
    Callback<void()> onDelete;
};

/// One bookmark in the list.
class Favorites_ItemLogic final : public Logic<Favorites_ItemControl, BookmarkRowArgs> {
public:
    void updateView(const BookmarkRowArgs& row) override;

    void onButton_1Click() { argu->onGo(); }
    void onButton_DelClick() { argu->onDelete(); }
};

}  // namespace qf
