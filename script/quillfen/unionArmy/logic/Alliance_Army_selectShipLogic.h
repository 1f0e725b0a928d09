#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "script/base/enum/Enum_Ship.h"
#include "script/component/ScrollPageView.h"
#include "script/quillfen/unionArmy/Modules.h"
#include "script/quillfen/unionArmy/control/Alliance_Army_selectShipControl.h"
#include "script/stores/HeroRecord.h"

namespace qf {

/// The alliance editor's picker. For the flagship slot: the free flagships in a carousel, the slot's own
/// first, with a header that compares the one in the middle with the slot's fleet's flagship, or else with
/// the first one shown; confirm hands the middle one to the editor. For a ship slot: the designs with ships
/// at rest, by class, which it only shows.
class Alliance_Army_selectShipLogic final : public Logic<Alliance_Army_selectShipControl, AllianceFleetSlot> {
public:
    void setView() override;
    void updateView(const AllianceFleetSlot& slot) override;

    /// The tab of a ship class, which the layout's tabs give in the order of the classes.
    void onTypeClick(ShipType type) { updateTabPageViewByType(type); }
    void onButton_confirmClick();

    [[nodiscard]] std::optional<Long> selected() const { return selected_; }
    [[nodiscard]] std::optional<ShipType> shownType() const { return shownType_; }

private:
    void buildCarousel();
    void addHeroList();
    void updateHeroInfo();
    void touchListener(const ScrollPageView::Event& event);
    void updateTabPageViewByType(ShipType type);
    void addSoldiers(ShipType type);
    /// What one page of the carousel shows.
    struct PageLook {
        std::string picture;
        /// The ships at rest, for a design.
        std::optional<std::string> count;
    };
    /// A page for each; the first page item from its layout, the others as copies of it. Each card is scaled
    /// so that it stays clear of its neighbours.
    void addPages(const std::vector<PageLook>& looks);

    ScrollPageView* carousel_ = nullptr;
    std::optional<Long> baseline_;
    Records<HeroRecord> heroes_;
    std::optional<Long> selected_;
    std::optional<ShipType> shownType_;
};

}  // namespace qf
