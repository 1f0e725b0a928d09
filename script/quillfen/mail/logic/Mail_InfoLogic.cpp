/*
 * Turns the rounds of a battle report into list rows, a limited number per step so that a long
 * report does not block a frame. Reading and showing are separate: readRound and its helpers only
 * append to rows_, while addRow builds the views. addStep ties them together, refilling the queue
 * from nextRound_ and showing rows from its front until both run out. Row order in the queue is
 * the order on screen.
 */
#include "script/quillfen/mail/logic/Mail_InfoLogic.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/component/StaggeredFill.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/mail/logic/Mail_Content_1Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_4Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_7Logic.h"
#include "script/quillfen/mail/model/BattleReport.h"

namespace qf {
namespace {

// The short key is wrapped into the full one before the search: ATTACK_TYPE_3 is looked up as
// lang_client_1_ATTACK_TYPE_3_1.
bool hasClientText(std::string_view shortKey) {
    return l_lang->find(fmt::format("lang_client_1_{}_1", shortKey)).has_value();
}

}  // namespace

void Mail_InfoLogic::setView() {
    // Stacked over the mail, so that Back returns to it.
    l_framework->setPanelSize(*view);
    view->listView_bag->setShowScrollBar(true);
}

void Mail_InfoLogic::updateView(const MailInfoArgs& report) {
    // The queue and the round counter start over together; rows left from an earlier report would
    // otherwise show up in this one.
    rows_.clear();
    nextRound_ = 0;
    // Past this check the report is present and has rounds, which addStep and roundsListed rely on
    // when they dereference it.
    if (!report.report || report.report->rounds.empty()) return stopFilling(*view->listView_bag);
    // The fill ends itself once every round is read and shown.
    fillStaggered(*view->listView_bag, std::numeric_limits<std::size_t>::max(),
                  {this, [this](std::size_t) { addStep(); }});
}

void Mail_InfoLogic::AddOneRoundDate(std::string_view round, std::size_t number) {
    // Below the rows that a fill may still be adding.
    const std::size_t from = rows_.size();
    // The tail of rows_ serves as scratch space. With 10 rows waiting and a round of 5, rows 10 to
    // 14 are shown and then cut off, leaving the 10 for the fill.
    readRound(round, number);
    for (std::size_t at = from; at < rows_.size(); ++at)
        addRow(rows_[at]);
    rows_.resize(from);
}

void Mail_InfoLogic::readRound(std::string_view round, std::size_t number) {
    rows_.push_back({.kind = Row::Kind::Round, .text = l_lang->getClientText("MAIL_TEXT_1", number)});
    const auto fields = roundFields(round, argu().flag);
    // The fields are picked by position, not in sequence: one side's attacks, the losses of the
    // other side, then the attacker's flagship, and the same again with the sides swapped.
    addAttacks(fields[0], true);
    addLosses(fields[4], false);
    addFlagship(fields[2], true);
    addAttacks(fields[3], false);
    addLosses(fields[1], true);
    addFlagship(fields[5], false);
}

std::size_t Mail_InfoLogic::roundsListed() const {
    return std::min(argu().report->rounds.size(), kMostRoundsListed);
}

void Mail_InfoLogic::addStep() {
    const std::vector<std::string_view>& rounds = argu().report->rounds;
    const std::size_t listed = roundsListed();
    // A round is read whole, so the queue may pass the limit. With 10 rows a round, three rounds
    // are read, 24 of the 30 rows are shown and 6 wait; the next step starts from those 6.
    while (rows_.size() < kRowsPerStep && nextRound_ < listed) {
        readRound(rounds[nextRound_], nextRound_ + 1);
        ++nextRound_;
        // True just once, right after the last listed round is read, so the note ends the list.
        // For 500 rounds, 200 are listed and the note says 300.
        if (nextRound_ == listed && listed < rounds.size()) {
            addParagraphTitle(l_lang->getClientText("Mail_InfoLogic_ROUNDS_LEFT_OUT", rounds.size() - listed),
                              LineStyle::Reader);
        }
    }
    for (std::size_t added = 0; added < kRowsPerStep && !rows_.empty(); ++added) {
        addRow(rows_.front());
        rows_.pop_front();
    }
    // An empty queue alone is not the end: a step that read exactly 24 rows empties it while
    // rounds may still remain.
    if (rows_.empty() && nextRound_ == listed) stopFilling(*view->listView_bag);
}

void Mail_InfoLogic::addAttacks(std::string_view field, bool reader) {
    // An empty field adds no row at all, while a field with text but no entries gets a line of its
    // own below.
    if (field.empty()) return;
    const LineStyle style = reader ? LineStyle::Reader : LineStyle::Other;
    const auto entries = reviewMoment(field);
    if (entries.empty())
        return addParagraphTitle(l_lang->getClientText(reader ? "MAIL_TEXT_6" : "MAIL_TEXT_7"), style);
    for (const RoundEntry& entry : entries) {
        // The kind comes from the report: one that the texts lack shows as its key, and asks for nothing.
        const std::string kind = fmt::format("ATTACK_TYPE_{}", entry.key);
        const std::string weapon = hasClientText(kind) ? l_lang->getClientText(kind) : kind;
        addParagraphTitle(l_lang->getClientText(reader ? "MAIL_TEXT_5" : "MAIL_TEXT_9", weapon, entry.damage),
                          style);
        if (!entry.extra.empty()) {
            addParagraphTitle(
                l_lang->getClientText(reader ? "MAIL_TEXT_STR_11" : "MAIL_TEXT_STR_10", entry.extra), style);
        }
    }
}

void Mail_InfoLogic::addFlagship(std::string_view field, bool reader) {
    // Unlike attacks, a field without entries adds nothing here.
    for (const RoundEntry& entry : reviewMoment(field)) {
        addParagraphTitle(
            l_lang->getClientText(reader ? "MAIL_TEXT_4" : "MAIL_TEXT_8", entry.key, entry.damage),
            reader ? LineStyle::Reader : LineStyle::Other);
    }
}

void Mail_InfoLogic::addLosses(std::string_view field, bool reader) {
    // Here the flag tells whose ships were lost, not who fired, and it chooses both the name
    // prefix and the style.
    const std::string who = l_lang->getClientText(reader ? "Mail_InfoLogic_ME" : "Mail_InfoLogic_ENEMY");
    for (const LostShip& ship : reviewship(field)) {
        rows_.push_back({.kind = Row::Kind::Hurt,
                         .text = who + ship.name,
                         .num = ship.num,
                         .style = reader ? LineStyle::Reader : LineStyle::Other});
    }
}

void Mail_InfoLogic::addParagraphTitle(const std::string& text, LineStyle style) {
    rows_.push_back({.kind = Row::Kind::Paragraph, .text = text, .style = style});
}

// The only place where a queued row becomes a view; num is used by the Hurt kind alone.
void Mail_InfoLogic::addRow(const Row& row) {
    switch (row.kind) {
        case Row::Kind::Round: addView<Mail_Content_7Control>(*view->listView_bag, row.text); return;
        case Row::Kind::Paragraph:
            addView<Mail_Content_1Control>(*view->listView_bag, {.ADType = row.style, .text1 = row.text});
            return;
        case Row::Kind::Hurt:
            addView<Mail_Content_4Control>(*view->listView_bag,
                                           {.ADType = row.style, .entries = {{row.text, row.num}}});
            return;
    }
}

}  // namespace qf
