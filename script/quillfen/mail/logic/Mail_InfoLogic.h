#pragma once

#include <string>
#include <vector>

#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/control/Mail_InfoControl.h"
#include "script/quillfen/mail/model/LineStyle.h"

namespace qf {

/// A battle round by round, as the reader saw it: what each side fired, what it lost, and its flagship.
class Mail_InfoLogic final : public Logic<Mail_InfoControl, MailInfoArgs> {
public:
    void setView() override;
    void updateView(const MailInfoArgs& report) override;

    /// Adds the rows of one round at once.
    void AddOneRoundDate(const std::string& round, std::size_t number);

    /// The rows added in one step of the fill: a round of thousands of entries is built over many frames.
    static constexpr std::size_t kRowsPerStep = 24;

private:
    /// One line of the list, read before any is built.
    struct Row {
        enum class Kind { Round, Paragraph, Hurt };
        Kind kind = Kind::Paragraph;
        std::string text;
        std::string num;
        LineStyle style = LineStyle::Reader;
    };

    void readRound(const std::string& round, std::size_t number);
    void addStep(std::size_t step);
    void addRow(const Row& row);
    void addParagraphTitle(const std::string& text, LineStyle style);
    void addAttacks(const std::string& field, bool reader);
    void addFlagship(const std::string& field, bool reader);
    void addLosses(const std::string& field, bool reader);

    std::vector<Row> rows_;
};

}  // namespace qf
