#pragma once

#include <array>
#include <optional>

#include "platform/armature/Armature.h"
#include "platform/core/Owner.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_LevelItemControl.h"

namespace qf {

/// One stage on a chapter's map: locked until the server lists it, then open with a star for each difficulty
/// passed. A tap on an open one opens its three difficulties.
class Pve_LevelItemLogic final : public PartLogic<Pve_LevelItemControl, StageArgument> {
public:
    void setView() override;
    void updateView(const StageArgument& stage) override;

    void onIcon_1Click();

    /// The map's marker of where the player stands, which a tap moves here.
    void keepMarker(Armature& marker) { marker_ = &marker; }
    /// Plays the opening burst at the next update.
    bool showKaiSuo = false;

    [[nodiscard]] bool open() const { return record_.has_value(); }
    [[nodiscard]] const std::optional<StageArgument>& record() const { return record_; }
    /// The movement that each star plays, left to right.
    [[nodiscard]] const std::array<std::string_view, 3>& stars() const { return starMovements_; }

private:
    void openPanel();

    std::optional<StageArgument> record_;
    Weak<Armature> marker_;
    Armature* state_ = nullptr;
    std::array<Armature*, 3> stars_{};
    std::array<std::string_view, 3> starMovements_{};
};

}  // namespace qf
