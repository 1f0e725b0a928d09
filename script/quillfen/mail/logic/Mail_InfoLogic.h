#pragma once

#include <string>

#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/control/Mail_InfoControl.h"
#include "script/quillfen/mail/model/LineStyle.h"

namespace qf {

/// A battle round by round, as the reader saw it: what each side fired, what it lost, and its flagship.
class Mail_InfoLogic final : public Logic<Mail_InfoControl, MailInfoArgs> {
public:
    void setView() override;
    void updateView(const MailInfoArgs& report) override;

    void AddOneRoundDate(const std::string& round, std::size_t number);

private:
    void addRound(const std::string& title);
    void addParagraphTitle(const std::string& text, LineStyle style);
    void addHurtDetails(const std::string& name, const std::string& num, LineStyle style);
    void addAttacks(const std::string& field, bool reader);
    void addFlagship(const std::string& field, bool reader);
    void addLosses(const std::string& field, bool reader);
};

}  // namespace qf
