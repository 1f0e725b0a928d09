#pragma once

#include "script/quillfen/building/Modules.h"
#include "script/quillfen/building/control/Energy_ItemControl.h"
#include "script/stores/Profile_City.h"

namespace qf {

struct CommonResultMsgMessage;
struct GetLeagueInfoBackMessage;

/// A list row for a resource of the city or of the alliance: what is held against what is needed, with a
/// shortcut to getting more. It follows the stock.
class Energy_ItemLogic final : public PartLogic<Energy_ItemControl, ResourceNeed> {
public:
    void addSlot() override;
    void updateView(const ResourceNeed& need) override;

    void onButton_2Click() const;

private:
    void showIcon() const;
    void showShortcut() const;
    void showTotal(Long total) const;

    void updateResource(ResourceType type) const;
    void onResult(const CommonResultMsgMessage& result) const;
    void updateLeagueresource() const;

    ResourceNeed need_;
};

}  // namespace qf
