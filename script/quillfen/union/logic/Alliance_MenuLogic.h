/*
 * Declares a screen that remembers which of its pages is showing and lets its click handlers
 * switch between them. The two handlers with bodies here both go through showPage with a fixed
 * target, so a page change has one path rather than one for each button. Outside code can read the
 * page but not set it. The private handlers receive server data and refusals by const reference.
 */
#pragma once

#include "script/network/server2client/Common.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/quillfen/union/control/Alliance_MenuControl.h"

namespace qf {

/// The alliance's home: its header, the player's standing, the alliance's stock, and the doors to every
/// alliance screen that the player's post may use.
class Alliance_MenuLogic final : public Logic<Alliance_MenuControl> {
public:
    using Page = Alliance_MenuControl::Page;

    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    void onButton_14Click() { showPage(Page::Main); }
    void onButton_InfoClick() { showPage(Page::Info); }

    void onButton_qdClick();
    void onButton_bzClick();
    void onButton_sdClick();
    void onButton_zzClick();
    void onButton_zyiClick();
    void onButton_15Click();
    void onButton_jxClick();
    void onButton_llClick();
    void onButton_tcClick();
    void onButton_jijieClick();

    void onButton_cyClick();
    void onButton_rmClick();
    void onButton_sqClick();
    void onButton_qtClick();
    void onButton_ggClick();
    void onButton_kjClick();
    void onButton_jdClick();
    void onButton_jcClick();
    void onButton_jsClick();

    // A read-only view of page_. With showPage private, a caller changes the page only through the
    // public handlers.
    [[nodiscard]] Page page() const { return page_; }

private:
    void showPage(Page page);
    void onRoleLeagueInfo();
    void chooseButtons();
    void closeRanks();
    void fill();
    void showHelpBadge();
    void onReinforceList(const GetRequestReinforceListBackMessage& list);
    void onPeaceAnswer(bool peace);
    void askToDisband();
    void onLeft();
    void onDisbanded();
    void onRefused(const Refusal& refusal);
    void forgetAlliance();

    // Until the class changes it, page() reports Main.
    Page page_ = Page::Main;
    bool laidOut_ = false;
};

}  // namespace qf
