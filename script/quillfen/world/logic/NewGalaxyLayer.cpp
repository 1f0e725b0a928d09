/*
 * Draws a galaxy's stars on the slots of a template, one after another. setData clears what is out
 * of date and sets a timer for each star; reveal assigns the star to its slot and either shows it
 * or asks the server for its mark. Stars that wait for a mark stay in unanswered_ until an answer
 * fills it in and calls showStar. Since answers and timers can come in either order, showStar
 * draws only a star that its slot already holds.
 */
#include "script/quillfen/world/logic/NewGalaxyLayer.h"

#include <ranges>

#include <fmt/format.h>

#include "platform/widget/LayoutLoader.h"
#include "script/framework/Framework.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/logic/GalaxyItem.h"
#include "script/quillfen/world/model/Marches.h"
#include "script/quillfen/world/model/Stars.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

constexpr double kRevealSeconds = 0.1;
constexpr int kStarNodeTag = 999;

bool isContestedBeacon(const StarRecord& star) {
    return star.starType == StarType::Beacon && star.state != State_Enum::NONE;
}

// Prefers the bounds of the picture itself, so that other children of the slot don't widen the
// area that takes a tap.
Rect tapBox(const Node& slot) {
    const Node* picture = slot.childByName("star");
    return picture ? picture->sceneBounds() : slot.sceneBoundsWithChildren();
}

}  // namespace

NewGalaxyLayer::NewGalaxyLayer(std::string_view templateName, const OtherBattleInfoList& otherRoutes)
    : otherRoutes_(otherRoutes),
      view_(addChild(l_layouts->instantiate(fmt::format("image/{}.csb", templateName)))) {
    setScale(GalaxyLayerScale);
    view_.setAnchor(anchors::kCenter);
    // A template may lack some slots; their node stays null, and slotAt reports them as absent.
    for (std::size_t posZ = 0; posZ < slots_.size(); ++posZ) {
        slots_[posZ].node = view_.find(fmt::format("star_{}", posZ));
    }
}

void NewGalaxyLayer::setData(const GalaxyRecord& galaxy) {
    // Reveals still pending belong to the previous list and would put its stars back. Emptying
    // unanswered_ likewise makes late answers for those stars go unheeded.
    view_.stopAllActions();
    unanswered_.clear();
    mainMark_.reset();
    // A star drawn before that is still there stays as it is until its turn comes to be drawn anew.
    std::array<bool, STARCOUNT + 1> standing{};
    for (const Star& star : l_profile->world->editStars(galaxy.id)) {
        const Slot* slot = slotAt(star->posZ);
        if (slot && slot->info && star->starType >= StarType::Sun)
            standing[static_cast<std::size_t>(star->posZ)] = true;
    }
    hideSlots(standing);

    int turn = 0;
    for (const Star& star : l_profile->world->editStars(galaxy.id)) {
        if (star->starType < StarType::Sun) continue;
        // A tower sends no request of its own: the main galaxy's answer covers it. It is entered
        // here, before any turn comes, so that a tower revealed ahead of the main galaxy waits for
        // that answer instead of appearing without a mark.
        if (star->starType == StarType::DefenseTower) unanswered_[star->starId] = star;
        // The first star appears after 0.1 seconds, the second after 0.2. Skipped stars use up no
        // turn.
        view_.after(kRevealSeconds * ++turn, [this, star] { reveal(star); });
    }
}

Shared<StarRecord> NewGalaxyLayer::starAt(Vec2 point) const {
    // Slot 0 never answers a tap. Where boxes overlap, the lowest slot wins.
    for (const Slot& slot : slots_ | std::views::drop(1)) {
        if (!slot.node || !slot.node->shown()) continue;
        if (const Rect box = tapBox(*slot.node); !box.empty() && box.contains(point)) return slot.info;
    }
    return nullptr;
}

NewGalaxyLayer::Slot* NewGalaxyLayer::slotAt(int posZ) {
    if (posZ < 0 || posZ > STARCOUNT) return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(posZ)];
    return slot.node ? &slot : nullptr;
}

void NewGalaxyLayer::hideSlots(const std::array<bool, STARCOUNT + 1>& keep) {
    for (std::size_t posZ = 0; posZ < slots_.size(); ++posZ) {
        if (keep[posZ]) continue;
        Slot& slot = slots_[posZ];
        if (slot.node) slot.node->setVisible(false);
        slot.info.reset();
    }
}

