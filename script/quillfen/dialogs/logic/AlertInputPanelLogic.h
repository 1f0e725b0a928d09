#pragma once

#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/control/AlertInputPanelControl.h"

namespace qf {

/// The dialog that asks for one line of text. It answers first and closes second.
class AlertInputPanelLogic final : public Logic<AlertInputPanelControl, AlertInputArgs> {
public:
    void updateView(const AlertInputArgs& args) override;

    void onButton_confirmClick() { answer(true); }
    void onButton_cancelClick() { answer(false); }

private:
    void answer(bool confirmed);

    Callback<void(bool, const std::string&)> callback_;
};

}  // namespace qf
