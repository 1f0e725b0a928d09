#pragma once

#include "platform/core/Shared.h"
#include "script/quillfen/mail/control/Mail_ItemControl.h"
#include "script/stores/MailRecord.h"

namespace qf {

struct MailRowArgs {
    Shared<MailRecord> mail;
    /// Hears the mail's id with the record when the row is ticked, and with null when it is unticked.
    Callback<void(Long, Shared<MailRecord>)> onSelect;
};

/// One mail in the mailbox: who, when, its title and the start of its text, and a box to tick it.
class Mail_ItemLogic final : public PartLogic<Mail_ItemControl, MailRowArgs> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const MailRowArgs& row) override;

    /// Ticks or unticks the row, and says so.
    void setCheckBoxState(bool ticked);
    [[nodiscard]] bool ticked() const { return view->CheckBox_Select->checked(); }
    [[nodiscard]] const Shared<MailRecord>& mail() const { return row_.mail; }

    void onButton_MailClick();

private:
    void onRead(const Shared<MailRecord>& mail);
    void showReadState();
    void report(bool ticked);

    MailRowArgs row_;
};

}  // namespace qf
