#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "platform/net/HttpClient.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/mail/control/Mail_DetailsControl.h"
#include "script/quillfen/mail/logic/Mail_Content_2Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_9Logic.h"
#include "script/quillfen/mail/model/BattleReport.h"
#include "script/quillfen/mail/model/MailBody.h"
#include "script/stores/MailRecord.h"

namespace qf {

/// One mail in full, with its neighbours in the tab a tap away. From here it is saved, deleted or answered.
class Mail_DetailsLogic final : public Logic<Mail_DetailsControl, Shared<MailRecord>> {
public:
    void setView() override;
    void updateView(const Shared<MailRecord>& mail) override;
    void destoryModule() override;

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
    void addBattleResultImage(bool victory);
    void selfVSEnemy(const std::optional<MailReportSide>& self, const std::optional<MailReportSide>& enemy);
    void addLostShipTitle();
    void addOneLoseShip(int index, const std::optional<LostShip>& date1,
                        const std::optional<LostShip>& date2);

private:
    /// What the layout shows before any body has changed it.
    struct Header {
        std::string from;
        std::string expiry;
    };

    void addBody(const MailBody& body);
    void addRow(const ParagraphArgs& paragraph);
    void addRow(const MailHeading& heading);
    void addRow(const LineRowArgs& line);
    void addRow(const ResourceColumns& columns);
    void addRow(const ResourceRowArgs& resource);
    void addRow(const ItemRowArgs& item);
    void resetHeader();
    void showHeader();
    void buildBody();
    void addReportBody();
    void addBattleBody();
    void addWarningBody();
    void addActivityBody();
    void onReport(const HttpEvent& event, Long mailId, bool reachLimit);
    void showReport(const Shared<MailReport>& report, bool reachLimit);
    void addVsInfo(const std::optional<MailReportSide>& first, const std::optional<MailReportSide>& second);
    void addLoseShips(const LostShips& lost);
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
    /// None until the shown mail's report has come.
    Shared<MailReport> battleReport_;
    HttpRequest report_;
    /// Counts the mails shown, so that a step of an earlier one's report finds it gone.
    int shownCount_ = 0;
};

}  // namespace qf
