#pragma once

#include "platform/core/Shared.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/world/control/Favorites_popControl.h"
#include "script/rules/world/Bookmarks.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

/// The dialog that bookmarks a star. The server judges the name, and any answer closes the dialog.
class Favorites_popLogic final : public Logic<Favorites_popControl, Shared<StarRecord>> {
public:
    void updateView(const Shared<StarRecord>& star) override;

    /// The cards of the kinds of bookmark, which the layout gives in the order of the kinds.
    void choose(BookmarkType type);
    void onButton_TJClick();

private:
    void onAdded(const CommonResultMsgMessage& answer);

    BookmarkType type_ = BookmarkType::Favourite;
};

}  // namespace qf
