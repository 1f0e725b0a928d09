/*
 * Builds a carousel of every map of one kind from the item sheet, and sets the player's counts
 * beside them from the bag. Pages count from 1 while maps_ counts from 0, and showInfo is the one
 * place that turns a page into shown_. The buttons then act on shown_, where 0 means that there is
 * no map. Generating a point closes the screen and asks the server for the point's details.
 */
#include "script/quillfen/bounty/logic/Bounty_MapLogic.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/component/ScrollPageView.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/bounty/logic/BountyMap_ItemLogic.h"
#include "script/rules/bounty/Pieces.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"

namespace qf {
namespace {}  // namespace

void Bounty_MapLogic::setView() {
    node().setY(l_global->HOME_BOTTOM_HEIGHT);
    Panel& host = *view->mapList;
    auto carousel = std::make_unique<ScrollPageView>(
        ScrollPageView::Params{.viewRect = Rect::of(host.size()), .wiget = &host});
    // The host owns the carousel and carousel_ only points at it. updateView adds pages through
    // that pointer, so this has to run first.
    carousel_ = &host.addChild(std::move(carousel));
    carousel_->onTouch({this, [this](const ScrollPageView::Event& event) {
                            if (event.name == ScrollPageView::Event::Name::PageChange)
                                showInfo(event.pageIdx);
                        }});
}

// Adds to maps_ and held_ without clearing them, so it counts on running once for each opening.
void Bounty_MapLogic::updateView(const PointMenuArgs& args) {
    infoType_ = args.infoType;
    const ItemBranch branch = mapBranch(infoType_);
    const auto& items = l_cfg2profile->item_Item_Use;
    for (const int id : items.sortedIds()) {
        // Taken from the sheet rather than the bag, so maps that the player lacks get a page too,
        // marked "x0". The sorted ids set the page order.
        if (items.getItemType<int>(id) == toInt(ItemType::Miscellaneous) &&
            items.getItemBranch<int>(id) == toInt(branch))
            maps_.push_back(id);
    }
    for (const auto& item : l_profile->item->getItemListWithTypeAndBranch(ItemType::Miscellaneous, branch))
        held_[item->itemId] = item;

    std::unique_ptr<Node> prototype;
    int start = 1;
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        const int mapId = maps_[i];
        std::unique_ptr<Node> cellNode;
        BountyMap_ItemControl* cell = nullptr;
        if (!prototype) {
            auto made = makeView<BountyMap_ItemControl>(mapId);
            // Cloned before the node is moved away and before the held marker and count are set,
            // so later cells copy a layout without them.
            prototype = made.node->clone();
            cellNode = std::move(made.node);
            cell = &made.control;
        } else {
            cellNode = prototype->clone();
            // Binds a control to the copied nodes and fills it with this map's id, in place of the
            // first map's.
            cell = &adoptView<BountyMap_ItemControl>(*cellNode, mapId);
        }
        const auto held = held_.find(mapId);
        cell->Image_2->setVisible(held != held_.end());
        cell->label_num->setText("x" + std::to_string(held != held_.end() ? held->second->num : 0));
        // The last held map wins: with the first and third held, the carousel opens on page 3.
        // With none held it stays on page 1.
        if (held != held_.end()) start = static_cast<int>(i) + 1;
        auto item = carousel_->newItem();
        // Shifts the cell by half its own size, so one of 200 by 100 goes to -100, -50 in its
        // page. The size must be read before the node is moved into the item.
        cellNode->setPosition({-cellNode->size().width / 2, -cellNode->size().height / 2});
        item->addChild(std::move(cellNode));
        carousel_->addItem(std::move(item));
    }
    carousel_->reload(start);
    // Also covers an empty list, where page 1 is past the end and showInfo clears the title and
    // disables the button.
    showInfo(start);
}

void Bounty_MapLogic::showInfo(int page) {
    if (page < 1 || page > static_cast<int>(maps_.size())) {
        // No map of the kind: nothing to show, and nothing to send.
        shown_ = 0;
        view->label_title->setText("");
        view->Button_confirm->setTouchable(false);
        return;
    }
    shown_ = maps_[static_cast<std::size_t>(page - 1)];
    view->label_title->setText(std::string{l_cfg2profile->item_Item_Use.getItemName(shown_)});
    view->Button_confirm->setTouchable(held_.contains(shown_));
}

// showInfo runs here as well as on the carousel's page change; it derives everything from the page
// number, so a second call changes nothing.
void Bounty_MapLogic::onButton_lClick() {
    const int page = carousel_->getCurPageIdx();
    if (page <= 1) return;
    carousel_->gotoPage(page - 1, true);
    showInfo(page - 1);
}

void Bounty_MapLogic::onButton_rClick() {
    const int page = carousel_->getCurPageIdx();
    if (page >= static_cast<int>(maps_.size())) return;
    carousel_->gotoPage(page + 1, true);
    showInfo(page + 1);
}

void Bounty_MapLogic::onButton_confirmClick() {
    if (shown_ && held_.contains(shown_))
        ask(CG_GENPOINT, {.mapItemId = shown_}, &Bounty_MapLogic::onGenerated);
}

void Bounty_MapLogic::onButton_hcClick() {
    // Copied before close, so the id handed to the synthesis does not depend on the state of a
    // closed screen.
    const int mapId = shown_;
    close();
    if (mapId) openChild(modules::BountyMap_Synthesis, mapId);
}

// Either result gets its toast, but a refusal leaves the carousel open for another choice. The
// request sent after closing is answered to the hub, which opens the point's panel.
void Bounty_MapLogic::onGenerated(const CommonResultMsgMessage& answer) {
    l_QvTipsLabel->alertResult("CG_GENPOINT_RESULT_", answer.result);
    if (!answer.succeeded()) return;
    close();
    l_msgSender->sendMessage(CG_GETEXPLOREINFO, {.infoType = toInt(infoType_)});
}

}  // namespace qf
