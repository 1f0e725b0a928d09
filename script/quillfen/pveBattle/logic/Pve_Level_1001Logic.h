#pragma once

#include <array>

#include "platform/armature/Armature.h"
#include "platform/core/Owner.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_Level_1001Control.h"

namespace qf {

class Pve_LevelItemLogic;

/// A chapter's map: twelve stage nodes along a route, and the marker of where the player stands. Every
/// chapter's layout has this control, and differs only in its drawing.
class Pve_Level_1001Logic final : public PartLogic<Pve_Level_1001Control, ChapterArgument> {
public:
    static constexpr std::size_t kNodes = 12;

    void updateView(const ChapterArgument& chapter) override;

    /// Node 1 to 12.
    [[nodiscard]] Pve_LevelItemLogic& item(std::size_t number) const;
    /// Moves the marker onto that node.
    void moveMarker(std::size_t number, double seconds);
    [[nodiscard]] Armature* marker() const { return marker_.get(); }

private:
    Weak<Armature> marker_;
};

}  // namespace qf
