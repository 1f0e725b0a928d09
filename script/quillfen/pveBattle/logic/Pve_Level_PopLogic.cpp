/*
 * Runs one chapter's screen: builds its map, shows the countdown and the energy, and keeps the
 * stars and the star boxes in step with the server. updateView draws what the sheets know and
 * sends CG_GETPOINTSTATUS; the answer reaches updateChapter, which fills the map's nodes, counts
 * the stars, and then calls showBoxes and showToggle. That order matters, since showBoxes compares
 * each box's need with stars_ and leaves canGet_ for showToggle. The map hangs in ScrollView_1 and
 * is held here by weak references, so code that uses it later checks first that it is there.
 */
#include "script/quillfen/pveBattle/logic/Pve_Level_PopLogic.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/render/Assets.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/pveBattle/logic/Pve_LevelItemLogic.h"
#include "script/quillfen/pveBattle/logic/Pve_Level_1001Logic.h"
#include "script/quillfen/pveBattle/model/ChapterMap.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Stage.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {

namespace {

// Shorter than a minute, so the minute on show is never a full minute behind.
constexpr double kCountdownSeconds = 50;
/// Halfway through the pop-in, when the map is built: its first frames, which draw the panel's own pictures,
/// are the dearest of the opening, and the map has the rest to come in over.
constexpr double kMapDelay = 6 * Engine::kFrameSeconds;
constexpr double kMarkerSeconds = 0.3;
/// The energy that the bar counts as full, whatever the role may hold.
constexpr Long kFullEnergy = 100;
constexpr double kDesignWidth = 640;
constexpr std::string_view kFirstMap = "Pve_Level_1001";
constexpr std::string_view kBoxEffect = "guanka-baoxiang";
constexpr std::string_view kToggleEffect = "BoxEffect";
// In the order of boxes_. Each picture is put on the effect's bone, so one armature serves all the
// boxes.
constexpr std::array<std::string_view, Pve_Level_PopLogic::kBoxes> kReadyBoxes{
    "image/panel/dijibaoxiang_kelingqu.png", "image/panel/zhongjibaoxiang_kelingqu.png",
    "image/panel/gaojibaoxiang_kelingqu.png"};

// An answer may list fewer flags than there are boxes; a missing one reads as empty. The view
// points into `flags`, which must outlive it.
[[nodiscard]] std::string_view flagAt(const std::vector<std::string>& flags, std::size_t index) {
    return index < flags.size() ? std::string_view{flags[index]} : std::string_view{};
}

}  // namespace

std::string refreshCountdown(std::int64_t unixMillis) {
    const std::time_t seconds = unixMillis / 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    const int hour = local.tm_hour;
    // The current hour counts as already begun, and 29 stands for 05 of the next day. At 04:20
    // this gives 5 - 4 = 1, with 59 - 20 = 39 minutes; at 20:15 it gives 29 - 20 = 9, with 44
    // minutes.
    const int hours = hour < 6 ? 5 - hour : hour < 12 ? 11 - hour : hour < 18 ? 17 - hour : 29 - hour;
    return fmt::format("{}{}{}{}{}", hours, l_lang->getClientText("Pve_Level_PopLogic_HOUR"),
                       l_lang->getClientText("PUBLIC_COLON"), 59 - local.tm_min,
                       l_lang->getClientText("Pve_Level_PopLogic_MINUTE"));
}

void Pve_Level_PopLogic::addSlot() {
    // A claimed chest and a battle's result ask too.
    hear(CG_GETPOINTSTATUS, &Pve_Level_PopLogic::updateChapter);
    l_framework->addSlot2Signal(this, g_signal_Update_Role_Data, [this] { setRoleStp(); });
}

void Pve_Level_PopLogic::setView() {
    // Built while the panel pops in, the map is drawn with it, so that its pictures, names and armatures
    // come over the frames of the pop-in rather than all in the frame after it.
    after(kMapDelay, [this] {
        // updateView may have built the map before this timer fires. Building again would throw
        // away the nodes that an answer has filled.
        if (!map_) buildMap(argu());
    });
}

void Pve_Level_PopLogic::updateView(const ChapterArgument& chapter) {
    showCountdown();
    every(kCountdownSeconds, [this] { showCountdown(); });
    view->Text_35->setText(std::string(l_cfg2profile->stage_main_stage.getStageName(chapter.chapterId)));
    setRoleStp();
    l_msgSender->sendMessage(CG_GETPOINTSTATUS, {.chapterId = chapter.chapterId});
    if (!map_) buildMap(chapter);

    const auto& sheet = l_cfg2profile->stage_star_box;
    std::size_t box = 0;
    // Takes the chapter's first three rows in order of id, so the lowest id is the first box. With
    // only two rows the third entry stays empty, and showBoxes hides that box.
    for (const int id : sheet.sortedIds()) {
        if (box == kBoxes) break;
        if (sheet.getStageId<int>(id) == chapter.chapterId) boxes_[box++] = id;
    }
    // Draws the boxes before the server has answered, from the sheet's needs and the stars known
    // so far.
    showBoxes({});
    showToggle();
}

