/*
 * Shows one buff of a list and keeps its remaining time current. updateView() stores the id, fills
 * the texts and the icon from the sheet, then applies what the profile holds. Later update
 * messages come through the slot to the same updateBuff(), which relies on that stored id to drop
 * those of other buffs.
 */
#include "script/quillfen/basegain/logic/BaseGain_ItemLogic.h"

#include "script/base/GlobalConfig.h"
#include "script/base/util/PicturePath.h"
#include "script/component/Countdown.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/basegain/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void BaseGain_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, GC_UPDATEBUFF, &BaseGain_ItemLogic::onBuffChanged);
}

void BaseGain_ItemLogic::updateView(const int& buffId) {
    buffId_ = buffId;
    const auto& sheet = l_cfg2profile->buff_buff;
    view->label_name->setText(std::string{sheet.getBuffName(buffId)});
    view->label_desc->setText(std::string{sheet.getBuffDesc(buffId)});
    view->image_icon->setImage(picturePath(l_itemPath, sheet.getBuffIcon(buffId)));
    const auto running = l_profile->buff->getBuffById(buffId);
    updateBuff(running.get());
}

void BaseGain_ItemLogic::updateBuff(const WireBuff* buff) {
    if (!buff) return view->Text_djs->setVisible(false);
    if (buff->buffId != buffId_) return;
    // Ends the countdown of an earlier call first, so that an extended buff has a single one
    // writing to the label.
    stopCountDown(*view->Text_time);
    // A copy: the record may be the message, which is gone once its slots have run.
    const Long endTime = buff->buffEndTime;
    const bool running = l_profile->role->secondsUntil(endTime) > 0;
    view->Text_djs->setVisible(running);
    if (!running) return;
    // The closure works out the seconds from the end time at each call, so no remaining count is
    // stored here that could drift.
    countDown(*view->Text_time, [endTime] { return l_profile->role->secondsUntil(endTime); },
              {this, [this] { view->Text_djs->setVisible(false); }});
}

void BaseGain_ItemLogic::onButton_2Click() {
    l_command->createModule(modules::BaseGain_Info, buffId_);
}

}  // namespace qf
