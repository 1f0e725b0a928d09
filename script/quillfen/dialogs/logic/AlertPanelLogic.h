#pragma once

#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/dialogs/control/AlertPanelControl.h"

namespace qf {

/// The confirm dialog. It closes first and answers second, so the answer may open another.
class AlertPanelLogic final : public Logic<AlertPanelControl, AlertArgs> {
public:
    void setView() override;
    void updateView(const AlertArgs& args) override;

    void onButton_confirmClick() { answer(true); }
    void onButton_cancelClick() { answer(false); }

private:
    void answer(bool confirmed);

    Callback<void(bool)> callback_;
};

}  // namespace qf
