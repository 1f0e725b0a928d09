#pragma once

#include <map>
#include <optional>
#include <vector>

#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Mail.h"
#include "script/quillfen/mail/control/MailPanelControl.h"
#include "script/stores/Profile_Mail.h"

namespace qf {

class Mail_ItemLogic;
class SearchPanelLogic;

/// The mailbox: four tabs of mail, newest first, which grow by a page when the list is pulled past its end. A
/// pull past the top of the inbox or the saved tab offers a search by sender. Ticked mails are deleted
/// together.
class MailPanelLogic final : public Logic<MailPanelControl> {
public:
    void setView() override;
    void addCallBack() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    /// A tab, which the layout's tabs give in the order of the pages.
    void updateMailWithType(MailPageIndex tab);
    void onButton_AllClick();
    void onButton_DeleteClick();
    void onButton_WriteClick();

    [[nodiscard]] std::optional<MailPageIndex> shownTab() const { return shownTab_; }
    [[nodiscard]] std::size_t selectedCount() const { return selectItem_.size(); }

private:
    void showTab(MailPageIndex tab);
    void checkMailListBack();
    void placeNewcomers(const MailList& mails);
    void insertRow(const Shared<MailRecord>& mail, std::size_t index);
    void reloadFirstPage(const NewMailTipsBackMessage& tips);
    void addMails(const std::optional<MailList>& mails);
    void addRow(const Shared<MailRecord>& mail, std::size_t position, bool last);
    void releaseTabs();
    void onScroll(ScrollviewEventType event);
    void askForNextPage();
    void showSearchBar();
    void hideSearchBar();
    void searchMailList(const MailList& found);
    void deleteMailClick(const MailList& removed);
    void checkBoxSelectClick(Long mailId, const Shared<MailRecord>& mail);
    void onDeleted(const CommonResultMsgMessage& answer);
    void setNewMailNums(const NewMailNumsBackMessage& counts);
    void showSelectAll(bool all);
    [[nodiscard]] std::vector<Mail_ItemLogic*> rows() const;
    void forgetRows();

    TabStrip tabs_;
    std::optional<MailPageIndex> shownTab_;
    std::map<Long, Shared<MailRecord>> selectItem_;
    bool allSelect_ = false;
    bool loading_ = false;
    bool isPageEnabled_ = true;
    /// The tab tapped while a page filled in, shown once it is done.
    std::optional<MailPageIndex> waitingTab_;
    bool isTop_ = false;
    bool showInput_ = false;
    /// The row of each mail in the list.
    std::map<Long, Weak<Mail_ItemLogic>> rows_;
    SearchPanelLogic* searchBar_ = nullptr;
    /// Where the list rests while the search bar is away.
    double listHeight_ = 0;
};

}  // namespace qf
