/*
 * Shows one technology of a tree page and opens its details on a tap. The page's feed stores a
 * record, and drawing and tapping both work from it. The state is not stored: it is computed from
 * the record and the live stores at each feed and again at each tap, so a tap can judge by newer
 * facts than the colours show.
 */
#include "script/quillfen/tech/logic/TechTree_ItemLogic.h"

#include <fmt/core.h>

#include "script/base/language/Lang.h"
#include "script/component/Theme.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/tech/model/TechLook.h"
#include "script/quillfen/tech/model/TechTree.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"

namespace qf {
namespace {

constexpr Color kLockedColor{255, 255, 255};
constexpr Color kOpenColor{4, 245, 10};
constexpr Color kFinishedColor{255, 150, 5};

Color colourOf(TechState state) {
    switch (state) {
        case TechState::Ready:
        case TechState::Started: return kOpenColor;
        case TechState::Finished: return kFinishedColor;
        case TechState::Locked: break;
    }
    // Locked ends up here, and so would a value outside the enum.
    return kLockedColor;
}

bool isAllianceKind(TecType kind) {
    return kind == TecType::UnionShip || kind == TecType::UnionBattle;
}

}  // namespace

/// A page holds dozens of nodes and shows a few: the others cost nothing to draw.
void TechTree_ItemLogic::setView() {
    node().setCullBounds(Rect::of(node().size()));
}

void TechTree_ItemLogic::addSlot() {
    // A research that was refused changes no level.
    hear(CG_LEVELUPTECH, &TechTree_ItemLogic::onLevelUp, [](const Refusal&) {});
}

void TechTree_ItemLogic::updateView(const TechData& tech) {
    tech_ = tech;
    const TechState state = techState(tech);
    showTechPicture(*view->TechTree_Icon, tech);
    view->Text_Name->setText(tech.Tec_Name);
    showLevel();
    for (Text* label : {view->Text_Name, view->Text_Level})
        label->setColor(colourOf(state));
    view->Image_hongpiont->setVisible(state == TechState::Ready);
}

void TechTree_ItemLogic::onButton_1Click() const {
    if (!tech_) return;
    // Only a finished technology stops here, for instance at level 10 of 10. A locked one goes on,
    // so the player can open its details too.
    if (techState(*tech_) == TechState::Finished) {
        l_QvTipsLabel->alert(l_lang->getClientText("TechTree_ItemLogic_LEVEL_UP_FINISH"), SHOWTYPE::UP);
        return;
    }
    // The kind is the one that the page stamped on the record, so a record fed without it would
    // skip this check.
    if (isAllianceKind(tech_->Tec_Type) && !l_profile->union_->checkPermission(POWER::Research)) return;
    l_command->createModule(modules::TechInfotPanel, *tech_);
}

void TechTree_ItemLogic::onLevelUp() {
    // Each listening node hears each answer, whichever technology it was for, and a node that was
    // never fed has no level to update. Rereading its own level spares a node from comparing ids.
    if (!tech_) return;
    tech_->level = l_profile->tech->getTechLevel(tech_->techId);
    showLevel();
}

// Needs a record: both callers make sure of one first. Level 3 with a limit of 10 reads "3/10".
void TechTree_ItemLogic::showLevel() const {
    view->Text_Level->setText(fmt::format("{}/{}", tech_->level, tech_->Level_Limit));
}

}  // namespace qf
