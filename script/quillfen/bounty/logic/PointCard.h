#pragma once

#include <array>
#include <string>

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/MonsterStrength.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {

struct DropSlot {
    Node* frame;
    Image* icon;
    Text* count;
};

/// What the two cards of a point share: the buttons, the loot, the send and the give-up. `kind` picks the
/// texts of the give-up, 1 for a deposit and 2 for a raider.
template <class Control, int kind>
class PointCard : public Logic<Control, PointArgs> {
public:
    void setView() override { this->node().setY(l_global->HOME_BOTTOM_HEIGHT); }

    void onImage_selectShipBgClick() { this->close(); }
    void onButton_FQClick() {
        const PointArgs point = this->argu();
        l_command->createModule(modules::AlertPanel,
                                {.msg = l_lang->getClientText(fmt::format("GIVEUPPOINT_ALERT_{}", kind)),
                                 .callback = {this, [this, point](bool yes) {
                                                  if (!yes) return;
                                                  this->ask(CG_GIVEUPPOINT,
                                                            {.exploreId = point.point.exploreId,
                                                             .infoType = point.point.infoType},
                                                            &PointCard::onGivenUp);
                                              }}});
    }

protected:
    void showButtons(const PointArgs& point) {
        this->view->Node_1->setVisible(!point.canDelete);
        this->view->Node_2->setVisible(point.canDelete);
    }

    /// The first two things of the point's reward that drop at all.
    static void showDrops(const WireExplorePoint& point, const std::array<DropSlot, 2>& slots) {
        for (const DropSlot& slot : slots)
            slot.frame->setVisible(false);
        const auto drops =
            dropRow(l_cfg2profile->explore_explore.getExReward<int>(point.exploreBeanId), slots.size());
        for (std::size_t i = 0; i < drops.size(); ++i) {
            slots[i].frame->setVisible(true);
            slots[i].count->setText(StringUtil::format(drops[i].num));
            slots[i].icon->setImage(Profile_Item::getItemIcon(drops[i].itemId));
        }
    }

    /// The point is the send list's target: its star, at the first difficulty, with no owner.
    void send() {
        const WireExplorePoint& point = this->argu().point;
        l_command->createModule(modules::Ship_Expedition,
                                {.galaxyId = point.galaxyId, .posZ = point.posZ, .starId = point.starId});
    }

private:
    void onGivenUp(const CommonResultMsgMessage& answer) {
        l_QvTipsLabel->alert(
            l_lang->getResultText(fmt::format("GIVEUPPOINT_{}_RESULT_", kind), answer.result));
        if (answer.succeeded()) this->close();
    }
};

}  // namespace qf
