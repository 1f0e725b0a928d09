#include "script/quillfen/friends/logic/Friends_ItemLogic.h"

#include <fmt/format.h>

#include "script/mvc/instance/command/Views.h"
#include "script/quillfen/friends/logic/Friends_Item_ButtonLogic.h"

namespace qf {

void Friends_ItemLogic::updateView(const FriendRowArgs& fill) {
    // The bar was about the commander that the row showed before.
    if (bar_) closeBar();
    fill_ = fill;
    if (!fill_.record) return;
    const FriendRecord& record = *fill_.record;
    view->Text_PlayerName->setText(record.roleName);
    const bool inAlliance = !record.leagueShort.empty();
    view->label_lmjc->setText(inAlliance ? fmt::format("({})", record.leagueShort) : "");
    view->label_lmmc->setText(inAlliance ? record.leagueName : "");
    view->Text_Number->setText(std::to_string(record.fightPower));
}

void Friends_ItemLogic::onImage_bgClick() {
    if (bar_) {
        closeBar();
    } else {
        openBar();
    }
    if (fill_.relayout) fill_.relayout();
}

void Friends_ItemLogic::openBar() {
    auto made = makeView<Friends_Item_ButtonControl>(fill_);
    const double height = made.node->size().height;
    made.node->setPosition({0, 0});
    bar_ = &node().addChild(std::move(made.node));
    node().setHeight(node().size().height + height);
    view->image_bg->setY(view->image_bg->position().y + height);
}

void Friends_ItemLogic::closeBar() {
    const double height = bar_->size().height;
    bar_->remove();
    bar_ = nullptr;
    node().setHeight(node().size().height - height);
    view->image_bg->setY(view->image_bg->position().y - height);
}

}  // namespace qf
