#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/ship/Modules.h"
#include "script/quillfen/ship/control/ShipTemplate_PopControl.h"

namespace qf {

class ScrollPageView;

/// Compares a waiting design, stat by stat, with each design of its class in service, one a page, and puts it
/// into service in place of the one chosen, once the yard, the fleets and the crystal allow. While an answer
/// is awaited the player may page and confirm again.
class ShipTemplate_PopLogic final : public Logic<ShipTemplate_PopControl, TemplateRecord> {
public:
    void setView() override;
    void updateView(const TemplateRecord& waiting) override;

    void onButton_upClick();
    void onButton_downClick();
    void onButton_confirmClick();

private:
    void updateInfo();
    void onAddResult();
    void onRefused(const Refusal& refusal);
    [[nodiscard]] const TemplateRecord* chosen() const;

    TemplateRecord waiting_;
    Records<TemplateRecord> candidates_;
    ScrollPageView* carousel_ = nullptr;
};

}  // namespace qf
