/*
 * Shows the mails of one tab, or the results of a search, as rows of a list, and keeps the ticks
 * for deleting several at once. showTab empties the list and asks for page 1; the answer reaches
 * checkMailListBack, where placeNewcomers matches the present rows to the store and addMails
 * appends the rest step by step. isPageEnabled_ stays false from the change of tab until
 * releaseTabs, which the last row, an answer with nothing to add or a lost link calls. The list's
 * children are named by mail id, and rows_ finds their logic by the same id.
 */
#include "script/quillfen/mail/logic/MailPanelLogic.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "script/base/language/Lang.h"
#include "script/component/Badge.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Mail.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/logic/Mail_ItemLogic.h"
#include "script/quillfen/mail/logic/SearchPanelLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/signal/Signal_Login.h"
#include "script/stores/signal/Signal_Mail.h"

namespace qf {
namespace {

/// Room between the search bar and the list.
constexpr double kSearchGap = 8;

bool offersSearch(MailPageIndex tab) {
    return tab == kInboxTab || tab == kSavedTab;
}

}  // namespace

void MailPanelLogic::setView() {
    l_framework->setPanelSize(*view);
    // The buttons must stand in the order of the pages, because a tab is selected by its page
    // number less one: page 3 lights the third button, position 2.
    tabs_.bind({view->Button_Inbox, view->Button_Union, view->Button_Report, view->Button_Save});
    view->ListView_Mail->setShowScrollBar(true);
    // Measured before the search bar can shorten the list; showSearchBar and hideSearchBar both
    // work from this height.
    listHeight_ = view->ListView_Mail->size().height;
    showSelectAll(false);
}

void MailPanelLogic::addCallBack() {
    view->ListView_Mail->setScrollListener({this, &MailPanelLogic::onScroll});
}

void MailPanelLogic::requestMsg() {
    l_msgSender->sendMessage(CG_NEWMAILNUMS);
}

void MailPanelLogic::addSlot() {
    // A search's answer is a list too, and is sent without waiting for it.
    hear(CG_GETMAILLIST, &MailPanelLogic::checkMailListBack);
    // Tabs and paging wait for a page, which a lost link never brings.
    l_framework->addSlot2Signal(this, g_signal_Socket_Closed, &MailPanelLogic::releaseTabs);
    l_framework->addSlot2Signal(this, g_signal_Delete_Mail, &MailPanelLogic::deleteMailClick);
    l_framework->addSlot2Signal(this, g_signal_Search_Mail, &MailPanelLogic::searchMailList);
    l_framework->addSlot2Signal(this, GC_NEWMAILNUMS, &MailPanelLogic::setNewMailNums);
    l_framework->addSlot2Signal(this, GC_NEWMAILTIPS, &MailPanelLogic::reloadFirstPage);
}

void MailPanelLogic::updateView() {
    // On the first call no tab is shown yet, so this sends the request for the first page. Later
    // it leaves an inbox that is already shown as it is.
    showTab(kInboxTab);
}

void MailPanelLogic::updateMailWithType(MailPageIndex tab) {
    if (isPageEnabled_) return showTab(tab);
    // The tab lights at once, and its mails come once the page that is filling in is done.
    waitingTab_ = tab;
    // Another tap during the wait replaces waitingTab_, so only the tab tapped last is loaded.
    tabs_.select(toInt(tab) - 1);
}

void MailPanelLogic::showTab(MailPageIndex tab) {
    if (!isPageEnabled_) return;
    // Cleared here so that a tab remembered earlier is not opened after this one.
    waitingTab_.reset();
    isPageEnabled_ = false;
    tabs_.select(toInt(tab) - 1);
    if (tab != shownTab_) {
        // Lets the first row of the new tab scroll the list to the top once; pages added later
        // leave the player's position alone.
        isTop_ = false;
        shownTab_ = tab;
        view->label_emptyHint->setText(
            l_lang->getClientText("MAIL_EMPTY_HINT_" + std::to_string(toInt(tab))));
        forgetRows();
        selectItem_.clear();
        showSelectAll(false);
        l_profile->mail->getMailListWithPage(tab);
        l_msgSender->sendMessage(CG_GETMAILLIST, {.mailPageIndex = toInt(tab), .pageNo = 1});
    } else {
        // The tab is on screen already and no answer is awaited that would release the tabs, so
        // they are released here.
        isPageEnabled_ = true;
    }
    hideSearchBar();
}

void MailPanelLogic::checkMailListBack() {
    // While the store lists a search's results, searchMailList fills the rows, and a tab's page
    // must not be mixed in.
    if (!shownTab_ || l_profile->mail->getMialListType() == MailListMode::Search) return;
    const auto mails = l_profile->mail->getMailListWithPage(*shownTab_);
    if (mails) placeNewcomers(*mails);
    addMails(mails);
}

// A mail that has come in among those shown, such as a new report at the top, gets its row in its place,
// and one that the store has let go loses its row; the list then holds the first of the tab's mails in
// their order, and addMails goes on below them.
void MailPanelLogic::placeNewcomers(const MailList& mails) {
    // A fill still running would go on adding rows by positions that the changes below make stale.
    stopFilling(*view->ListView_Mail);
    std::set<Long> held;
    for (const auto& mail : mails)
        held.insert(mail->mailId);
    for (auto row = rows_.begin(); row != rows_.end();) {
        if (held.contains(row->first)) {
            ++row;
            continue;
        }
        if (Node* node = view->ListView_Mail->childByName(std::to_string(row->first))) node->remove();
        selectItem_.erase(row->first);
        row = rows_.erase(row);
    }
    const auto hasRow = [this](const Shared<MailRecord>& mail) { return rows_.contains(mail->mailId); };
    // Searching from the end finds the last mail that has a row. With the store at 9, 8, 7, 6 and
    // rows for 8 and 7, shown is 3: mail 9 is inserted at position 0, and 6 is left to addMails.
    // Without any row, shown is 0 and nothing is inserted.
    const auto lastShown = std::ranges::find_if(mails.rbegin(), mails.rend(), hasRow);
    const auto shown = static_cast<std::size_t>(mails.rend() - lastShown);
    for (std::size_t index = 0; index < shown; ++index) {
        if (!hasRow(mails[index])) insertRow(mails[index], index);
    }
    view->ListView_Mail->refreshView();
}

void MailPanelLogic::insertRow(const Shared<MailRecord>& mail, std::size_t index) {
    const MailRowArgs row{.mail = mail, .onSelect = {this, &MailPanelLogic::checkBoxSelectClick}};
    auto holder = std::make_unique<Node>();
    auto& control = addView<Mail_ItemControl>(*holder, row);
    // The name is how placeNewcomers and deleteMailClick find the row's node again.
    holder->setName(std::to_string(mail->mailId));
    holder->setSize(control.node().size());
    // Only the pointer moves, not the node, so control still refers to the same row below.
    view->ListView_Mail->insertItem(std::move(holder), index);
    rows_[mail->mailId] = control.logic;
}

// New mail may belong to the tab that is open; the tab's first page shows it.
void MailPanelLogic::reloadFirstPage(const NewMailTipsBackMessage& tips) {
    // It asks only when no other page is on its way. The answer takes the usual path, and
    // placeNewcomers sets the new mails above the rows already there.
    if (tips.tip != 1 || !shownTab_ || !isPageEnabled_ || loading_) return;
    if (l_profile->mail->getMialListType() == MailListMode::Search) return;
    l_msgSender->sendMessage(CG_GETMAILLIST, {.mailPageIndex = toInt(*shownTab_), .pageNo = 1});
}

void MailPanelLogic::addMails(const std::optional<MailList>& mails) {
    stopFilling(*view->ListView_Mail);
    // No last row will come to release the tabs when there is nothing to add, so each early return
    // does it itself.
    if (!mails) return releaseTabs();
    view->Node_empty->setVisible(mails->empty());
    // The rows are the first mails of the list in the same order, so their number is the position
    // of the first mail without a row. With 20 rows and 40 mails, positions 20 to 39 are added.
    const std::size_t first = view->ListView_Mail->itemCount();
    if (first >= mails->size()) return releaseTabs();
    // The rows are filled in over time, so the callback owns its own list of records and does not
    // depend on the caller's.
    MailList toAdd(mails->begin() + static_cast<std::ptrdiff_t>(first), mails->end());
    // Taken before toAdd is moved into the callback, since the order in which a call's arguments
    // are evaluated is not fixed.
    const std::size_t count = toAdd.size();
    fillStaggered(*view->ListView_Mail, count,
                  {this, [this, toAdd = std::move(toAdd), first, count](std::size_t i) {
                       addRow(toAdd[i], first + i + 1, i + 1 == count);
                       if (i != 0) return;
                       view->ListView_Mail->refreshView();
                       if (isTop_) return;
                       isTop_ = true;
                       view->ListView_Mail->scrollToTop();
                   }});
}

void MailPanelLogic::addRow(const Shared<MailRecord>& mail, std::size_t /*position*/, bool last) {
    const MailRowArgs row{.mail = mail, .onSelect = {this, &MailPanelLogic::checkBoxSelectClick}};
    const auto existing = rows_.find(mail->mailId);
    // A mail that has a living row is refreshed in place, so it does not appear twice. If the
    // row's logic is gone, a new row takes over its entry.
    if (existing != rows_.end() && existing->second) {
        existing->second->updateView(row);
    } else {
        auto& control = addRecordRow<Mail_ItemControl>(*view->ListView_Mail, mail->mailId, row);
        rows_[mail->mailId] = control.logic;
    }
    if (last) releaseTabs();
}

void MailPanelLogic::releaseTabs() {
    loading_ = false;
    isPageEnabled_ = true;
    // Not in the middle of the fill that released them.
    if (waitingTab_)
        after(0, [this] {
            // Checked again because a tap in the meantime may have shown a tab and cleared the
            // waiting one.
            if (waitingTab_) showTab(*waitingTab_);
        });
}

void MailPanelLogic::onScroll(ScrollviewEventType event) {
    switch (event) {
        case ScrollviewEventType::SCROLLVIEW_EVENT_BOUNCE_BOTTOM: return askForNextPage();
        case ScrollviewEventType::SCROLLVIEW_EVENT_BOUNCE_TOP:
            if (shownTab_ && offersSearch(*shownTab_)) showSearchBar();
            return;
        case ScrollviewEventType::SCROLLVIEW_EVENT_SCROLLING:
            // The spring back from a pull past the top is no scroll of the player's.
            if (showInput_ && view->ListView_Mail->scrollOffset().y > 0) hideSearchBar();
            return;
        default: return;
    }
}

void MailPanelLogic::askForNextPage() {
    if (!shownTab_ || loading_) return;
    const int rowCount = static_cast<int>(view->ListView_Mail->itemCount());
    // The total covers the whole tab, not just the pages received, so reaching it means that
    // nothing is left to fetch.
    if (l_profile->mail->getTotalMailNum(*shownTab_) <= rowCount) return;
    // Pages count from 1. If a page held 20 mails, 40 rows would ask for page 3, and so would 45,
    // because the division drops the rest and an incomplete page is asked for again.
    l_msgSender->sendMessage(CG_GETMAILLIST, {.mailPageIndex = toInt(*shownTab_),
                                              .pageNo = rowCount / GetMailListMessage::kMailsPerPage + 1});
    // Holds off further pulls until releaseTabs, so one page is not asked for several times.
    loading_ = true;
}

void MailPanelLogic::showSearchBar() {
    if (showInput_) return;
    const SearchArgs search{.mailPageIndex = shownTab_};
    ListView& list = *view->ListView_Mail;
    // The bar is built on the first pull and afterwards only hidden, so later pulls just give it
    // the current tab.
    if (!searchBar_) {
        auto& bar = addView<SearchPanelControl>(*view->Image_content, search);
        searchBar_ = bar.logic;
    } else {
        searchBar_->updateView(search);
    }
    Node& bar = searchBar_->node();
    const double barHeight = bar.size().height;
    // With a list 400 high and a bar of 50, the list shrinks to 342 and the bar's position is 350
    // above the list's, which leaves the gap of 8 between them.
    list.setHeight(listHeight_ - barHeight - kSearchGap);
    bar.setPosition({list.position().x, list.position().y + listHeight_ - barHeight});
    bar.setVisible(true);
    showInput_ = true;
}

void MailPanelLogic::hideSearchBar() {
    // The guard also covers a bar that was never built, since showInput_ is set only after
    // searchBar_ is.
    if (!showInput_) return;
    searchBar_->node().setVisible(false);
    searchBar_->clearText();
    view->ListView_Mail->setHeight(listHeight_);
    showInput_ = false;
}

void MailPanelLogic::searchMailList(const MailList& found) {
    // Emptying the list first makes addMails start with the first result instead of counting the
    // tab's rows as shown.
    forgetRows();
    // What was ticked is out of sight now, and must not be deleted unseen.
    selectItem_.clear();
    allSelect_ = false;
    showSelectAll(false);
    addMails(found);
    view->ListView_Mail->scrollToTop();
}

void MailPanelLogic::deleteMailClick(const MailList& removed) {
    for (const auto& mail : removed) {
        // The tick goes even when the mail has no row, so a later delete does not name a mail that
        // is gone.
        selectItem_.erase(mail->mailId);
        const auto row = rows_.find(mail->mailId);
        if (row == rows_.end()) continue;
        if (Node* node = view->ListView_Mail->childByName(std::to_string(mail->mailId))) node->remove();
        rows_.erase(row);
    }
    view->ListView_Mail->refreshView();
    view->Node_empty->setVisible(view->ListView_Mail->itemCount() == 0);
}

void MailPanelLogic::checkBoxSelectClick(Long mailId, const Shared<MailRecord>& mail) {
    // A row reports its untick by passing no mail.
    if (mail) {
        selectItem_[mailId] = mail;
    } else {
        selectItem_.erase(mailId);
    }
}

void MailPanelLogic::onButton_AllClick() {
    for (Mail_ItemLogic* row : rows())
        row->setCheckBoxState(!allSelect_);
    // Flipped only after the rows have been set from the old value: the first press finds false
    // and ticks them all, the next one unticks them.
    allSelect_ = !allSelect_;
    showSelectAll(allSelect_);
}

void MailPanelLogic::showSelectAll(bool all) {
    // The caption names what the next press will do. allSelect_ itself is not touched here.
    view->label_all->setText(l_lang->getClientText(all ? "SELECTNOSTRING" : "SELECTAll"));
}

void MailPanelLogic::onButton_DeleteClick() {
    if (selectItem_.empty()) return;
    std::string mailIds;
    // The records that the rows show, which the store may have replaced since the mails were ticked.
    MailList deleted;
    for (const auto& [id, mail] : selectItem_) {
        // Each id is followed by a semicolon, the last one too, so mails 12 and 15 give "12;15;".
        mailIds += std::to_string(id) + ";";
        const auto row = rows_.find(id);
        // The row is held weakly; once it is gone, the record kept at the time of the tick stands
        // in. The ticks themselves remain until deleteMailClick removes them.
        deleted.push_back(row != rows_.end() && row->second ? row->second->mail() : mail);
    }
    l_profile->mail->deleteMails({.mailIds = mailIds}, std::move(deleted),
                                 {this, &MailPanelLogic::onDeleted});
}

void MailPanelLogic::onDeleted(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_DELMAIL_RESULT_", answer.result);
    if (!answer.succeeded()) return;
    // Nothing is ticked any more, so the toggle offers to tick all again.
    allSelect_ = false;
    showSelectAll(false);
    // The answer arrives at setNewMailNums, which redraws the badges.
    l_msgSender->sendMessage(CG_NEWMAILNUMS);
}

void MailPanelLogic::setNewMailNums(const NewMailNumsBackMessage& counts) {
    const std::array badges{view->Image_Red_1, view->Image_Red_2, view->Image_Red_3, view->Image_Red_4};
    const std::array labels{view->label_red_1, view->label_red_2, view->label_red_3, view->label_red_4};
    for (const WireMailNum& count : counts.mailNumList) {
        // The bounds keep the array access below in range: page 3 uses position 2, and any other
        // page than 1 to 4 is passed over. A tab that the message leaves out keeps its badge.
        if (count.mPageIndex < 1 || count.mPageIndex > 4) continue;
        const auto tab = static_cast<std::size_t>(count.mPageIndex - 1);
        showBadge(*badges[tab], *labels[tab], count.mNum);
    }
}

void MailPanelLogic::onButton_WriteClick() {
    l_command->createModule(modules::Mail_Editor, {.mType = MailKind::Player});
}

std::vector<Mail_ItemLogic*> MailPanelLogic::rows() const {
    std::vector<Mail_ItemLogic*> all;
    for (const auto& [id, row] : rows_) {
        // Rows whose logic no longer exists are skipped. The pointers own nothing, so they are for
        // immediate use, not for keeping.
        if (Mail_ItemLogic* logic = row.get()) all.push_back(logic);
    }
    return all;
}

void MailPanelLogic::forgetRows() {
    // The list and rows_ are emptied together, because addMails counts the one and addRow looks in
    // the other. Ticks are left to the caller.
    view->ListView_Mail->removeAllChildren();
    view->Node_empty->setVisible(false);
    rows_.clear();
}

}  // namespace qf
