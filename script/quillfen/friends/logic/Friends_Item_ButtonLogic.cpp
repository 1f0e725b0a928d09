/*
 * Fills the action bar of one commander's row and carries out its taps. The fill is kept from
 * updateView, and the handlers read the record, the list and the answer callback from it, so a tap
 * acts on the latest fill. Requests are not sent from here: accepting and refusing go to the
 * callback that came with the fill.
 */
#include "script/quillfen/friends/logic/Friends_Item_ButtonLogic.h"

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/home/Modules.h"

namespace qf {

void Friends_Item_ButtonLogic::updateView(const FriendRowArgs& fill) {
    fill_ = fill;
    using Set = Friends_Item_ButtonControl::Set;
    switch (fill.list) {
        case FriendType::Friend:
        case FriendType::Enemy: view->show(Set::Listed); break;
        case FriendType::Black: view->show(Set::Blocked); break;
        case FriendType::Apply: view->show(Set::Request); break;
    }
    // Disabled after each fill, whichever set of buttons is shown.
    view->Button_qw->setEnabled(false);
}

void Friends_Item_ButtonLogic::onButton_slClick() {
    if (!fill_.record) return;
    // This copy keeps the record alive for the chat's arguments, even if closing the panels
    // destroys this bar and its fill_.
    const auto record = fill_.record;
    l_framework->closeAllPanel();
    l_command->createModule(
        modules::Friends_Chat,
        {.channel = ChatType::Private, .roleName = record->roleName, .roleId = record->roleId});
}

void Friends_Item_ButtonLogic::onButton_infoClick() {
    if (!fill_.record) return;
    const FriendRecord& record = *fill_.record;
    l_command->createModule(modules::Players_Info, PlayerArgs{.roleId = record.roleId,
                                                              .roleName = record.roleName,
                                                              .friType = fill_.list,
                                                              .galaxyId = record.galaxyId,
                                                              .posZ = record.posZ});
}

void Friends_Item_ButtonLogic::onButton_jsClick() {
    // Without a record or a callback the tap does nothing.
    if (fill_.record && fill_.answer) fill_.answer(fill_.record->roleId, true);
}

void Friends_Item_ButtonLogic::onButton_jjClick() {
    if (fill_.record && fill_.answer) fill_.answer(fill_.record->roleId, false);
}

}  // namespace qf
