/*
 * Passes the typed name to the mail store's search, but only once updateView has supplied a page
 * index and the field holds text.
 */
#include "script/quillfen/mail/logic/SearchPanelLogic.h"

#include "script/stores/Profile.h"
#include "script/stores/Profile_Mail.h"

namespace qf {

void SearchPanelLogic::onButton_SearchClick() {
    const std::string name = view->TextField_Search->text();
    if (!search_.mailPageIndex || name.empty()) return;
    l_profile->mail->searchMail(name, *search_.mailPageIndex);
}

void SearchPanelLogic::clearText() {
    view->TextField_Search->setText("");
}

}  // namespace qf
