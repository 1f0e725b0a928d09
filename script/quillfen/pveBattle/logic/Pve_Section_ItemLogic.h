#pragma once

#include <optional>

#include "platform/armature/Armature.h"
#include "platform/core/Owner.h"
#include "script/quillfen/pveBattle/control/Pve_Section_ItemControl.h"

namespace qf {

/// What a chapter's page shows: its picture, and its lock until the server says it is open.
struct ChapterPage {
    int chapterId = 0;
    int status = 0;
    /// Unknown until the server has counted them.
    std::optional<int> stars;
};

/// One chapter's page in the chapter list.
class Pve_Section_ItemLogic final : public PartLogic<Pve_Section_ItemControl, ChapterPage> {
public:
    void updateView(const ChapterPage& page) override;
    /// Plays the opening burst over a chapter that is open and has no star yet.
    void showEffect();

    [[nodiscard]] const ChapterPage& page() const { return page_; }

private:
    ChapterPage page_;
    Weak<Armature> effect_;
};

}  // namespace qf
