/*
 * Answers the choice of a star: the player's own planet swaps the map for the home screen, any
 * other star opens a panel, and both ways end in a request for the star's record.
 */
#include "script/quillfen/world/logic/GalaxyLayer.h"

#include "script/base/util/AudioUtils.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/model/Stars.h"

namespace qf::GalaxyLayer {
namespace {

// The order matters: mines and territories are picked out before starType is looked at.
Module<Shared<StarRecord>> panelFor(const StarRecord& star) {
    if (isMine(star)) return modules::MineInfo;
    if (isTerritory(star)) return modules::Alliance_Mine;
    if (star.starType == StarType::Beacon) return modules::Player_Mine;
    if (star.starType != StarType::Monster) return modules::PlanetInfo;
    return isBoss(star) ? modules::MonsterBoss_Attack : modules::Monster_Attack;
}

// A tap sounds for all but monsters, a jump for territories alone.
bool opensWithSound(const StarRecord& star, Approach approach) {
    return approach == Approach::Tap ? star.starType != StarType::Monster : isTerritory(star);
}

}  // namespace

void showStarInfo(const Shared<StarRecord>& star, Approach approach) {
    if (!star) return;
    // Read first, since closing the map may drop the caller's record.
    const Long starId = star->starId;
    if (isPlanet(*star) && allegianceOf(*star) == Allegiance::Own) {
        l_command->destoryModule(modules::World);
        l_command->createModule(modules::HomeMain);
    } else {
        // The panel opens at once on the record in hand, without waiting for the server's answer.
        l_command->createModule(panelFor(*star), star);
        if (opensWithSound(*star, approach)) l_audioUtils->playEffect(sounds::kStarPanel);
    }
    l_msgSender->sendMessage(CG_GETSTARINFO, {.starId = starId});
}

}  // namespace qf::GalaxyLayer
