/*
 * Shows one buff with its description, its remaining time and the items that grant it. The chosen
 * id ties the steps together: updateBuff uses it to pass over records of other buffs and to ask
 * the store whether this one runs. The items are added to the list in turns.
 */
#include "script/quillfen/basegain/logic/BaseGain_InfoLogic.h"

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Countdown.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/queue/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

using State = BaseGain_InfoControl::Buff;

std::vector<std::string> itemsOf(int buffId) {
    std::vector<std::string> items;
    for (std::string& piece : StringUtil::split(l_cfg2profile->buff_buff.getBuffItem(buffId), '|')) {
        // Empty pieces are dropped, so "5||6" gives two items and an empty text gives none.
        if (!piece.empty()) items.push_back(std::move(piece));
    }
    return items;
}

}  // namespace

void BaseGain_InfoLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
    view->show(State::None);
}

void BaseGain_InfoLogic::addSlot() {
    l_framework->addSlot2Signal(this, GC_UPDATEBUFF, &BaseGain_InfoLogic::onBuffChanged);
}

void BaseGain_InfoLogic::updateView(const int& buffId) {
    // Set before updateBuff, which compares records with it.
    buffId_ = buffId;
    view->label_title->setText(std::string{l_cfg2profile->buff_buff.getBuffName(buffId)});
    view->Text_Desc->setText(std::string{l_cfg2profile->buff_buff.getBuffDesc(buffId)});
    updateBuff(l_profile->buff->getBuffById(buffId).get());
    fillStaggered(*view->listView_bag, itemsOf(buffId), {this, &BaseGain_InfoLogic::addItem});
}

void BaseGain_InfoLogic::updateBuff(const WireBuff* buff) {
    if (buff && buff->buffId != buffId_) return;
    // The store decides whether the buff runs, even when a record was passed in. A null record
    // gets this far too and shows the buff as idle if the store has none.
    if (!l_profile->buff->getBuffById(buffId_)) return view->show(State::Idle);
    view->Text_Desc->setText(std::string{l_cfg2profile->buff_buff.getBuffDesc(buffId_)});
    view->show(State::Running);
    // A copy: the record may be the message, which is gone once its slots have run.
    const Long endTime = buff ? buff->buffEndTime : l_profile->buff->getBuffById(buffId_)->buffEndTime;
    // The time left is worked out from the end time at each call, and the view turns idle when it
    // runs out, without waiting for a message.
    countDown(*view->Text_4, [endTime] { return l_profile->role->secondsUntil(endTime); },
              {this, [this] { view->show(State::Idle); }});
}

void BaseGain_InfoLogic::addItem(const std::string& itemId) {
    const auto id = toId<int>(itemId);
    if (!id) return;
    addPart(*view->listView_bag, modules::Props, {.itemId = *id});
}

}  // namespace qf