void Pve_Level_PopLogic::buildMap(const ChapterArgument& chapter) {
    // Only some chapters have a drawing of their own; the others are laid out along the first one's route.
    std::string module = fmt::format("Pve_Level_{}", chapter.chapterId);
    // Any layout registered under a chapter's name is used through the same control, so the
    // fallback changes the drawing and nothing else.
    if (!l_command->registry().find(module)) module = kFirstMap;
    auto [node, control] = makeView<Pve_Level_1001Control>(chapter, module);
    view->ScrollView_1->removeAllChildren();
    // Both references are taken before the node is moved into the scroll view, which owns it from
    // then on.
    map_ = control.logic;
    mapView_ = node.get();
    // The map is scrolled to the player's stage as soon as the chapter's state comes, far beyond what shows
    // at first: its ground is read ahead meanwhile.
    if (const auto* ground = dynamic_cast<const Image*>(node->find("ground")))
        l_assets->readAhead(ground->image());
    fitMap(view->ScrollView_1->addChild(std::move(node)));
}

// The inner height equals the area's own, so the map scrolls sideways only. The ground gets a
// scale of its own on top of the map's.
void Pve_Level_PopLogic::fitMap(Node& map) {
    ScrollView& area = *view->ScrollView_1;
    const Size drawn = map.size();
    const MapFit fit = chapterMapFit(area.size().height, drawn.height);
    map.setScale(fit.scale);
    map.setPosition({0, fit.y});
    if (Node* ground = map.find("ground")) ground->setScale(fit.ground);
    area.setInnerSize({drawn.width * fit.scale, area.size().height});
}

void Pve_Level_PopLogic::onScreenResized() {
    Node* map = mapView_.get();
    if (!map) return;
    // The stage at the left edge stays there as the map takes the zoom of the new height.
    ScrollView& area = *view->ScrollView_1;
    // The scroll offset is turned into the map's unscaled units and back. An offset of -300 at
    // scale 1 becomes -360 at scale 1.2, which shows the same stage at the edge. A scale of 0
    // would divide by zero, so it falls back to the start.
    const double before = map->scale().x;
    const double left = before > 0 ? area.innerPosition().x / before : 0;
    fitMap(*map);
    area.setInnerPosition({left * map->scale().x, area.innerPosition().y});
}

// The text shows the true amount and the bar stops at full: 130 energy reads "130/100" over a bar
// at 100. The clamped energy serves as the percentage as it is, which holds only while kFullEnergy
// is 100.
void Pve_Level_PopLogic::setRoleStp() {
    const Long energy = l_profile->role->getRoleEnergy();
    view->Text_2->setText(fmt::format("{}/{}", energy, kFullEnergy));
    view->LoadingBar_1->setPercent(static_cast<double>(std::clamp<Long>(energy, 0, kFullEnergy)));
}

void Pve_Level_PopLogic::showCountdown() {
    view->Text_time->setText(refreshCountdown(l_profile->role->getCurTimestamp()));
}

// Takes the chapter's state from the server. The list holds the stages in route order, and its
// last entry is taken as the player's place. Stars are counted even when there is no map to draw
// them on.
void Pve_Level_PopLogic::updateChapter(const GetPointStatusBackMessage& answer) {
    setRoleStp();
    const std::size_t count = answer.starList.size();
    // Entries beyond the twelfth have no node, so they are neither drawn nor counted.
    const std::size_t shown = std::min(count, Pve_Level_1001Logic::kNodes);
    int stars = 0;
    for (std::size_t i = 0; i < shown; ++i) {
        const WirePointStatus& entry = answer.starList[i];
        // Each passed flag of a stage is one star, so a stage with two passed flags out of three
        // adds 2.
        for (const auto& flag : StringUtil::split(entry.pointStatus, '|'))
            stars += holds(flag, StageFlag::Passed) ? 1 : 0;
        if (map_) map_->item(i + 1).updateView({.point = entry, .armyId = argu().armyId});
    }

    // Tells the player that the chapter is passed while the next one has no stars yet. The size of
    // the list is tested before its twelfth entry is read.
    const auto next = l_profile->stage->getPointStatusById(argu().chapterId + 1);
    if (next && next->startCount == 0 && count >= Pve_Level_1001Logic::kNodes &&
        answer.starList[Pve_Level_1001Logic::kNodes - 1].starCount >= 1) {
        l_QvTipsLabel->alert(l_lang->getClientText("Pve_Level_PopLogic_PASSED"), SHOWTYPE::UP);
    }

    // The node after the last one listed: with 5 stages in the answer this is node 6, and with
    // none it is node 1. A full list has no node left to mark.
    if (map_ && count < Pve_Level_1001Logic::kNodes) map_->item(count + 1).showKaiSuo = true;
    if (map_ && count >= 1 && count <= Pve_Level_1001Logic::kNodes) {
        const auto flags = StringUtil::split(answer.starList[count - 1].pointStatus, '|');
        if (std::ranges::any_of(flags, [](const std::string& flag) { return holds(flag, StageFlag::Open); }))
            map_->moveMarker(count, kMarkerSeconds);
        const double left = map_->item(count).node().sceneBoundsWithChildren().x;
        if (left > kDesignWidth) {
            // The map's own width: its ground may reach beyond it on a tall phone.
            const double width = view->ScrollView_1->innerSize().width;
            // Half a screen is taken off the width before the percentage is worked out. With a map
            // 2000 wide and a stage at 840, room is 1680 and the scroll goes to 50 percent; min
            // holds stages near the end at 100.
            const double room = width - kDesignWidth / 2;
            if (room > 0) view->ScrollView_1->scrollToPercent(std::min(100.0, 100 * left / room));
        }
    }

    // Must be stored before showBoxes, which reads stars_ and not the local count.
    stars_ = stars;
    view->Text_6->setText(std::to_string(stars_));
    showBoxes(StringUtil::split(answer.chaptertStarStatus, '|'));
    showToggle();
}

