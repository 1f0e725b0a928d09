#pragma once

#include "script/network/server2client/Hero.h"
#include "script/quillfen/flagship/control/Ship_ParamInfo4Control.h"
#include "script/stores/HeroRecord.h"

namespace qf {

/// A flagship's four skill slots: those that its template opens take a tap that opens the skill picker,
/// the others are locked. It asks for the flagship's skills when it does not know them yet.
class Ship_ParamInfo4Logic final : public PartLogic<Ship_ParamInfo4Control, Shared<HeroRecord>> {
public:
    void addSlot() override;
    void updateView(const Shared<HeroRecord>& hero) override;

    void onSkillClick(const Node& slot);

private:
    void writeSkills(const std::vector<WireHeroSkill>& skills);
    void updateSkillMsg(const GetAllHeroSkillsBackMessage& message);

    Shared<HeroRecord> hero_;
};

/// How many of a template's four skill slots are open.
[[nodiscard]] int openSkillSlots(int heroTemplateId);

}  // namespace qf
