/*
 * Fills the bar along the top of the game scene from the stores and keeps it current through
 * signals. setView() draws what the stores hold, addSlot() ties later changes to the same drawing
 * methods, and the answer to requestMsg() runs refreshUI(), which places and redraws the whole
 * bar. Resource amounts pass through lastShown_, so that a later change floats its difference at
 * the label before the number itself changes. updateView() has to measure the bar before shownY()
 * can give its resting place, on which slideIn() and queueStripAtRest() also rely.
 */
#include "script/quillfen/home/logic/HomeTopLogic.h"

#include <fmt/core.h>

#include "platform/scene/Director.h"
#include "platform/widget/LayoutLoader.h"
#include "platform/widget/ListView.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/Portrait.h"
#include "script/component/Slide.h"
#include "script/component/SystemConfig.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/network/client2server/Ship.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/home/logic/MerQueueManager.h"
#include "script/quillfen/queue/control/QueueControl.h"
#include "script/quillfen/recharge/Modules.h"
#include "script/quillfen/vip/Modules.h"
#include "script/rules/ship/Shipyard.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Vip.h"
#include "script/stores/signal/Signal_City.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

// Each value doubles as an index into lastShown_ and the resource labels, so it must stay below 4:
// at() throws on a larger one. Fuel has a label of its own and never floats.
constexpr std::array kShownResources{ResourceType::resourceA, ResourceType::resourceB,
                                     ResourceType::resourceC, ResourceType::resourceD};

constexpr std::string_view kFloatLayout = "image/wenzi.csb";
constexpr double kFloatSeconds = 1.2;
constexpr double kHiddenAboveScreen = 100;
constexpr Color kLapsedVipTint{180, 180, 180};

std::string amountText(ResourceType type) {
    return StringUtil::shortNumber(static_cast<double>(l_profile->city->getResourceByType(type)));
}

// y grows upwards: on a screen 750 high, a bar of 90 rests at 660. The height is the one that
// updateView() last stored.
double shownY() {
    return l_director->screenSize().height - l_global->HOME_TOP_HEIGHT;
}

void describeChange(Node& floating, ResourceType type, Long change) {
    if (Node* holder = floating.find("taijin1")) holder->add<Image>(Profile_City::getResourceSmallIcon(type));
    if (Text* text = floating.find<Text>("Text_1")) {
        // The plus flag signs gains as well: 30 becomes "+30", and -80 stays "-80".
        text->setText(fmt::format("{:+}", change));
        if (change < 0) text->setColor(SystemConfig::RED_COLOR3B);
    }
}

}  // namespace

void HomeTopLogic::setView() {
    view->Marquee->add<MerQueueManager>(*view->Panel_text);
    // The world screens build the bar anew as they open: it shows what the stores hold at once, not the
    // layout's zeros until the server's answer comes.
    updateResource();
    setVipInfo();
    updateRoleInfo();
}

void HomeTopLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GET_VIP_INFO);
}

void HomeTopLogic::addSlot() {
    // Not a redrawOn: each change floats its own difference, and one that comes as the bar is shown again
    // would be drawn without its float.
    l_framework->addSlot2Signal(this, g_signal_City_Info, &HomeTopLogic::updateResource);
    l_framework->addSlot2Signal(this, g_signal_City_Resource, &HomeTopLogic::updateResource);
    redrawOn(&HomeTopLogic::updateRoleInfo, g_signal_Receive_Role_Data, g_signal_Update_Role_Data);
    // The store and the VIP screen ask too.
    hear(CG_GET_VIP_INFO, &HomeTopLogic::refreshUI);
    l_framework->addSlot2Signal(this, g_signale_SHOW_HOME_TOP, &HomeTopLogic::slideIn);
    l_framework->addSlot2Signal(this, g_signale_HIDE_HOME_TOP, &HomeTopLogic::hide);
    l_framework->addSlot2Signal(this, g_signal_Request_Refused, &HomeTopLogic::commonMsgErrorCallBack);
}

void HomeTopLogic::updateView(const Argument& args) {
    l_global->HOME_TOP_HEIGHT = view->Panel_bar->size().height;
    node().setY(shownY());
    // Shown or slid away, the bar keeps its place from the top of the screen.
    node().setPositionGrowth({0, 1});
    // With every entry back at 0, the next updateResource() writes plain amounts and floats
    // nothing.
    lastShown_ = {};
    // Without arguments the queue strip shows. With them it needs both a type other than
    // kWorldViews and ISSHOWTOPQUEUE; refreshUI() passes default arguments and so falls under this
    // second rule.
    view->queue->node().setVisible(!args ||
                                   (args->type != HomeTopArgs::kWorldViews && l_global->ISSHOWTOPQUEUE));
}

std::vector<Rect> HomeTopLogic::queueStripAtRest() const {
    const QueueControl& strip = *view->queue;
    const ListView& rows = *strip.listView_queue;
    if (!strip.node().visible() || rows.itemCount() == 0) return {};
    // The bounds are measured where the bar is now and then moved by what it still lacks to its
    // resting place. With the bar hidden at 850 and its place at 660, each rectangle moves by
    // -190; at rest the offset is 0.
    const Vec2 rest{0, shownY() - node().position().y};
    std::vector<Rect> covered{rows.item(0)->sceneBounds()};
    if (strip.Image_buttonbg->visible()) covered.push_back(strip.Image_buttonbg->sceneBounds());
    for (Rect& each : covered)
        each = Rect::of(each.size(), each.origin() + rest);
    return covered;
}

