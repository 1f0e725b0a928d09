/*
 * Puts a test client into a known role, home city and server time, then opens the world map and
 * feeds it stars and marches as server messages. Call openWorld() before map(), pan() or zoomTo(),
 * which work on the map layer in the running scene. The star builders only make data; reveal() is
 * what sends it.
 */
#include "tests/support/WorldClient.h"

#include <fmt/format.h>

#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "tools/drive/Screen.h"

namespace qf::test {

WorldClient::WorldClient(Size screenSize) : TestClient(screenSize) {
    server.push(GC_ROLEINFO_SEND, {.roleId = kRoleId, .curTimestamp = kNow});
    l_profile->role->scheduleGlobal();
    server.push(GC_GETCITYINFO, {.galaxyId = kHomeGalaxy, .posZ = kHome.z});
    server.push(GC_RE_QUEUE_LIST, {});
    // Forgets what the setup caused to be sent, so a test sees only its own traffic.
    server.clearSent();
}

void WorldClient::openWorld() {
    l_command->createModule(modules::World);
    frames();
}

GalaxyWorldLayer& WorldClient::map() const {
    // Dereferences the search result, so the map must already be in the scene.
    return *scene().find<GalaxyWorldLayer>("map");
}

void WorldClient::pan(Vec2 distance) const {
    Node& surface = map().innerContainer();
    // The surface moves against the view and by scaled pixels: a pan of 100 at scale 0.5 shifts it
    // by -50.
    surface.setPosition(surface.position() - distance * map().mscale());
    map().refreshGalaxy();
}

void WorldClient::zoomTo(double scale) const {
    // The second argument is the change in scale, not the target: from 0.8 to 1.2 it is 0.4.
    map().setContainerScale(map().getCenterPosition(), scale - map().mscale());
}

WireStar WorldClient::star(int posZ, StarType type, std::string param, int galaxyId) {
    // Galaxy 12 and position 7 give 1207, so ids stay distinct while positions are below 100.
    return {.starId = galaxyId * 100 + posZ,
            .galaxyId = galaxyId,
            .posZ = posZ,
            .starType = toInt(type),
            .param = std::move(param)};
}

std::vector<WireStar> WorldClient::crowd(int galaxyId) {
    std::vector<WireStar> stars;
    for (int posZ = 1; posZ <= MAX_Z; ++posZ) {
        // The kinds repeat in threes: position 1 is an Earth, 2 a Monster, 3 a Mine.
        if (posZ % 3 == 0) {
            stars.push_back(star(posZ, StarType::Mine, R"({"resLevel":3,"roleId":9})", galaxyId));
            // Position 3 gives type 1, position 6 type 2, and so on.
            stars.back().resType = posZ / 3;
        } else if (posZ % 3 == 1) {
            stars.push_back(
                star(posZ, StarType::Earth,
                     R"({"roleId":9,"roleName":"Ada","cityName":"Far Reach","roleMainCityLevel":9,)"
                     R"("vipLevel":2,"protectBuff":1})",
                     galaxyId));
        } else {
            // Position 2 gives level 1; position 5 gives level 2 and the ids "21;22;23".
            const int level = posZ / 3 + 1;
            stars.push_back(star(posZ, StarType::Monster,
                                 fmt::format(R"({{"monsterBeanId":"{0}1;{0}2;{0}3"}})", level), galaxyId));
        }
    }
    return stars;
}

void WorldClient::reveal(const std::vector<WireStar>& stars) {
    server.push(GC_GETGALAXYSTARS, {stars});
    // The wait grows with the number of stars: ten take 1.05 s.
    wait(0.1 * static_cast<double>(stars.size()) + 0.05);
}

void WorldClient::march(std::string_view armyStatus, StarPlace target, double seconds, double flown) {
    // `flown` is the share of the trip already done. With 100 seconds and 0.25, the start lies
    // 25,000 ms before the server's present time and the end 75,000 ms after it.
    const Long start = l_profile->role->getCurTimestamp() - floorToInt64(seconds * flown * 1000);
    const Long end = start + floorToInt64(seconds * 1000);
    server.push(GC_UPDATE_QUEUE,
                {.id = 1,
                 .queueType = toInt(QueueType::March),
                 .nextTime = end,
                 .param = fmt::format(
                     R"({{"isFinished":0,"armyId":3,"armyStatus":"{}","posX":{},"posY":{},"posZ":{},)"
                     R"("starttime":{},"endtime":{}}})",
                     armyStatus, target.galaxy.x, target.galaxy.y, target.z, start, end)});
}

int WorldClient::countNodes() const {
    return drive::countNodes(scene());
}

}  // namespace qf::test
