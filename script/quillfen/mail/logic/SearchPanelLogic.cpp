#include "script/quillfen/mail/logic/SearchPanelLogic.h"

#include "script/base/util/Number.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mail.h"

namespace qf {

void SearchPanelLogic::onButton_SearchClick() {
    const std::string name = view->TextField_Search->text();
    if (!search_.mailPageIndex || name.empty()) return;
    search_.callback();
    l_msgSender->sendMessage(CG_SEARCHMAIL, {.name = name, .mailPageIndex = toInt(*search_.mailPageIndex)});
}

void SearchPanelLogic::clearText() {
    view->TextField_Search->setText("");
}

}  // namespace qf