void HomeTopLogic::slideIn() {
    view->queue->node().setVisible(true);
    slideTo(node(), {0, shownY()}, kQuickSlide);
}

void HomeTopLogic::hide() {
    view->queue->node().setVisible(false);
    slideTo(node(), {0, l_director->screenSize().height + kHiddenAboveScreen}, kQuickSlide);
}

void HomeTopLogic::refreshUI() {
    // Goes first because it clears lastShown_: the amounts below are then written at once instead
    // of floating.
    updateView(HomeTopArgs{});
    updateResource();
    setVipInfo();
    updateRoleInfo();
}

void HomeTopLogic::updateResource() {
    for (const ResourceType type : kShownResources) {
        const Long amount = l_profile->city->getResourceByType(type);
        // The new amount is remembered before any float starts, so changes in quick succession
        // each float their own step. From 500 to 420 and then 450, the floats read -80 and +30,
        // not -80 and -50. A signal that brings the same amount again does nothing.
        const Long before = std::exchange(lastShown_.at(static_cast<std::size_t>(type)), amount);
        if (before == 0) {
            writeAmount(type);
        } else if (amount != before) {
            // The label keeps its old number until the float ends. writeAmount() then reads the
            // store afresh, so after overlapping floats it shows the latest amount and not the one
            // that started the float.
            playEffectByType(type, amount - before, {this, [this, type] { writeAmount(type); }});
        }
    }
    view->Text_fuel->setText(amountText(ResourceType::fuel));
}

Text& HomeTopLogic::amountLabel(ResourceType type) const {
    return *view->all_Text_resource().at(static_cast<std::size_t>(type));
}

void HomeTopLogic::writeAmount(ResourceType type) {
    amountLabel(type).setText(amountText(type));
}

void HomeTopLogic::playEffectByType(ResourceType type, Long change, Callback<void()> done) {
    // The floats belong to the bar: the screens opened over it cover them as they cover the bar. They live
    // beside it, so that one outlives a bar built anew.
    Node* layer = node().parent();
    // Without a parent there is nowhere to put the float, so the amount is written straight away.
    if (!layer) return done();

    Node& floating = layer->addChildAbove(node(), l_layouts->instantiate(kFloatLayout));
    // The label and the float have different parents, so the label's origin goes through scene
    // coordinates into those of the layer.
    floating.setPosition(layer->pointFromScene(amountLabel(type).pointToScene({})));
    describeChange(floating, type, change);
    l_layouts->playTimeline(kFloatLayout, floating);
    // `done` is moved away here, so nothing below may call it. The float removes itself as the
    // last step.
    floating.run(act::sequence(act::delay(kFloatSeconds), act::call(std::move(done)), act::remove()));
}

void HomeTopLogic::updateRoleInfo() {
    // Until the role data is there, the texts and the portrait stay as they are.
    if (!l_profile->role->hasRoleData()) return;
    const RoleRecord& role = l_profile->role->getRoleData();
    view->Text_power->setText(StringUtil::format(role.fightPower));
    view->Text_gold->setText(StringUtil::format(role.gold));
    showPortrait(*view->Image_head, role.img);
}

void HomeTopLogic::setVipInfo() {
    const auto vip = l_profile->vip->getVipInfo();
    if (!vip) return;
    // A level that the sheets do not know has no picture either: the badge goes without one.
    const bool known = l_cfg2profile->vIP_vip_privilege.hasRow(vip->vipLv);
    view->Image_vipLevel->setVisible(known);
    if (known) view->Image_vipLevel->setImage(fmt::format("image/panel/vip_shuzi_{}.png", vip->vipLv));
    // A VIP time that ends this very second still counts as running, since 0 is not below 0.
    const bool lapsed = l_profile->role->secondsUntil(vip->vipEndTime) < 0;
    view->Button_vip->setTint(lapsed ? kLapsedVipTint : SystemConfig::WHITE_COLOR3B);
}

void HomeTopLogic::commonMsgErrorCallBack(const Refusal& refusal) {
    // Both conditions must hold: the same code in answer to another request still sounds, and so
    // does any other refusal of CG_CREATE_SOLDIER.
    const bool silent = refusal.answers(CG_CREATE_SOLDIER) && refusal.is(ProductionResult::Built);
    if (!silent) l_audioUtils->playEffect(sounds::kError);
}

void HomeTopLogic::onButton_playerClick() {
    l_command->createModule(modules::Players_Info);
}

void HomeTopLogic::onButton_vipClick() {
    l_command->createModule(modules::VIP);
}

void HomeTopLogic::onButton_rechargeClick() {
    if (l_profile->role->isClosedAct(ActType::CHARGE)) {
        return l_QvTipsLabel->alert(l_lang->getClientText("CG_CHARGE_NO_OPEN"));
    }
    l_command->createModule(modules::Recharge);
}

void HomeTopLogic::onResourceClick(const Node& button) {
    // The button's tag is taken as the ResourceType unchecked, so the tags in the layout must
    // match the enum's values.
    l_command->createModule(modules::Resources, {.type = ResourceType{button.tag()}});
}

}  // namespace qf
