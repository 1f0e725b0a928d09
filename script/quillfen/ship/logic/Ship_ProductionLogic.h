#pragma once

#include "script/base/enum/Enum_Build.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/ship/control/Ship_ProductionControl.h"

namespace qf {

/// An order of ships, as it goes out: what the count pop-up or its dialog settled on when it opened.
struct ShipOrder {
    Long templateId = 0;
    Long num = 0;
    WorkMode mode = WorkMode::OnQueue;
    ShipType shipType{};
};

/// One design's stats, idle ships, parts and yard queue, from which ships are ordered. It owns the orders:
/// a dialog that still has to send one after the pop-up has gone sends it through here, and the answer is
/// heard here.
class Ship_ProductionLogic final : public Logic<Ship_ProductionControl, YardDesign> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const YardDesign& design) override;

    void onButton_ShipClick();
    void onButton_wenhaoClick();
    void onPanelClick();
    void onScrollView_1Click();

    void order(const ShipOrder& order);

private:
    void showStats();
    /// The idle ships as the store holds them now: an order that finishes while the panel is open adds to
    /// them.
    void showStock();
    void showParts();
    void onOrdered(const CommonResultMsgMessage& answer);

    YardDesign design_;
    /// How far the parts grew the scroll's content; undone by the next design.
    double grown_ = 0;
};

}  // namespace qf
