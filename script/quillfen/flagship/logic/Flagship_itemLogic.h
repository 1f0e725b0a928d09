#pragma once

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_itemControl.h"

namespace qf {

/// A flagship's card. It redraws itself when its flagship changes; a tap opens the detail unless the host
/// handles it.
class Flagship_itemLogic final : public PartLogic<Flagship_itemControl, FlagshipCard> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const FlagshipCard& card) override;

    void onImage_bgClick();

    /// What the card shows; null before its first flagship.
    [[nodiscard]] const Shared<HeroRecord>& fValue() const { return hero_; }

private:
    void draw(const Shared<HeroRecord>& hero);
    void onHeroUpdate(const Shared<HeroRecord>& hero);

    Shared<HeroRecord> hero_;
    Callback<void(Flagship_itemLogic&)> onTap_;
};

}  // namespace qf
