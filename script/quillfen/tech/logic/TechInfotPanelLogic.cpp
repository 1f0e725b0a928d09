/*
 * Shows one technology on two tabs: what its next level needs, and what its effect grants.
 * updateView stores tech_ and picks the tab; showType then clears the list and has showUpdataInfo
 * or showEffect fill it again from tech_. Requirements join rows of the technology sheet with the
 * levels held in the tech profile. setView hides the effect tab's button, and updateView reveals
 * it for a technology that unlocks an alliance ship.
 */
#include "script/quillfen/tech/logic/TechInfotPanelLogic.h"

#include "script/base/language/Lang.h"
#include "script/component/Centre.h"
#include "script/component/SystemConfig.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/tech/logic/TechTree_Item2Logic.h"
#include "script/quillfen/tech/logic/TechTreelistItemLogic.h"
#include "script/quillfen/tech/model/TechTree.h"
#include "script/quillfen/union/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/LevelKey.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Tech.h"

namespace qf {
namespace {

constexpr double kListGap = 10;
constexpr double kScrollDelay = 1.0 / 60;
constexpr double kScrollSeconds = 0.3;
constexpr double kFirstHeading = 50;
constexpr double kRequirementHeading = 40;
constexpr double kRequirementRowHeight = 140;
/// Where the first requirement's centre goes, and how far each next one lies to its right.
constexpr Vec2 kFirstRequirement{100, 90};
constexpr double kRequirementPitch = 200;
constexpr Vec2 kCardAnchor{0.55, 0.5};

/// The row of the technology's level, or of level 1 before it is researched.
std::optional<TechData> panelRecord(const TechData& tech) {
    return readTechData(tech.techId, std::max(tech.level, 1));
}

// The key packs a technology and the level wanted. The result pairs the record at the player's
// present level with the name from the wanted level's row, or an empty name if that row is
// missing. Without a present record there is no requirement to show.
std::optional<TechRequirement> requirementOf(int levelKeyed) {
    const auto [techId, level] = LevelKey::split(levelKeyed);
    auto held = readTechData(techId, l_profile->tech->getTechLevel(techId));
    const auto needed = readTechData(techId, level);
    if (!held) return std::nullopt;
    return TechRequirement{std::move(*held), needed ? needed->Tec_Name : std::string{}};
}

}  // namespace

void TechInfotPanelLogic::setView() {
    l_framework->setPanelSize(*view);
    view->Button_4->setVisible(false);
    view->list->setSpacing(kListGap);
}

void TechInfotPanelLogic::updateView(const TechData& tech) {
    tech_ = tech;
    // The technology's own name: its tree's is on the page it was chosen from, and nothing below names it.
    view->title->setText(tech.Tec_Name + " Lv." + std::to_string(tech.level));
    view->ProjectNode_3->logic->updateView(tech);

    const auto record = panelRecord(tech);
    // Both must hold: the technology is of the alliance ship kind and its row's effect unlocks a
    // ship. The row may be missing, so it is tested before Effect_ID is read.
    const bool grantsShip =
        TecType{l_cfg2profile->technology_Tech.getTecType<int>(tech.techId)} == TecType::UnionShip &&
        record && record->Effect_ID == Effect::UnlocksAllianceShip;
    if (grantsShip) {
        view->Button_4->setVisible(true);
        // At its limit a technology has no level left to research, so the panel opens on the
        // effect: level 5 of 5 goes there, level 4 of 5 to the upgrade tab.
        if (tech.Level_Limit <= tech.level) return showType(Tab::Effect);
    }
    showType(Tab::Upgrade);
}

void TechInfotPanelLogic::showType(Tab tab) {
    for (auto [button, shown] :
         {std::pair{view->Image_6, Tab::Upgrade}, std::pair{view->Button_4, Tab::Effect}}) {
        button->setHighlighted(tab == shown);
        // The shown tab's own button takes no touch, so tapping it can't rebuild the list.
        button->setTouchable(tab != shown);
    }
    view->list->removeAllChildren();
    tab == Tab::Upgrade ? showUpdataInfo() : showEffect();
    after(kScrollDelay, [this] { view->list->scrollToTop(kScrollSeconds); });
}

void TechInfotPanelLogic::showUpdataInfo() {
    const auto next = nextLevel(tech_);
    // With no next level the list stays as showType left it, empty.
    if (!next) return;
    addHeading("BUILD_INFO_NAME_1", kFirstHeading);
    // Two research jobs give two rows. They get the same arguments, the queue's type and not the
    // job.
    for (std::size_t count = l_profile->queue->getQueueListWithType(QueueType::Science).size(); count > 0;
         --count) {
        addPart(*view->list, modules::BuildQueue_Item, {.type = QueueType::Science});
    }
    addRequirements(*next);
    // Alliance technologies skip the building condition even when Tec_Building is set.
    const bool ofAlliance = tech_.Tec_Type == TecType::UnionShip || tech_.Tec_Type == TecType::UnionBattle;
    if (tech_.Tec_Building > 0 && !ofAlliance)
        addPart(*view->list, modules::Condition_Item, tech_.Tec_Building);
    for (const TechCost& cost : techCosts(*next)) {
        addPart(*view->list, modules::Energy_Item,
                {.value = cost.value, .total = cost.total, .type = ResourceType{cost.type}});
    }
}

void TechInfotPanelLogic::addRequirements(const TechData& next) const {
    // Entries of zero or less are unused. Testing for them first keeps the heading and an empty
    // row off the list when nothing is required.
    if (std::ranges::none_of(next.Tec_Require, [](int each) { return each > 0; })) return;
    addHeading("BUILD_INFO_NAME_2", kRequirementHeading);
    Node& row = view->list->add<Node>();
    row.setSize({view->list->size().width, kRequirementRowHeight});
    // Skipped entries don't move the centre, so the cards leave no gaps: the first sits at x 100,
    // the second at 300, the third at 500.
    Vec2 centre = kFirstRequirement;
    for (const int required : next.Tec_Require) {
        if (required <= 0) continue;
        const auto requirement = requirementOf(required);
        if (!requirement) continue;
        auto& node = addView<TechTree_Item2Control>(row, *requirement);
        centreAt(node.node(), centre);
        centre.x += kRequirementPitch;
        const bool met = l_profile->tech->hasTech(required);
        if (!met) node.Text_Name->setColor(SystemConfig::RED_COLOR3B);
        // A met requirement takes no touch; an unmet one has its name in red and can be tapped.
        node.Button_1->setTouchable(!met);
    }
}

void TechInfotPanelLogic::showEffect() {
    // Reads the same row as the ship test in updateView, so at level 0 the card shows the effect
    // of level 1.
    const auto record = panelRecord(tech_);
    if (!record) return;
    SubView<int> card{*view->list, modules::Alliance_TechTree_Info};
    if (BaseControl* control = card.control()) control->node().setAnchor(kCardAnchor);
    card.updateView(static_cast<int>(record->Effect_Value));
}

void TechInfotPanelLogic::addHeading(std::string_view key, double height) const {
    // The heading's height is set only if the part was made; its width stays as the layout gave
    // it.
    if (BaseControl* title = addPart(*view->list, modules::Title, std::string{l_lang->getClientText(key)})) {
        title->node().setSize({title->node().size().width, height});
    }
}

}  // namespace qf
