#pragma once

#include <optional>

#include "script/base/enum/Enum_Item.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Ship_InfoControl.h"
#include "script/stores/EquipRecord.h"

namespace qf {

class Ship_EquipInfoLogic;

/// A flagship's sheet: its bars, its stats and skills on one tab and its equipment board on the other. A
/// star-up's preview is shown the same way, with nothing on it that acts.
class Ship_InfoLogic final : public Logic<Ship_InfoControl, Shared<HeroRecord>> {
public:
    enum class TabType { Tab1 = 1, Tab2 };

    void setView() override;
    void addSlot() override;
    void updateView(const Shared<HeroRecord>& hero) override;

    void onButton_expClick();
    void onButton_energyClick();
    void onButton_hpClick();
    /// A tab, from 1, as the layout's tabs stand.
    void updateParamPanel(TabType tab);
    void onButton_20Click();
    void onButton_21Click();
    void onButton_UpgradeClick();

    [[nodiscard]] std::optional<TabType> tabType() const { return tabType_; }

private:
    /// The flagship as the store now holds it, or the preview it was opened with; null once it is gone.
    [[nodiscard]] Shared<HeroRecord> shown() const;
    void showActions(bool shown);
    [[nodiscard]] bool isPreview() const { return argu() && argu()->preview; }
    void draw();
    void refill();
    void updateParamInfo(const HeroRecord& hero);
    void addOneParam(const std::optional<StatRow>& left, const std::optional<StatRow>& right);
    void updateAttrInfo(const HeroRecord& hero);
    void updateEquipDetails(const EquipRecord& piece);
    void openItems(ItemBranch branch, bool hasLimit);
    void openUpgrade(FlagshipUpArgs::Page page);

    void onHeroUpdate(const Shared<HeroRecord>& hero);
    void onEquipList(const std::optional<std::int64_t>& heroId);
    void onEquipUpdate(const Shared<EquipRecord>& piece);
    void onSkills(const GetAllHeroSkillsBackMessage& message);

    std::optional<TabType> tabType_;
    /// The piece in the upgrade strip: its id, or a preview's place.
    std::optional<Long> equipInfo_;
    Ship_EquipInfoLogic* shipEquip_ = nullptr;
};

}  // namespace qf
