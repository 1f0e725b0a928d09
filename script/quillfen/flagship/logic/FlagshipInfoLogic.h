#pragma once

#include <optional>

#include "script/component/TabStrip.h"
#include "script/network/Long.h"
#include "script/quillfen/flagship/control/FlagshipInfoControl.h"
#include "script/stores/BuildingData.h"

namespace qf {

/// The flagship building's part of the building panel: the base overview on one tab, the player's
/// flagships as cards on the other.
class FlagshipInfoLogic final : public PartLogic<FlagshipInfoControl, BuildingData> {
public:
    enum class Tab { Base = 0, Cards = 1 };

    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const BuildingData& building) override;

    void onButton_leftClick() { updateState(Tab::Base); }
    void onButton_rightClick() { updateState(Tab::Cards); }

    [[nodiscard]] std::optional<Tab> state() const { return state_; }

private:
    void updateState(Tab tab);
    void onHeroList();
    void showHeroList();
    void addCard(Long heroId);
    void shoBaseInfo();
    void addBaseRow(std::size_t index);

    TabStrip tabs_;
    std::optional<Tab> state_;
    std::optional<BuildingData> building_;
    /// The first card of the present fill, which the later ones are copied from.
    Node* firstCard_ = nullptr;
    std::size_t cards_ = 0;
};

}  // namespace qf
