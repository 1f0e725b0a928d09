#pragma once

#include <optional>
#include <vector>

#include "script/component/TabStrip.h"
#include "script/quillfen/world/StarJump.h"
#include "script/quillfen/world/control/FavoritesControl.h"

namespace qf {

/// The player's bookmarks, which the server keeps. The first tab shows all, and each other one a type.
class FavoritesLogic final : public Logic<FavoritesControl> {
public:
    FavoritesLogic();

    void setView() override;
    void requestMsg() override;
    void addSlot() override;

private:
    void onList(const GetFavouriteDocsBackMessage& message);
    void onChange(const UpFavouriteDocMessage& change);

    [[nodiscard]] bool isOnTab(const WireFavouriteDoc& bookmark) const;
    void rebuildRows();
    void addRow(const WireFavouriteDoc& bookmark);
    void showHintIfEmpty();
    void askToDelete(const WireFavouriteDoc& bookmark);

    /// Nothing until the list has arrived.
    std::optional<std::vector<WireFavouriteDoc>> bookmarks_;
    TabStrip tabs_;
    StarJump jump_;
};

}  // namespace qf