void NewGalaxyLayer::reveal(const Star& star) {
    Slot* slot = slotAt(star->posZ);
    if (!slot) return;
    slot->info = star;
    if (yieldsResource(*star)) slot->node->removeAllChildren();

    // Every galaxy on the map asks, and the same list answers the territories' look-ups: each answer is
    // heard, whoever asked, and names the stars that it is about.
    if (isContestedBeacon(*star)) {
        unanswered_[star->starId] = star;
        l_msgSender->hear(this, CG_GET_ONE_MARKSTAR, &NewGalaxyLayer::updateOneStarInfo);
        l_msgSender->sendMessage(CG_GET_ONE_MARKSTAR, {.starId = star->starId});
    } else if (star->starType == StarType::MainGalaxy) {
        unanswered_[star->starId] = star;
        l_msgSender->hear(this, CG_LEAGUE_BATTLEMARK_STAR_INFO, &NewGalaxyLayer::updateMainGalaxyInfo);
        l_msgSender->sendMessage(CG_LEAGUE_BATTLEMARK_STAR_INFO, {.galaxyId = star->galaxyId});
    } else if (!unanswered(star->starId)) {
        // Reached by ordinary stars, and by a tower whose mark came before its turn: the answer
        // has then removed it from unanswered_, and this call draws it.
        showStar(star);
    }
}

void NewGalaxyLayer::showStar(const Star& star) {
    const Slot* slot = slotAt(star->posZ);
    // Compares the pointers, not the contents: a slot still holding a record from the previous
    // list doesn't match, even for the same star.
    if (!slot || slot->info != star) return;
    Node& holder = *slot->node;
    if (Node* earlier = holder.childByTag(kStarNodeTag)) earlier->remove();

    const int attacks =
        otherRoutes_.countRoutes({galaxyXYOf(star->galaxyId), star->posZ}, Profile_World::homeStar());
    auto& item = holder.add<GalaxyItem>(star, holder, attacks);
    item.setTag(kStarNodeTag);
    // Turns the item against its slot so that it stands upright; contested beacons and territories
    // keep the slot's rotation.
    if (!isContestedBeacon(*star) && !isTerritory(*star)) item.setRotation(-holder.rotation());
    holder.setVisible(true);
}

void NewGalaxyLayer::updateOneStarInfo(const GetOneMarkStarBackMessage& answer) {
    const Star beacon = unanswered(answer.starId);
    // Answers to other requesters arrive here too; those about a star that isn't waiting are
    // ignored.
    if (!beacon || beacon->starType != StarType::Beacon) return;
    unanswered_.erase(answer.starId);
    beacon->marks.playerMine = {.belongGalaxy = answer.belongGalaxy,
                                .lostTime = answer.lostTime,
                                .status = answer.status,
                                .starId = answer.starId,
                                .posZ = answer.postZ,
                                .leagueName = answer.leagueName,
                                .leagueShort = answer.leagueShort,
                                .img = answer.img};
    showStar(beacon);
}

void NewGalaxyLayer::updateMainGalaxyInfo(const LeagueBattleMarkStarInfoBackMessage& answer) {
    // Marks are handed out only after the whole list is read, because a tower may precede the main
    // galaxy: with the order tower, main galaxy, a single pass would give the tower no main mark.
    // The pointers refer into the answer and last only for this call.
    std::vector<std::pair<Star, const WireBattleMarkStar*>> answered;
    for (const WireBattleMarkStar& entry : answer.battleForClientList) {
        const Star star = unanswered(entry.starId);
        if (!star || !isTerritory(*star)) continue;
        // Gives up on the whole answer before anything is erased or drawn, so its stars go on
        // waiting.
        if (!slotAt(entry.postZ)) return;
        if (star->starType == StarType::MainGalaxy) mainMark_ = entry;
        answered.emplace_back(star, &entry);
    }
    for (const auto& [star, entry] : answered) {
        unanswered_.erase(star->starId);
        star->marks.mineInfo = *entry;
        star->marks.mainGalaxyInfo = mainMark_;
        // Draws nothing yet for a tower whose turn is still to come; its mark is stored, and
        // reveal shows it later.
        showStar(star);
    }
}

NewGalaxyLayer::Star NewGalaxyLayer::unanswered(Long starId) const {
    const auto entry = unanswered_.find(starId);
    return entry == unanswered_.end() ? nullptr : entry->second;
}

}  // namespace qf