// Sets each box's pictures, effect and label from its flag and stars_, and works canGet_ out
// afresh: it ends true if at least one box is reached and not claimed.
void Pve_Level_PopLogic::showBoxes(const std::vector<std::string>& flags) {
    canGet_ = false;
    const auto closed = std::array{view->box_1_1, view->box_2_1, view->box_3_1};
    const auto ready = std::array{view->box_1_2, view->box_2_2, view->box_3_2};
    const auto claimed = std::array{view->box_1_3, view->box_2_3, view->box_3_3};
    const auto labels = std::array{view->Text_3, view->Text_4, view->Text_5};
    for (std::size_t k = 0; k < kBoxes; ++k) {
        Node& holder = *closed[k]->parent();
        // Effect_3 to Effect_5, in step with the labels Text_3 to Text_5. The name is how a later
        // call finds the effect again.
        const std::string effectName = fmt::format("Effect_{}", k + 3);
        if (!boxes_[k]) {
            // A box that the rules lack is left out.
            holder.setVisible(false);
            labels[k]->setVisible(false);
            continue;
        }
        const int need = l_cfg2profile->stage_star_box.getBoxStar<int>(*boxes_[k]);
        const std::string_view flag = flagAt(flags, k);
        const bool reached = need <= stars_;
        Node* effect = holder.childByName(effectName);
        if (reached && !holds(flag, BoxFlag::Claimed)) {
            // The pictures turn transparent instead of being hidden, because their visibility is
            // still set from the flags below while the effect plays in their place.
            for (auto* icon : {closed[k], ready[k], claimed[k]})
                icon->setOpacity(0);
            // An effect that is already playing is left alone; adding one at every answer would
            // stack them.
            if (!effect) {
                Armature& jumping = getBoxEffect(holder, effectName);
                jumping.setPosition(ready[k]->position());
                jumping.setBoneImage("baoxiang", kReadyBoxes[k]);
            }
            canGet_ = true;
        } else {
            for (auto* icon : {closed[k], ready[k], claimed[k]})
                icon->setOpacity(255);
            if (effect) effect->remove();
        }
        ready[k]->setVisible(holds(flag, BoxFlag::Unclaimed) && reached);
        claimed[k]->setVisible(holds(flag, BoxFlag::Claimed));
        closed[k]->setVisible(true);
        labels[k]->setText(fmt::format("{}/{}", stars_, need));
    }
}

// While the strip is closed and a box can be claimed, the jumping effect stands in for Image_275.
// In every other case the picture comes back and the effect goes. It must run after each change of
// canGet_ or stripShown_.
void Pve_Level_PopLogic::showToggle() {
    Node* effect = view->Image_273->childByName(kToggleEffect);
    if (!stripShown_ && canGet_) {
        view->Image_275->setVisible(false);
        if (!effect) {
            Armature& jumping = getBoxEffect(*view->Image_273, kToggleEffect);
            jumping.setPosition(view->Image_275->position());
            jumping.setScale(view->Image_275->scale());
        }
        return;
    }
    view->Image_275->setVisible(true);
    if (effect) effect->remove();
}

void Pve_Level_PopLogic::onImage_273Click() {
    stripShown_ = !stripShown_;
    view->Image_257->setVisible(stripShown_);
    showToggle();
}

Armature& Pve_Level_PopLogic::getBoxEffect(Node& parent, std::string_view name) {
    auto& effect = parent.add<Armature>(effectStem(kBoxEffect));
    effect.setName(std::string(name));
    effect.play("tiao");
    return effect;
}

void Pve_Level_PopLogic::openBox(std::size_t box, int status) {
    // The index is used unchecked, so onBoxClick must be given a star from 1 to 3. A box without a
    // row opens nothing.
    if (!boxes_[box]) return;
    l_command->createModule(modules::Pve_BoxInfo,
                            {.status = status, .chapterId = argu().chapterId, .starBoxId = *boxes_[box]});
}

void Pve_Level_PopLogic::onButton_3Click() {
    goBack();
    // Asks for the chapters' state anew; Pve_SectionLogic hears the answer and updates its pages.
    l_msgSender->sendMessage(CG_GETCHAPTERTSTATUS, {});
}

}  // namespace qf
