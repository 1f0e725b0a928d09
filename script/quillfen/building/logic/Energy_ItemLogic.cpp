/*
 * Fills a row with what is held and needed of one resource, and keeps the held figure current.
 * updateView stores the need in need_, by which the signal handlers then decide whether a change
 * concerns this row. City stock arrives by resource type, while the alliance's is read from its
 * record. The kind of source, worked out from the type's number, decides the icon's size, the
 * button's look and the screen it opens.
 */
#include "script/quillfen/building/logic/Energy_ItemLogic.h"

#include <fmt/core.h>

#include "script/base/language/Lang.h"
#include "script/component/SystemConfig.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/League.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/task/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/signal/Signal_City.h"
#include "script/stores/signal/Signal_Union.h"

namespace qf {
namespace {

using enum ResourceType;

/// Where the player gets more of a resource.
enum class Source { Items, Tasks, Donations, None };

// The tests are ranges over the enum's numbers, so they depend on its order. A type outside all
// three ranges counts as one that items supply.
Source sourceOf(ResourceType type) {
    if (type >= leagueresourceTechA && type <= leagueresourceTechC) return Source::None;
    if (type >= leagueresourceA && type <= leagueresourceD) return Source::Donations;
    if (type >= resourceTechA && type <= resourceTechC) return Source::Tasks;
    return Source::Items;
}

/// Resources are named as awards. The alliance's basic four share the names of the city's.
std::string resourceName(ResourceType type) {
    constexpr int kAwardOfResourceA = 4;

    int award = toInt(type);
    // Types below the alliance's rare ones are renumbered from their group's first member, which
    // becomes award 4. The type two places after resourceA gives 4 + 2 = 6, and so does the one
    // two places after leagueresourceA. The rare ones keep their own number.
    if (type < leagueresourceTechA) {
        award += kAwardOfResourceA - toInt(type < leagueresourceA ? resourceA : leagueresourceA);
    }
    return l_lang->getClientText(fmt::format("AWARDNAME_{}", award));
}

}  // namespace

void Energy_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_City_Resource, &Energy_ItemLogic::updateResource);
    // A donation from any screen.
    hear(CG_LEAGUECONTRIBUTE, &Energy_ItemLogic::onResult);
    l_framework->addSlot2Signal(this, g_signal_Union_Info, &Energy_ItemLogic::updateLeagueresource);
}

void Energy_ItemLogic::updateView(const ResourceNeed& need) {
    // Stored first, because showIcon, showTotal and showShortcut read it.
    need_ = need;
    showIcon();
    view->Text_name->setText(resourceName(need.type));
    view->Text_need->setText(StringUtil::shortNumber(need.value));
    showTotal(need.total);
    showShortcut();
}

void Energy_ItemLogic::onButton_2Click() const {
    switch (sourceOf(need_.type)) {
        case Source::Items: return l_command->createModule(modules::Resources, {.type = need_.type});
        case Source::Tasks: return l_command->createModule(modules::Task);
        case Source::Donations: return l_command->createModule(modules::Alliance_Donate);
        // Not reached from the button, which showShortcut hides for this source.
        case Source::None: return;
    }
}

void Energy_ItemLogic::showIcon() const {
    // The alliance's rare resources have large icons of their own, drawn smaller; the others fill the box.
    constexpr double kLargeIconScale = 0.4;

    Image& icon = *view->Image_icon;
    icon.setImage(Profile_City::getResourceSmallIcon(need_.type));
    if (sourceOf(need_.type) != Source::None) return;
    // The scale applies to the picture's natural size, so one 100 wide is drawn 40 wide.
    icon.useNaturalSize();
    icon.setScale({kLargeIconScale, kLargeIconScale});
}

void Energy_ItemLogic::showShortcut() const {
    constexpr std::string_view kDonate = "image/panel/juanzeng_anniu_1.png";
    constexpr std::string_view kDonatePressed = "image/panel/juanzeng_anniu_2.png";

    const Source source = sourceOf(need_.type);
    view->Button_2->setVisible(source != Source::None);
    // For items and tasks the button keeps the pictures and text of its layout.
    if (source != Source::Donations) return;
    view->Button_2->setImages(kDonate, kDonatePressed, kDonatePressed);
    view->Button_2->setText(l_lang->getClientText("Energy_Item_DONATE"));
}

void Energy_ItemLogic::showTotal(Long total) const {
    const auto held = static_cast<double>(total);
    view->Text_have->setText(StringUtil::shortNumber(held));
    // Holding exactly the amount needed counts as enough: 500 of 500 is green, 499 is red.
    view->Text_have->setColor(held >= need_.value ? SystemConfig::GREEN_COLOR3B : SystemConfig::RED_COLOR3B);
}

void Energy_ItemLogic::updateResource(ResourceType type) const {
    // The signal names the resource that changed, and rows for other resources skip it.
    if (type == need_.type) showTotal(l_profile->city->getResourceByType(type));
}

void Energy_ItemLogic::onResult(const CommonResultMsgMessage& result) const {
    // The result is used only for its success, not for a new stock. The alliance's information is
    // requested instead, and the row redraws on g_signal_Union_Info.
    if (result.succeeded()) l_msgSender->sendMessage(CG_GETLEAGUEINFO);
}

void Energy_ItemLogic::updateLeagueresource() const {
    const UnionRecord& league = l_profile->union_->getUnionInfo();
    switch (need_.type) {
        case leagueresourceA: return showTotal(league.resourceA);
        case leagueresourceB: return showTotal(league.resourceB);
        case leagueresourceC: return showTotal(league.resourceC);
        case leagueresourceD: return showTotal(league.resourceD);
        // Rows for city resources and for the alliance's rare ones keep their figure on this
        // signal.
        default: return;
    }
}

}  // namespace qf
