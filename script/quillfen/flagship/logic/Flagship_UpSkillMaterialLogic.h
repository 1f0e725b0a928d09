#pragma once

#include "script/framework/control/BaseControl.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_UpSkillMaterialControl.h"

namespace qf {

/// The skills that the player holds, four to a row; the chosen one is taught to the flagship's slot.
class Flagship_UpSkillMaterialLogic final : public Logic<Flagship_UpSkillMaterialControl, SkillSlot> {
public:
    void requestMsg() override;
    void addSlot() override;

    void onButton_8Click();

private:
    void onHeldSkills(const GetAllRoleSkillsBackMessage& message);
    void addCell(std::size_t index);
    [[nodiscard]] ItemCell fillOf(std::size_t index);
    void select(std::size_t index);
    void onStudied(const CommonResultMsgMessage& answer);
    void onLinkLost();

    std::vector<WireRoleSkill> held_;
    Node* firstCell_ = nullptr;
    /// The cells in the order of `held_`.
    std::vector<Weak<BaseControl>> cells_;
    std::optional<std::size_t> selected_;
    bool sending_ = false;
};

}  // namespace qf
