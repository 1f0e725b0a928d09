#include "script/quillfen/dialogs/logic/AlertPanelLogic.h"

namespace qf {

void AlertPanelLogic::setView() {
    // The buttons work while the dialog pops in, and an answer given then must not be lost.
    callback_ = argu().callback;
}

void AlertPanelLogic::updateView(const AlertArgs& args) {
    view->label_text->setText(args.msg);
    if (args.confirm) view->button_confirm->setText(*args.confirm);
    if (args.cancel) view->button_cancel->setText(*args.cancel);

    callback_ = args.callback;
    if (callback_) return;
    view->button_cancel->setVisible(false);
    view->button_confirm->setX(view->button_confirm->parent()->size().width / 2);
}

void AlertPanelLogic::answer(bool confirmed) {
    close();
    callback_(confirmed);
}

}  // namespace qf
