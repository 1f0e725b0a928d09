#pragma once

#include <memory>
#include <optional>

#include "script/network/server2client/Campaign.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_DefeatControl.h"
#include "script/quillfen/pveBattle/logic/ResultTitle.h"

namespace qf {

/// A lost campaign battle: the title, a note, and the ways on: back to the map, to the light shipyard, to the
/// losses, to the battle again, and, when the fleet was too weak, to its editor or its flagship's level-up.
class Pve_DefeatLogic final : public Logic<Pve_DefeatControl, AttackPointBackMessage> {
public:
    void setView() override;
    void updateView(const AttackPointBackMessage& result) override;
    void destoryModule() override;

    void onButton_9Click();
    void onButton_7Click();
    void onButton_8Click();
    void onButton_10Click();
    void onButton_11Click();
    void onButton_12Click();

private:
    /// Asks for the chapter's stages again, then plays the title out and runs `step`.
    void closeWith(std::function<void()> step);

    std::optional<AttackPointBackMessage> result_;
    std::unique_ptr<ResultTitle> title_;
    double contentY_ = 0;
};

}  // namespace qf
