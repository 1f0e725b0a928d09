/*
 * Holds the home city's record and keeps it fresh. A full answer replaces the record, sets the
 * timer for the next request and asks for the stars of the city's galaxy; smaller messages change
 * only the name or one amount. Resource types are mapped to record fields by resourceField, for
 * reading and updating alike, and to icon paths by the two icon functions.
 */
#include "script/stores/Profile_City.h"

#include <fmt/format.h>

#include "platform/core/Scheduler.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/stores/Amount.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_City.h"

namespace qf {
namespace {

using enum ResourceType;

constexpr double kRefreshSeconds = 600;

// A city resource and its league counterpart share one icon name, and a type without a case of its
// own gets the default.
std::string_view iconName(ResourceType type) {
    switch (type) {
        case resourceA:
        case leagueresourceA: return "shuijin";
        case resourceC:
        case leagueresourceC: return "nengyuan";
        case resourceD:
        case leagueresourceD: return "diguobi";
        case resourceTechA:
        case leagueresourceTechA: return "huijing_tubiao";
        case resourceTechB:
        case leagueresourceTechB: return "fanwuzhi_tubiao";
        case resourceTechC:
        case leagueresourceTechC: return "anwuzhi_tubiao";
        default: return "taijin";
    }
}

}  // namespace

Profile_City::Profile_City() {
    listen(GC_GETCITYINFO, &Profile_City::setCityData);
    listen(GC_CHANGECITYNAME, &Profile_City::setCityName);
    listen(GC_UPDATERES, &Profile_City::updateResource);
}

Long Profile_City::getResourceByType(ResourceType type) const {
    // A type that is not one of the city's own yields no field, which has to be tested before the
    // member pointer is used.
    const auto field = resourceField<CityRecord>(type);
    return field ? toAmount(city_.*field) : 0;
}

std::string Profile_City::getResourceBigIcon(ResourceType type) {
    return fmt::format("image/icon/{}.png", iconName(type));
}

std::string Profile_City::getResourceSmallIcon(ResourceType type, std::string_view variant) {
    // Both range tests rely on the tech types standing next to each other in the enum, from A to
    // C. Tech icons ignore the variant: resourceTechA gives image/icon/huijing_tubiao.png and its
    // league counterpart image/icon/NBhuijing_tubiao.png, while resourceA with variant 1 gives
    // image/icon/shuijin1.png.
    if (type >= resourceTechA && type <= resourceTechC) return getResourceBigIcon(type);
    if (type >= leagueresourceTechA && type <= leagueresourceTechC) {
        return fmt::format("image/icon/NB{}.png", iconName(type));
    }
    return fmt::format("image/icon/{}{}.png", iconName(type), variant);
}

void Profile_City::setCityData(const GetCityInfoBackMessage& message) {
    city_ = message;
    // Armed afresh rather than once more, or every screen that asks for the city would start a chain of
    // requests of its own, each asking every 600 s for as long as the game runs.
    refresh_.cancel();
    refresh_ = l_scheduler->after(kRefreshSeconds, {this, [] { l_msgSender->sendMessage(CG_GETCITYINFO); }});
    l_profile->world->askForGalaxyStars(city_.galaxyId);
    l_bus->emit(g_signal_City_Info);
}

void Profile_City::setCityName(const ChangeCityNameBackMessage& message) {
    // A refusal too carries the name that is in force.
    city_.cityName = message.cityName;
}

void Profile_City::updateResource(const UpdateResMessage& message) {
    const ResourceType type{message.resType};
    const auto field = resourceField<CityRecord>(type);
    if (!field) return;
    // The message carries the new amount, not a difference, so it replaces the old one.
    city_.*field = message.resNum;
    l_bus->emit(g_signal_City_Resource, type);
}

}  // namespace qf
