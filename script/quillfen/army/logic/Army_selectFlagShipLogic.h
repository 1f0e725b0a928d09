#pragma once

#include <optional>
#include <vector>

#include "script/component/ScrollPageView.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_selectFlagShipControl.h"

namespace qf {

struct HeroRecord;

/// The flagships that may lead a fleet, the most tonnage first, in a strip. A new fleet takes the choice in
/// the editor; an existing one is sent at once, and when the new flagship carries less than its ships weigh,
/// the player is asked whether to leave the ships that do not fit.
class Army_selectFlagShipLogic final : public Logic<Army_selectFlagShipControl, FleetSlotArgs> {
public:
    void setView() override;
    void updateView(const FleetSlotArgs& slot) override;

    void onButton_upClick();
    void onButton_downClick();
    void onButton_confirmClick();

    [[nodiscard]] std::optional<Long> selected() const { return heroId_; }
    [[nodiscard]] const std::vector<Shared<HeroRecord>>& candidates() const { return heroList_; }

private:
    void buildCarousel();
    void onCarousel(const ScrollPageView::Event& event);
    void updateHeroInfo(int page);
    void send(const std::vector<ShipStack>& stacks) const;

    std::optional<Long> heroId_;
    double curTonnage_ = 0;
    std::optional<std::vector<ShipStack>> soldiers_;
    std::vector<Shared<HeroRecord>> heroList_;
    ScrollPageView* carousel_ = nullptr;
};

}  // namespace qf
