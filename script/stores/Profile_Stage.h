#pragma once

#include <optional>
#include <unordered_map>

#include "script/network/server2client/Campaign.h"
#include "script/stores/Store.h"

namespace qf {

/// The campaign's chapters, as the server listed them last: open or locked, how far the player has come and
/// with how many stars.
class Profile_Stage final : public Store {
public:
    Profile_Stage();
    void clear() override { chapters_.clear(); }

    /// Keyed by chapter only, so a stage's id finds nothing. None before the first list, and for a chapter
    /// that the last list did not name.
    [[nodiscard]] std::optional<WireChapterStatus> getPointStatusById(int chapterId) const;

private:
    /// Replaces every chapter; of two records for one chapter, the later counts.
    void setPointStatusBack(const GetChaptertStatusBackMessage& message);

    std::unordered_map<int, WireChapterStatus> chapters_;
};

}  // namespace qf
