#include "script/quillfen/union/logic/Alliance_ShipConvert_PopLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/widget/ListView.h"
#include "script/base/language/Lang.h"
#include "script/base/util/PicturePath.h"
#include "script/component/HomeBars.h"
#include "script/component/SystemConfig.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/tech/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

constexpr std::size_t kFlagshipRoom = 8;
constexpr std::size_t kShipRoom = 6;
constexpr int kLevelsPerTech = 1000;

/// Where a node's lower edge lies in the space of one of its ancestors.
double bottomIn(const Node& node, const Node& ancestor) {
    Rect edges = node.bounds();
    for (const Node* step = node.parent(); step && step != &ancestor; step = step->parent())
        edges = step->toParent().apply(edges);
    return edges.y;
}

}  // namespace

void Alliance_ShipConvert_PopLogic::setView() {
    const Size shaded = raiseAboveBottomBar(node(), *view->Image_45);
    // The body stands in the middle of what the shade covers.
    view->Sprite_Production->setAnchor({0.5, 0.5});
    view->Sprite_Production->setPosition({shaded.width / 2, shaded.height / 2});
    view->Sprite_SX_7->setVisible(false);
    view->Sprite_SX_8->setVisible(false);
    count_.bind({.slider = view->Slider_1,
                 .minus = view->Button_jian,
                 .plus = view->Button_jia,
                 .number = view->Text_scNumber},
                {this, &Alliance_ShipConvert_PopLogic::setNum});
}

void Alliance_ShipConvert_PopLogic::updateView(const ExchangeUnit& unit) {
    unit_ = unit;
    // Read once: the pay may change while the pop-up is open, and the server decides.
    const Long pay = l_profile->union_->getUnionInfo().leaguePay;
    const auto& heroes = l_cfg2profile->hero_Hero;
    const auto& designs = l_cfg2profile->ship_Parts_Ship_Templet;
    const UnitWorth worth = unit.isHero ? flagshipWorth(unit.id) : shipWorth(unit.id);
    view->Text_Name->setText(
        std::string{unit.isHero ? heroes.getHeroName(unit.id) : designs.getTemplateName(unit.id)});
    view->Text_dqsl->setText(std::to_string(unit.num));
    view->Sprite_Icon->setImage(picturePath("image/ship/", worth.icon));
    showStats(worth, unit.isHero ? kFlagshipRoom : kShipRoom);
    showRequirement(unit.isHero ? heroes.getTechHomologous<int>(unit.id)
                                : designs.getTechHomologous<int>(unit.id));
    count_.reset(mostExchanged(pay, worth.combatPower), 0);
}

void Alliance_ShipConvert_PopLogic::showStats(const UnitWorth& worth, std::size_t room) {
    const std::vector<ExchangeStat> shown = shownStats(worth, room);
    const auto boxes = view->all_Sprite_SX();
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        const bool used = box < shown.size();
        boxes[box]->setVisible(used);
        if (!used) continue;
        const ExchangeStat stat = shown[box];
        view->all_Icon()[box]->setImage(statIcon(stat));
        view->all_Text_sx_name()[box]->setText(l_lang->getClientText(statLabelKey(stat)));
        view->all_Text_sx_number()[box]->setText(std::to_string(worth.of(stat)));
    }
    closeUpStats(shown.size());
}

void Alliance_ShipConvert_PopLogic::closeUpStats(std::size_t shown) {
    // The grid has room for eight boxes, and a ship may fill two: the rows left empty come out of the body,
    // so that the count follows the last stat. What stands from the grid up moves down; the count stays.
    const auto boxes = view->all_Sprite_SX();
    Node& grid = *view->Node_Stats;
    const std::size_t last = std::min(shown, boxes.size());
    const double floor = boxes.back()->bounds().y;
    const double cut = (last == 0 ? grid.size().height : boxes[last - 1]->bounds().y) - floor;
    const double by = cut - statsCut_;
    if (by == 0) return;
    statsCut_ = cut;
    Node& body = *view->Sprite_Production;
    const double gridBottom = grid.bounds().y;
    for (const auto& child : body.children()) {
        if (child->bounds().y >= gridBottom)
            child->setPosition({child->position().x, child->position().y - by});
    }
    body.setSize({body.size().width, body.size().height - by});
}

void Alliance_ShipConvert_PopLogic::showRequirement(int levelKeyedTech) {
    tech_ = levelKeyedTech;
    // A unit that needs no research is open to every alliance.
    const bool researched = levelKeyedTech <= 0 || l_profile->tech->hasTech(levelKeyedTech);
    const bool open = unit_.Unlock || researched;
    view->show(open ? Alliance_ShipConvert_PopControl::Access::Open
                    : Alliance_ShipConvert_PopControl::Access::Locked);
    const Color colour = researched ? SystemConfig::WHITE_COLOR3B : SystemConfig::RED_COLOR3B;
    view->Text_tj_1->setText(std::string{l_cfg2profile->technology_Tech_Level.getTecName(levelKeyedTech)});
    view->Text_tj_1->setColor(colour);
    view->Text_tj_2->setText(fmt::format("Lv.{}", levelKeyedTech % kLevelsPerTech));
    view->Text_tj_2->setColor(colour);
    view->Button_9->setVisible(!researched);
    closeUpRequirement(open);
}

void Alliance_ShipConvert_PopLogic::closeUpRequirement(bool open) {
    // The research takes less room than the count it stands in for: the body then ends as far below its row
    // as it ends below the exchange button.
    Node& body = *view->Sprite_Production;
    const double cut = open ? 0 : bottomIn(*view->listitem, body) - bottomIn(*view->Button_Ship, body);
    const double by = cut - requirementCut_;
    if (by == 0) return;
    requirementCut_ = cut;
    for (const auto& child : body.children())
        child->setPosition({child->position().x, child->position().y - by});
    body.setSize({body.size().width, body.size().height - by});
}

void Alliance_ShipConvert_PopLogic::setNum(std::int64_t count) {
    view->Text_ShipTime->setText(fmt::format("{}/{}", count, count_.maximum()));
}

void Alliance_ShipConvert_PopLogic::onButton_ShipClick() {
    const std::int64_t count = count_.count();
    if (count <= 0) return;
    // A flagship is bought one at a time, whatever the count.
    if (unit_.isHero) {
        l_msgSender->sendMessage(CG_LEAGUEHERODISCOUNT, {.heroId = unit_.id});
    } else {
        l_msgSender->sendMessage(CG_LEAGUESHIPDISCOUNT,
                                 {.shipId = unit_.id, .discountNum = static_cast<int>(count)});
    }
    close();
}

void Alliance_ShipConvert_PopLogic::onButton_9Click() {
    const auto tech = l_profile->tech->getTechData(tech_ / kLevelsPerTech);
    if (tech) l_command->createModule(modules::TechInfotPanel, *tech);
}

}  // namespace qf
