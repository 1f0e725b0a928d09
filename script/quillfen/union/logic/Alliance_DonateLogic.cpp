/*
 * Lets the player give city resources or idle ships to the alliance, on two tabs that share one
 * list widget. Resource rows report their amounts into amounts_, and the donate button checks
 * these against the level's caps, the city's stock and the day's limit before it asks the server.
 * Ship rows send their own request. A successful donation or a new daily count rebuilds the
 * current tab, which is how rows get fresh caps and free counts.
 */
#include "script/quillfen/union/logic/Alliance_DonateLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/logic/Alliance_Donate_ItemLogic.h"
#include "script/quillfen/union/logic/Alliance_Donate_Resource_ItemLogic.h"
#include "script/quillfen/union/model/ShopLines.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/ShipClasses.h"
#include "script/stores/signal/Signal_Main.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

// Seconds between two resource rows, about 0.067.
constexpr double kResourceRowInterval = 1.0 / 15;

std::string shortOf(Long value) {
    return StringUtil::shortNumber(static_cast<double>(value));
}

/// The most of a resource, 0 to 3, that one donation may carry at the alliance's level.
Long levelCapOf(int resource) {
    // Resources count from 0 but the sheet's columns from 1: resource 0 reads donate_resource1 and
    // resource 3 reads donate_resource4, in the row of the alliance's level.
    const int level = l_profile->union_->getUnionInfo().leagueLevel;
    return l_cfg2profile->league_league_member.numberAt<Long>(
        level, "donate_resource" + std::to_string(resource + 1));
}

Long stockOf(int resource) {
    return l_profile->city->getResourceByType(static_cast<ResourceType>(resource));
}

/// The same, no more than the city holds.
std::int64_t capOf(int resource) {
    return donationCap(levelCapOf(resource), stockOf(resource));
}

int dailyLimit() {
    // Looked up on each call, so a change of VIP level counts from the next check or redraw on.
    return donationsPerDay(l_cfg2profile->vIP_vip_privilege, l_profile->role->getRolevipLevel());
}

void toast(std::string_view key, SHOWTYPE style = SHOWTYPE::HIDEN) {
    l_QvTipsLabel->alert(l_lang->getClientText(key), style);
}

}  // namespace

void Alliance_DonateLogic::setView() {
    tabs_.bind({view->button_resource, view->button_ship});
}

void Alliance_DonateLogic::addSlot() {
    // The totals at the top follow the alliance's signal, whereas the day's count has a signal of
    // its own, which also rebuilds the list.
    redrawOn(&Alliance_DonateLogic::setUnionMedel, g_signal_Union_Info);
    l_framework->addSlot2Signal(this, g_signal_Contribute_Times, &Alliance_DonateLogic::onContributeTimes);
}

void Alliance_DonateLogic::updateView() {
    setUnionMedel();
    showType(Tab::Resources);
    updateDonateTimes();
}

void Alliance_DonateLogic::setUnionMedel() {
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    view->number_1->setText(shortOf(league.resourceA));
    view->number_2->setText(shortOf(league.resourceB));
    view->number_3->setText(shortOf(league.resourceC));
    view->number_4->setText(shortOf(league.resourceD));
    view->number_5->setText(shortOf(league.roleContribution));
    view->number_7->setText(shortOf(league.roleContribution));
    view->number_6->setText(shortOf(league.roleMedel));
}

// Rebuilds the list even when the tab stays the same, and onDonated and onContributeTimes rely on
// that. Going to the ships and back also clears the chosen amounts, since showResource starts them
// again.
void Alliance_DonateLogic::showType(Tab tab) {
    tab_ = tab;
    tabs_.select(tab == Tab::Resources ? 0 : 1);
    const bool resources = tab == Tab::Resources;
    view->Image_32->setVisible(resources);
    view->show(resources ? Alliance_DonateControl::Goods::Resources : Alliance_DonateControl::Goods::Ships);
    view->ListView->removeAllChildren();
    if (resources) return showResource();
    showShip();
}

void Alliance_DonateLogic::showResource() {
    // The new rows start at 0 and arrive one after another. Without this reset, a tap on the
    // donate button in the meantime could send an amount chosen on a row that is already gone.
    amounts_ = {};
    fillStaggered(*view->ListView, amounts_.size(),
                  {this,
                   [this](std::size_t index) {
                       // The row's index is the resource type itself, and also the slot in
                       // amounts_ that chooseAmount writes.
                       const int resource = static_cast<int>(index);
                       addView<Alliance_Donate_Resource_ItemControl>(
                           *view->ListView, {.type = resource,
                                             .cap = capOf(resource),
                                             .onChoose = {this, &Alliance_DonateLogic::chooseAmount}});
                   }},
                  kResourceRowInterval);
}

