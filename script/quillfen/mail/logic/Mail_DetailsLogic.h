#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "script/mvc/instance/model/profile/MailRecord.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/mail/control/Mail_DetailsControl.h"
#include "script/quillfen/mail/logic/Mail_Content_2Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_9Logic.h"

namespace qf {

/// One mail in full, with its neighbours in the tab a tap away. From here it is saved, deleted or answered.
class Mail_DetailsLogic final : public Logic<Mail_DetailsControl, Shared<MailRecord>> {
public:
    void setView() override;
    void updateView(const Shared<MailRecord>& mail) override;
    void destoryModule() override;

    void onButton_BackClick() { goBack(); }
    void onButton_CloseClick() { closeAll(); }
    void onButton_LeftClick() { step(-1); }
    void onButton_RightClick() { step(+1); }
    void onButton_DeleteClick();
    void onButton_ReplyClick();
    void onButton_SaveClick();
    void onButton_DetailsClick();

    [[nodiscard]] const Shared<MailRecord>& shown() const { return mail_; }

    // Each appends to the body.
    void addContent(const std::string& text);
    void addRemarks(const std::string& text);
    void addTitle(const std::string& text);
    void addResources(const ResourceRowArgs& resource);
    void addBoxs(const std::vector<ItemRowArgs>& items);

private:
    /// What the layout shows before any body has changed it.
    struct Header {
        std::string from;
        std::string expiry;
    };

    void resetHeader();
    void showHeader();
    void buildBody();
    void addNoticeExtras();
    void addReportBody();
    void spreadButtons();
    void step(int offset);
    void onDeleted(const CommonResultMsgMessage& answer);
    void onSaved(const CommonResultMsgMessage& answer);

    Shared<MailRecord> mail_;
    int total_ = 0;
    Header layout_;
    /// The mails whose delete or save awaits its answer.
    Shared<MailRecord> deleting_;
    Shared<MailRecord> saving_;
    // What the round-by-round report is opened with.
    int flag_ = 1;
    std::optional<std::vector<std::string>> roundList_;
};

}  // namespace qf
