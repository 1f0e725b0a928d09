/*
 * Fills a one-line text prompt from its arguments and passes the typed text, with the yes or no,
 * to the caller's callback.
 */
#include "script/quillfen/dialogs/logic/AlertInputPanelLogic.h"

namespace qf {

void AlertInputPanelLogic::updateView(const AlertInputArgs& args) {
    view->label_title->setText(args.title);
    view->editbox->setMaxBytes(args.maxBytes);
    view->editbox->setText(args.text);
    callback_ = args.callback;
}

void AlertInputPanelLogic::answer(bool confirmed) {
    callback_(confirmed, view->editbox->text());
    close();
}

}  // namespace qf
