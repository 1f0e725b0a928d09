#include "script/quillfen/friends/logic/Friends_ItemLogic.h"

#include <fmt/format.h>

#include "script/base/util/AllianceTag.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/friends/logic/Friends_Item_ButtonLogic.h"

namespace qf {

void Friends_ItemLogic::updateView(const FriendRowArgs& fill) {
    // The bar was about the commander that the row showed before.
    if (bar_) closeBar();
    fill_ = fill;
    if (!fill_.record) return;
    const FriendRecord& record = *fill_.record;
    // The texts are copied into those that the row has, which frees nothing of a row filled long ago.
    view->Text_PlayerName->rewrite(record.roleName);
    const bool inAlliance = !record.leagueShort.empty();
    view->label_lmjc->rewrite(inAlliance ? allianceTag(record.leagueShort) : "");
    view->label_lmmc->rewrite(inAlliance ? std::string_view{record.leagueName} : "");
    view->Text_Number->rewrite(std::to_string(record.fightPower));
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
