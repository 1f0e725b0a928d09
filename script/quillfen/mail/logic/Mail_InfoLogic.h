#pragma once

#include <deque>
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
    void AddOneRoundDate(std::string_view round, std::size_t number);

    /// The rows added in one step of the fill: a round of thousands of entries is built over many frames,
    /// and a report of thousands of rounds is read round by round as the fill reaches them.
    static constexpr std::size_t kRowsPerStep = 24;
    /// The rounds that the list shows at most. A real battle is over in a handful; a forged report of half a
    /// million empty rounds would otherwise add rows for minutes. One row more tells how many are left out.
    static constexpr std::size_t kMostRoundsListed = 200;

private:
    /// One line of the list, read before any is built.
    struct Row {
        enum class Kind { Round, Paragraph, Hurt };
        Kind kind = Kind::Paragraph;
        std::string text;
        std::string num;
        LineStyle style = LineStyle::Reader;
    };

    void readRound(std::string_view round, std::size_t number);
    void addStep();
    [[nodiscard]] std::size_t roundsListed() const;
    void addRow(const Row& row);
    void addParagraphTitle(const std::string& text, LineStyle style);
    void addAttacks(std::string_view field, bool reader);
    void addFlagship(std::string_view field, bool reader);
    void addLosses(std::string_view field, bool reader);

    /// The rounds read but not yet shown, and the next round to read.
    std::deque<Row> rows_;
    std::size_t nextRound_ = 0;
};

}  // namespace qf
