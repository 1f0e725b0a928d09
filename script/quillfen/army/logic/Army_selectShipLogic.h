#pragma once

#include <optional>
#include <vector>

#include "script/base/enum/Enum_Ship.h"
#include "script/base/util/Number.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_selectShipControl.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// The ship picker of a stack slot: a tab for each class, a strip of the designs that may go into the slot,
/// the chosen design's figures, and a count by slider or typing within the fleet's tonnage and the ships at
/// rest. Confirm sends the fleet's whole new composition and waits for the server's answer.
class Army_selectShipLogic final : public Logic<Army_selectShipControl, FleetSlotArgs> {
public:
    /// How far from the centre line a card shrinks to nothing.
    static constexpr double kFadeDistance = 240;
    static constexpr double kHiddenScale = 0.3;
    static constexpr Long kInitNum = 8;

    void setView() override;
    void addCallBack() override;
    void updateView(const FleetSlotArgs& slot) override;

    /// The tab of a ship class, which the layout's tabs give in the order of the classes.
    void onTypeClick(ShipType type) { updateTabPageViewByType(toInt(type)); }
    void onButton_upClick() { scrollToCard(-1); }
    void onButton_downClick() { scrollToCard(1); }
    void onButton_confirmClick();

    [[nodiscard]] std::optional<int> shipType() const { return shipType_; }
    [[nodiscard]] std::optional<Long> selectedDesign() const { return selected_; }
    [[nodiscard]] Long count() const { return seleShipNum_; }
    [[nodiscard]] Long maxCount() const { return maxShipNum_; }
    [[nodiscard]] std::size_t cardCount() const { return cards_.size(); }
    /// For a benchmark: lays the cards out for the present scroll, as each scroll event does.
    void updateSelectState();

private:
    struct Card {
        Shared<TemplateRecord> design;
        Widget* wrapper = nullptr;
    };

    [[nodiscard]] double shipTon() const { return curSelShipTon_; }
    [[nodiscard]] Long slotCountOf(Long designId) const;
    void updateTabPageViewByType(int type, bool check = true);
    void updateTemplateList(int type);
    void initScrollItemPos();
    void showCard(Card& card, double distance) const;
    void updateShipInfo(const TemplateRecord& design);
    void showTotals();
    void setKnob();
    void onSliderMove(int percent);
    void onSliderRelease();
    void onEdit(EditEvent event);
    void scrollToCard(int step);
    void onCreated(const CommonResultMsgMessage& answer);
    void onLeagueCreated(const CommonResultMsgMessage& answer);

    bool isUpdateArmy_ = false;
    std::optional<std::vector<ShipStack>> soldiers_;
    double tonnage_ = 0;
    std::optional<double> useTonnage_;
    double baseCurTonnage_ = 0;
    bool baseSet_ = false;
    double curTonnage_ = 0;
    std::optional<int> soldierType_;
    std::optional<int> shipType_;
    std::optional<Long> selected_;
    std::optional<std::size_t> selectedCard_;
    double curSelShipTon_ = 0;
    Long curShipNum_ = 0;
    Long maxShipNum_ = 0;
    Long seleShipNum_ = 0;

    std::vector<Card> cards_;
    /// The cards laid out at the last scroll, which the next one may have to hide.
    std::size_t shownFrom_ = 0;
    std::size_t shownTo_ = 0;
    double cardPitch_ = 0;
};

}  // namespace qf
