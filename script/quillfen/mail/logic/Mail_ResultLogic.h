#pragma once

#include "script/quillfen/mail/control/Mail_ResultControl.h"

namespace qf {

/// The word over a battle's report: victory, or defeat.
class Mail_ResultLogic final : public PartLogic<Mail_ResultControl, bool> {
public:
    void updateView(const bool& victory) override {
        view->Image_result->setImage(victory ? "image/panel/victory_wenzi.png"
                                             : "image/panel/defeat_wenzi.png");
    }
};

}  // namespace qf
