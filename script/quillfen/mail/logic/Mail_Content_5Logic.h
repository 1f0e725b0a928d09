#pragma once

#include "script/quillfen/mail/control/Mail_Content_5Control.h"

namespace qf {

/// The column headings over a scouted base's resources. Form 1 is the only one in use.
class Mail_Content_5Logic final : public PartLogic<Mail_Content_5Control, int> {
public:
    void updateView(const int& form) override {
        view->Panel_1->setVisible(form == 1);
        view->Panel_2->setVisible(false);
    }
};

}  // namespace qf
