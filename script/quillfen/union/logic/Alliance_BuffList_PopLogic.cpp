/*
 * Lists what opening a galaxy buff costs beside what the alliance holds, then sends the request to
 * open it. A fill reads the prices from the config table and the stock from the alliance store,
 * and turns them into rows. The same pass leaves its verdict in canOpen_, which the button reads
 * on a later tap, so the verdict is as old as the last fill.
 */
#include "script/quillfen/union/logic/Alliance_BuffList_PopLogic.h"

#include <array>

#include <fmt/format.h>

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/component/HomeBars.h"
#include "script/component/Theme.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/union/model/Territory.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"

namespace qf {

void Alliance_BuffList_PopLogic::setView() {
    placeAboveBottomBar(node(), *view->Image_45, *view->Sprite_Production);
}

void Alliance_BuffList_PopLogic::updateView(const WireLeagueBuff& entry) {
    const auto& marks = l_cfg2profile->mark_mark;
    const int galaxy = entry.belongGalaxy;
    // Slot for slot, this must keep the order of held below, because buffCostLines takes the two
    // arrays as a pair. Moving an entry in just one of them would weigh a cost against another
    // resource's stock.
    const std::array<Long, 7> costs{
        marks.getStartResource1<Long>(galaxy), marks.getStartResource2<Long>(galaxy),
        marks.getStartResource3<Long>(galaxy), marks.getStartResource4<Long>(galaxy),
        marks.getStartResource5<Long>(galaxy), marks.getStartResource6<Long>(galaxy),
        marks.getStartResource7<Long>(galaxy)};
    const UnionRecord& stock = l_profile->union_->getUnionInfo();
    const std::array<Long, 7> held{stock.resourceA,      stock.resourceB,       stock.resourceC,
                                   stock.resourceD,      stock.leagueResourceA, stock.leagueResourceB,
                                   stock.leagueResourceC};
    // Seven resources share five rows of widgets. line.row picks the row and has to stay within 0
    // to 4, while line.resource picks the icon and the name.
    const std::array names{view->name_1, view->name_2, view->name_3, view->name_4, view->name_5};
    const std::array needs{view->number1_1, view->number2_1, view->number3_1, view->number4_1,
                           view->number5_1};
    const std::array haves{view->number1_2, view->number2_2, view->number3_2, view->number4_2,
                           view->number5_2};
    const std::array icons{view->shuijin, view->taijin, view->nengyuan, view->diguobi, view->kejikuang};

    // One unmet line is enough to turn this false, and no later line turns it back. A buff with no
    // cost lines leaves it true.
    canOpen_ = true;
    for (const BuffCostLine& line : buffCostLines(costs, held)) {
        const auto row = static_cast<std::size_t>(line.row);
        icons[row]->setImage(buffCostIcon(line.resource));
        names[row]->setText(
            l_lang->getClientText(fmt::format("Alliance_BuffList_PopLogic_StartResource{}", line.resource)));
        needs[row]->setText(std::to_string(line.cost));
        haves[row]->setText(std::to_string(line.held));
        if (line.met()) {
            haves[row]->setColor(theme::kGood);
        } else {
            canOpen_ = false;
        }
    }
}

void Alliance_BuffList_PopLogic::onButton_NowShipClick() {
    if (!canOpen_) {
        l_QvTipsLabel->alert(l_lang->getClientText("Alliance_BuffList_PopLogic_NO_CANOPEN"), SHOWTYPE::UP);
        return;
    }
    // Just the buff's id goes out, not the costs, and the popup closes without waiting for an
    // answer.
    l_msgSender->sendMessage(CG_OPEN_LEAGUEBUFF_LIST, {.id = argu().id});
    close();
}

}  // namespace qf
