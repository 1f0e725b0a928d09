#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/base/util/Flags.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/network/server2client/World.h"
#include "script/stores/RecordTable.h"

namespace qf {

/// A kind of 0 or less is an empty slot.
enum class StarType {
    Sun = 1,
    Earth,
    Planet,
    FieldTecMine,
    UnionMine,
    Beacon,
    Monster,
    Mine,
    MainGalaxy = 11,
    DefenseTower
};

/// What a star yields: the four basic resources, then the three of research.
enum class StarResType { None, TypeA, TypeB, TypeC, TypeD, TypeTA, TypeTB, TypeTC, TypeN };

/// Settled, empty, mining and territory galaxies.
enum class GalaxyType { Type1 = 1, Type2, Type3, Type4 };

/// What a fleet is sent against: a monster at one of three difficulties, or a campaign stage.
enum class Monstertype { GALAXY_SIMPLE = 1, GALAXY_NORMAL, GALAXY_HARD, CHAPTERID };

/// A raider group of a star: an entry of `monsterState`.
enum class GroupState : char { Beaten = '0', Standing = '1' };

/// How the contest for a beacon or a territory stands.
enum class State_Enum { NONE = 0, PREPARE = 19, WAR, PEACE };

/// What the server says of a star beyond its place and kind. Which fields it sends depends on the kind.
struct StarParam {
    /// Text that is no JSON object gives no fields.
    [[nodiscard]] static StarParam parse(std::string_view text);

    /// Takes every field that `other` has.
    void merge(const StarParam& other);

    // The owner of a planet, or the holder of a mine.
    std::optional<Long> roleId;
    std::optional<std::string> roleName;
    std::optional<std::string> roleImg;
    std::optional<std::string> cityName;
    std::optional<int> roleMainCityLevel;
    std::optional<int> vipLevel;
    std::optional<Long> fightPower;
    std::optional<Long> leagueId;
    std::optional<std::string> leagueName;
    std::optional<std::string> leagueShort;
    bool protectBuff = false;  ///< Whether the city is under a shield.

    std::optional<int> resLevel;
    std::optional<double> resNum;
    std::optional<double> colResNum;  ///< What the holder has gathered so far.
    std::optional<double> ton;        ///< What the holder's fleet can carry.

    /// One monster group, or one for each difficulty, joined by ";".
    std::optional<std::string> monsterBeanId;
    /// A flag for each difficulty, joined by ";"; "1" can be attacked.
    std::optional<std::string> monsterState;  ///< A `GroupState` for each group, separated by ";".
};

/// How the contest for a star stands. The map asks for it when it draws the star.
struct StarMarks {
    std::optional<WireMarkStar> playerMine;            ///< Of a beacon.
    std::optional<WireBattleMarkStar> mineInfo;        ///< Of a main star or a tower.
    std::optional<WireBattleMarkStar> mainGalaxyInfo;  ///< Of the main star that a tower guards.
};

/// An answer about the one star changes its record in place; a galaxy's star list makes new records.
struct StarRecord {
    [[nodiscard]] static StarRecord read(const WireStar& entry);

    Long starId = 0;
    int galaxyId = 0;
    State_Enum state{};
    int posZ = 0;
    StarType starType{};
    StarResType resType{};
    std::string starImg;
    StarParam param;
    StarMarks marks;
    /// The value of the ninth member of the param, in the order that the server wrote it, which is where a
    /// city's level stands. Only an answer about this one star gives it.
    std::optional<std::string> levelText;
};

/// A galaxy's row of the sheet, and what the server has added to it.
struct GalaxyRecord {
    /// Nothing when the sheet has no such galaxy.
    [[nodiscard]] static std::optional<GalaxyRecord> read(int galaxyId);

    int id = 0;
    std::string GalaxyName2;  ///< The name as the player reads it.
    GalaxyType galaxyType{};
    std::string galaxyTemplet;
    std::string img1;  ///< The picture from afar.
    int posX = 0;
    int posY = 0;
    int innerX = 0;
    int innerY = 0;
    int belongArea = 0;
    int belongGroup = 0;

    std::optional<int> state;
    /// Nothing until the stars have been asked for.
    std::optional<RecordTable<Long, StarRecord>> starList;
};

}  // namespace qf