void Alliance_DonateLogic::chooseAmount(int resource, std::int64_t amount) {
    // A type outside 0 to 3 is dropped, so a stray call can't write past the array.
    if (resource >= 0 && resource < static_cast<int>(amounts_.size())) amounts_[resource] = amount;
}

void Alliance_DonateLogic::showShip() {
    std::vector<Shared<TemplateRecord>> candidates;
    // The lists are asked for and then read straight from the store, without waiting for an answer
    // here. A design counts only with at least one free ship, and a missing FreeNum is taken as 0.
    for (const ShipType type : kOwnShipTypes) {
        l_profile->ship->askForTemplateList(type);
        for (const Shared<TemplateRecord>& design : l_profile->ship->getTemplateList(type)) {
            if (design->ship.FreeNum.value_or(0) > 0) candidates.push_back(design);
        }
    }
    fillStaggered(*view->ListView, std::move(candidates),
                  {this, [this](const Shared<TemplateRecord>& design) {
                       addView<Alliance_Donate_ItemControl>(*view->ListView, {.design = design});
                   }});
}

void Alliance_DonateLogic::updateDonateTimes() {
    view->Text_38->setText(
        std::to_string(donationsLeft(dailyLimit(), l_profile->role->getContributeTimes())));
}

void Alliance_DonateLogic::onListViewClick() {
    // A ship row that opened or closed its strip has changed its height by now.
    after(kFillInterval, [this] { view->ListView->refreshView(); });
}

void Alliance_DonateLogic::onButton_24Click() {
    Donation donation{
        .dailyLimit = dailyLimit(), .made = l_profile->role->getContributeTimes(), .amounts = amounts_};
    // Caps and stock are read again at the tap, because either may have changed since the rows
    // were filled. They are passed separately, not as the smaller of the two that capOf gives the
    // rows.
    for (int resource = 0; resource < static_cast<int>(amounts_.size()); ++resource) {
        donation.caps[static_cast<std::size_t>(resource)] = levelCapOf(resource);
        donation.stock[static_cast<std::size_t>(resource)] = stockOf(resource);
    }
    if (const auto refusal = unaffordedDonation(donation)) {
        // Two refusals have texts of their own for this screen. The others are worded by number
        // from the same set as the server's results.
        switch (*refusal) {
            case EconomyResult::NoDonationsLeft:
                return toast("Alliance_DonateLogic_DONATE_TOP", SHOWTYPE::UP);
            case EconomyResult::NothingChosen: return toast("Alliance_DonateLogic_DONATE_ZORE", SHOWTYPE::UP);
            default: return l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", toInt(*refusal)));
        }
    }
    // Position decides the field: amounts_[0] goes out as resourceA and amounts_[3] as resourceD.
    ask(CG_LEAGUECONTRIBUTE,
        {.resourceA = amounts_[0],
         .resourceB = amounts_[1],
         .resourceC = amounts_[2],
         .resourceD = amounts_[3]},
        &Alliance_DonateLogic::onDonated, &Alliance_DonateLogic::onRefused);
}

// Rebuilding the tab puts the amounts back to 0 and reads the caps again. The label with the
// donations left isn't touched here; it waits for onContributeTimes.
void Alliance_DonateLogic::onDonated(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", answer.result));
    l_msgSender->sendMessage(CG_GETLEAGUEINFO);
    showType(tab_);
}

void Alliance_DonateLogic::onRefused(const Refusal& refusal) {
    // A lost link brings no toast from here, as there is no verdict of the server to put into
    // words.
    if (!refusal.linkLost()) l_QvTipsLabel->alert(l_lang->getResultText("LEAGUE_RESULT_", refusal.result));
}

void Alliance_DonateLogic::onContributeTimes() {
    // The role store has merged the day's count.
    l_msgSender->sendMessage(CG_GETLEAGUEINFO);
    // A count that arrives while the player is still choosing amounts resets them, because the
    // rows are built anew.
    showType(tab_);
    updateDonateTimes();
}

}  // namespace qf
