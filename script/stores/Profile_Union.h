#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/network/server2client/Gift.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/stores/RecordTable.h"
#include "script/stores/Store.h"

namespace qf {

/// The posts of an alliance.
enum class JobType {
    MEMBERS = 1,
    TECHNOLOGY,
    MILITARY,
    DEPUTY,
    LEADER,
    Type1 = MEMBERS,
    Type2,
    Type3,
    Type4,
    Type5,
};

/// What a post may or may not do. The entries that no screen asks for keep their numbers.
enum class POWER {
    TYPE1 = 1,
    TYPE2,
    TYPE3,
    Disband,
    TYPE5,
    TYPE6,
    WriteNotice,
    RaiseLevel,      ///< The alliance's.
    OpenGalaxyBuff,  ///< Switch on a galaxy's buff.
    TYPE10,
    TYPE11,
    ManageFleets,  ///< The alliance's.
    TYPE13,
    Research,  ///< Research for the alliance.
    TYPE15,
    TYPE16,
    Appoint,  ///< Appoint members to posts.
    TYPE18,
    TYPE19,
    TYPE20,
    TYPE21,
    TYPE22,
    Leave,  ///< The last entry.
};

/// The permission table. A value that is no post may do nothing.
[[nodiscard]] bool hasPermission(POWER power, JobType job);

/// The alliance and the player's place in it. Each answer replaces only its own half; all zero before that.
struct UnionRecord : GetLeagueInfoBackMessage, GetRoleLeagueInfoBackMessage {
    std::vector<WireAllyInfo> allyList;
};

struct UnionGiftRecord {
    Long id = 0;
    int giftId = 0;  ///< The item.
    Long validTime = 0;
    std::string name;
    std::optional<int> getCount;
};

using UnionBuffRecord = WireLeagueBuff;

/// The player's alliance. On learning that there is one, it asks for everything else that belongs to it.
/// Once it has merged them, it says so with g_signal_Union_Info (the alliance), g_signal_Union_Post (the
/// player's post), g_signal_Union_Buffs and g_signal_Union_Allies; the gift list it keeps without a word.
class Profile_Union final : public Store {
public:
    Profile_Union();
    /// Also for when the player has left the alliance.
    void clear() override;

    [[nodiscard]] const UnionRecord& getUnionInfo() const { return union_; }
    [[nodiscard]] bool isHaveLeague() const { return union_.isHaveLeague == 1; }

    /// Whether the post, by default the player's, has the permission. If not, tells the player.
    bool checkPermission(POWER power, std::optional<JobType> job = {}) const;

    /// Tells the player that their post lacks a permission, in the words given. The screens set it.
    Callback<void(const std::string&)> warnNoPermission;

    [[nodiscard]] bool getIsAllyByGalaxyID(int galaxyId) const;

    [[nodiscard]] Records<UnionGiftRecord> getGiftList() const { return gifts_.all(); }
    /// In the server's order.
    [[nodiscard]] Records<UnionBuffRecord> getBuffList() const { return buffs_; }

    /// Asks the server whether the alliance is at peace. Clearing the store drops the question.
    void isInPeaceTime(Callback<void(bool)> callback = {});

private:
    void setUnionInfo(const GetLeagueInfoBackMessage& message);
    void setRoleUnionInfo(const GetRoleLeagueInfoBackMessage& message);
    void setGiftList(const GetRequestLeagueGiftListBackMessage& message);
    void setBuffList(const GetLeagueBuffListBackMessage& message);
    void setLeagueAllyInfo(const AllyInfoForStarMessage& message);

    UnionRecord union_;
    RecordTable<Long, UnionGiftRecord> gifts_;
    Records<UnionBuffRecord> buffs_;
    Owner peaceQuestions_;
};

}  // namespace qf
