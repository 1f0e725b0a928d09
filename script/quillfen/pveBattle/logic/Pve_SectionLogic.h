#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/core/Owner.h"
#include "script/network/server2client/Campaign.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_SectionControl.h"

namespace qf {

class Pve_Section_ItemLogic;

/// The campaign's chapters, one page each, for the fleet that was chosen to fight them. The page shown
/// opens its chapter's map.
class Pve_SectionLogic final : public Logic<Pve_SectionControl, Long> {
public:
    void setView() override;
    void addCallBack() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const Long& armyId) override;
    void destoryModule() override;

    void onPageView_1Click();
    void onButton_zuoClick();
    void onButton_youClick();
    void onButton_3Click();

    [[nodiscard]] std::optional<int> currentChapter() const { return currentId_; }

private:
    void initStage();
    void updateChapter(const GetChaptertStatusBackMessage& answer);
    /// Shows the chapters that the last answer listed on their pages.
    void showRecords();
    void onStageChange();
    void turnTo(std::size_t page);

    std::vector<int> chapterIds_;
    std::vector<Weak<Pve_Section_ItemLogic>> items_;
    /// The last answer's chapters; none before it comes.
    std::optional<std::map<int, WireChapterStatus>> records_;
    std::optional<int> currentId_;
    std::optional<GetChaptertStatusBackMessage> early_;
    bool built_ = false;
};

}  // namespace qf
