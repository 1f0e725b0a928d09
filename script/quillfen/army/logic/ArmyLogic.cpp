#include "script/quillfen/army/logic/ArmyLogic.h"

#include <algorithm>

#include "script/framework/Tap.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/quillfen/army/logic/Army_ItemLogic.h"
#include "script/quillfen/army/logic/Army_itemMenuLogic.h"
#include "script/quillfen/army/logic/Army_newFleetLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/signal/Signal_Army.h"
#include "script/stores/signal/Signal_FlagShip.h"
#include "script/stores/signal/Signal_LeagueArmy.h"

namespace qf {
namespace {

constexpr double kTapBlock = 0.5;
constexpr std::string_view kMenuName = "Army_itemMenu";
constexpr std::string_view kNewFleetName = "Army_newFleet";

/// A plain container of its content's size, named so that the list finds it.
template <class Control>
std::unique_ptr<Widget> holderOf(NewView<Control> made, std::string name) {
    auto holder = std::make_unique<Widget>();
    holder->setSize(made.control.node().size());
    holder->setName(std::move(name));
    holder->addChild(std::move(made.node));
    return holder;
}

}  // namespace

void ArmyLogic::setView() {
    l_framework->setPanelSize(*view);
    view->listView_army->setShowScrollBar(true);
}

void ArmyLogic::addSlot() {
    redrawOn(&ArmyLogic::reFreshUI, g_signal_ARMY_LIST, l_signal_LEAGUE_ARMY_LIST);
    l_framework->addSlot2Signal(this, g_signal_DISBAND_ARMY_RESULT, &ArmyLogic::updateDisbandArmy);
    l_framework->addSlot2Signal(this, g_signal_ARMY_UPDATE, &ArmyLogic::redrawRow);
    l_framework->addSlot2Signal(this, l_signal_LEAGUE_UPDATE_ARMY_LIST, &ArmyLogic::redrawRow);
    l_framework->addSlot2Signal(this, g_signal_HERO_UPDATE, &ArmyLogic::redrawRowsLedBy);
    // A new fleet needs a row of its own: one look a frame is enough.
    redrawOn(&ArmyLogic::updateList, g_signal_ARMY_UPDATE);
}

void ArmyLogic::updateView(const KJ_TYPE& /*kind*/) {
    reFreshUI();
}

void ArmyLogic::reFreshUI() {
    const Records<ArmyRecord> before = shown_;
    updateList();
    // A single alliance fleet's update tells the whole list as well, which must not scroll the player away.
    if (shown_ != before || shown_.empty()) view->listView_army->scrollToTop();
}

std::optional<Records<ArmyRecord>> ArmyLogic::fleetsToShow() const {
    std::optional<Records<ArmyRecord>> fleets;
    if (kind() == KJ_TYPE::Alliance) {
        fleets = l_profile->unionShip->getLeagueArmyList();
    } else if (l_profile->army->hasArmyList()) {
        fleets = l_profile->army->getArmyList();
    }
    if (fleets) {
        std::ranges::stable_sort(*fleets, [](const Shared<ArmyRecord>& a, const Shared<ArmyRecord>& b) {
            return a->createArmyTime < b->createArmyTime;
        });
    }
    return fleets;
}

void ArmyLogic::updateList() {
    ListView& list = *view->listView_army;
    const auto fleets = fleetsToShow();
    // The same records in the same order: their rows stand, and redraw themselves when a record changes.
    if (fleets && *fleets == shown_ && list.itemCount() > 0) return;
    if (!fleets && kind() == KJ_TYPE::Own) l_msgSender->sendMessage(CG_GET_ARMY_LIST);
    list.removeAllChildren();
    fleets_.clear();
    shown_.clear();
    // The menu went with the rows, so the next tap on any row opens one.
    touchIndex_.reset();
    touchStage_ = 0;
    if (!fleets) return;

    shown_ = *fleets;
    for (std::size_t position = 0; position < fleets->size(); ++position) {
        addRow((*fleets)[position], position);
    }
    list.addChild(holderOf(makeView<Army_newFleetControl>(kind()), std::string{kNewFleetName}));
    list.refreshView();
}

void ArmyLogic::addRow(const Shared<ArmyRecord>& army, std::size_t position) {
    fleets_[army->id] = army;
    auto holder = holderOf(makeView<Army_ItemControl>({.army = army, .index = position, .kind = kind()}),
                           std::to_string(army->id));
    holder->setTouchable(true);
    Widget& container = *holder;
    bindEventCallBack(this, &container,
                      [this, id = army->id](Widget& tapped) { onItemWidgetClick(id, tapped); });
    view->listView_army->addChild(std::move(holder));
}

void ArmyLogic::redrawRow(const Shared<ArmyRecord>& army) {
    if (!army) return;
    const auto place = std::ranges::find(shown_, army);
    Node* holder = view->listView_army->childByName(std::to_string(army->id));
    if (place == shown_.end() || !holder || holder->children().empty()) return;
    // The fleet's actions depend on its state, so its open menu goes, and the next tap opens a fresh one.
    if (menuId_ == army->id && view->listView_army->childByName(kMenuName)) closeMenu();
    if (auto* row = dynamic_cast<Army_ItemControl*>(holder->children().front()->controller())) {
        row->logic->updateView(
            {.army = army, .index = static_cast<std::size_t>(place - shown_.begin()), .kind = kind()});
    }
}

void ArmyLogic::redrawRowsLedBy(const Shared<HeroRecord>& flagship) {
    // An own fleet's row follows its flagship by itself.
    if (!flagship || kind() != KJ_TYPE::Alliance) return;
    for (const auto& army : shown_) {
        if (army->heroId == flagship->id) redrawRow(army);
    }
}

std::optional<std::size_t> ArmyLogic::positionOf(const Node& item) const {
    const auto items = view->listView_army->items();
    const auto found = std::ranges::find_if(items, [&](const auto& each) { return each.get() == &item; });
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

void ArmyLogic::onItemWidgetClick(Long armyId, Widget& container) {
    if (tapBlocked_) return;
    tapBlocked_ = true;
    after(kTapBlock, [this] { tapBlocked_ = false; });

    auto position = positionOf(container);
    if (!position) return;
    if (position == touchIndex_) {
        touchStage_ = touchStage_ == 1 ? 0 : 1;
        if (touchStage_ == 1) {
            createArmyMenu(armyId, *position);
        } else {
            removeMenu();
            view->listView_army->refreshView();
        }
    } else {
        touchStage_ = 1;
        removeMenu();
        // A menu above the row has gone, which moved the row up.
        position = positionOf(container);
        if (!position) return;
        createArmyMenu(armyId, *position);
    }
    touchIndex_ = position;
}

void ArmyLogic::closeMenu() {
    removeMenu();
    touchIndex_.reset();
    touchStage_ = 0;
    view->listView_army->refreshView();
}

void ArmyLogic::removeMenu() {
    if (Node* menu = view->listView_army->childByName(kMenuName)) menu->remove();
}

void ArmyLogic::createArmyMenu(Long armyId, std::size_t position) {
    menuId_ = armyId;
    const auto fleet = fleets_.find(armyId);
    if (fleet == fleets_.end()) return;
    // Built under this screen's name, so that its dialogs outlive the menu but not the list.
    auto holder = std::make_unique<Widget>();
    holder->setName(std::string{kMenuName});
    auto& menu = addHostedView<Army_itemMenuControl>(
        *holder, moduleName(), {.army = fleet->second, .index = position, .kind = kind()});
    holder->setSize(menu.node().size());
    ListView& list = *view->listView_army;
    if (list.itemCount() <= position + 1) {
        list.addChild(std::move(holder));
    } else {
        list.insertItem(std::move(holder), position + 1);
    }
    list.refreshView();
}

void ArmyLogic::updateDisbandArmy(std::int64_t armyId) {
    // The menu that asked tells how it went, and its question is over.
    if (armyId != 0) {
        if (Node* row = view->listView_army->childByName(std::to_string(armyId))) row->remove();
    }
    closeMenu();
    updateList();
}

}  // namespace qf
