/*
 * Turns the server's star entries and the sheet's galaxy rows into records. A star's entry carries
 * its variable part as JSON text, which becomes a StarParam of optional fields, so that a later,
 * partial answer can be merged over an earlier one. A galaxy's record starts from the sheet alone;
 * its state and star list stay empty until the server's data is put in.
 */
#include "script/stores/GalaxyRecord.h"

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Json.h"

namespace qf {
namespace {

template <class... Fields>
void takePresent(StarParam& into, const StarParam& from, Fields... fields) {
    const auto take = [&](auto field) {
        // For an optional field this asks whether a value is there, not what it is, so a 0 or an
        // empty text that was sent does replace the old value.
        if (from.*field) into.*field = from.*field;
    };
    (take(fields), ...);
}

}  // namespace

StarParam StarParam::parse(std::string_view text) {
    const Json json = Json::parse(text);
    // A member that the text lacks leaves its optional empty, which merge depends on to tell "not
    // sent" from 0. The initializers must stay in the order in which the fields are declared.
    return {.roleId = json["roleId"].longValue(),
            .roleName = json["roleName"].text(),
            .roleImg = json["roleImg"].text(),
            .cityName = json["cityName"].text(),
            .roleMainCityLevel = json["roleMainCityLevel"].integer(),
            .vipLevel = json["vipLevel"].integer(),
            .fightPower = json["fightPower"].longValue(),
            .leagueId = json["leagueId"].longValue(),
            .leagueName = json["leagueName"].text(),
            .leagueShort = json["leagueShort"].text(),
            .protectBuff = json["protectBuff"].isSet(),
            .resLevel = json["resLevel"].integer(),
            .resNum = json["resNum"].number(),
            .colResNum = json["colResNum"].number(),
            .ton = json["ton"].number(),
            .monsterBeanId = json["monsterBeanId"].text(),
            .monsterState = json["monsterState"].text()};
}

void StarParam::merge(const StarParam& other) {
    using P = StarParam;
    // A field added to StarParam must be listed here as well as in parse, or merging will silently
    // drop it.
    takePresent(*this, other, &P::roleId, &P::roleName, &P::roleImg, &P::cityName, &P::roleMainCityLevel,
                &P::vipLevel, &P::fightPower, &P::leagueId, &P::leagueName, &P::leagueShort, &P::protectBuff,
                &P::resLevel, &P::resNum, &P::colResNum, &P::ton, &P::monsterBeanId, &P::monsterState);
}

StarRecord StarRecord::read(const WireStar& entry) {
    // The numbers become enums without a range check, so a kind of 0 or less survives as an empty
    // slot. The marks and levelText stay empty, as a list entry does not carry them.
    return {.starId = entry.starId,
            .galaxyId = entry.galaxyId,
            .state = State_Enum{entry.state},
            .posZ = entry.posZ,
            .starType = StarType{entry.starType},
            .resType = StarResType{entry.resType},
            .starImg = entry.starImg,
            .param = StarParam::parse(entry.param)};
}

std::optional<GalaxyRecord> GalaxyRecord::read(int galaxyId) {
    const auto& sheet = l_cfg2profile->world_galaxy;
    // Without this check an unknown id would give a galaxy with an empty name and zeros for its
    // place.
    if (!sheet.hasRow(galaxyId)) return std::nullopt;
    return GalaxyRecord{.id = galaxyId,
                        .GalaxyName2 = std::string{sheet.getGalaxyName(galaxyId)},
                        .galaxyType = GalaxyType{sheet.getGalaxyType<int>(galaxyId)},
                        .galaxyTemplet = std::string{sheet.getGalaxyTemplet(galaxyId)},
                        .img1 = std::string{sheet.getImg1(galaxyId)},
                        .posX = sheet.getPosX<int>(galaxyId),
                        .posY = sheet.getPosY<int>(galaxyId),
                        .innerX = sheet.getInnerX<int>(galaxyId),
                        .innerY = sheet.getInnerY<int>(galaxyId),
                        .belongArea = sheet.getBelongArea<int>(galaxyId),
                        .belongGroup = sheet.getBelongGroup<int>(galaxyId)};
}

}  // namespace qf
