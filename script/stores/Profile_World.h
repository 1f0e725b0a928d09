#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"
#include "script/stores/GalaxyTemplate.h"
#include "script/stores/PushedList.h"
#include "script/stores/Store.h"

namespace qf {

enum class DetectEvent { Begun = 1, Ended };

/// A warning that someone scouts the player, or has stopped.
struct DetectRecord {
    std::string msg;
    std::optional<DetectEvent> state;
    Long msgTime = 0;
    std::string msgParam;
};

enum class DetectState { Quiet = 1, Scouted };

/// The warnings that the store keeps: the latest, as many as the radar has rows for. The scouting state
/// follows every warning all the same.
inline constexpr std::size_t kKeptWarnings = 3;

/// The scoutings under way. The server marks each in `msgParam`: an end closes the scouting of its mark, and
/// a repeated warning changes nothing. One without a mark is known by whom its warning names: an end closes
/// one scouting begun by the same words before its own ("A1 is scouting...", "A1 has finished..."), the one
/// that shares most of them, so that an end repeated, out of turn or of someone else silences no other
/// scouting.
class Scoutings {
public:
    void note(const DetectRecord& warning);
    [[nodiscard]] bool underWay() const { return !unmarked_.empty() || !marked_.empty(); }

    /// Scoutings beyond these many under way at once, of each sort, are forgotten from the oldest.
    static constexpr std::size_t kMostMarked = 64;

private:
    void noteUnmarked(std::string_view text, bool begun);

    std::vector<std::string> marked_;
    /// The texts of the unmarked beginnings, in the order they came.
    std::vector<std::string> unmarked_;
};

/// An attack on its way to the player.
using BattleInfoRecord = WireBattleInfo;

/// The galaxies and their stars, and the threats to the home city.
class Profile_World final : public Store {
public:
    using StarsCallback = Callback<void(const Shared<GalaxyRecord>&)>;

    Profile_World();
    void clear() override;

    /// Null when the sheet has no such galaxy. Later messages change the record in place.
    Shared<GalaxyRecord> getGalaxy(int galaxyId) { return galaxy(galaxyId); }

    /// Always asks the server, and calls back on the next answer that has stars. Gives the galaxy if its
    /// stars have been asked for before, and otherwise null.
    Shared<GalaxyRecord> askForGalaxyStars(int galaxyId, StarsCallback callback = {});

    /// Null when it is not held.
    [[nodiscard]] Shared<StarRecord> getStarInfo(int galaxyId, Long starId) const;

    /// The galaxy's stars by id, for the map, which adds their marks.
    [[nodiscard]] std::vector<std::shared_ptr<StarRecord>> editStars(int galaxyId);

    // The player's star that a star list showed last; null before that.
    [[nodiscard]] Shared<StarRecord> getPlayerStar() const { return playerStar_; }

    /// The territory galaxy of each region, by `belongGroup`.
    std::map<int, Shared<GalaxyRecord>> getGalaxyAllSandInfo();

    /// Read on first use. They belong to no account, so the reference outlasts a logout.
    const GalaxyTemplates& getGalaxyStarPositionList();

    [[nodiscard]] static StarPlace homeStar();
    /// The milliseconds that scouts take from the home galaxy.
    [[nodiscard]] static double getscoutsTime(int x, int y);

    /// The latest kKeptWarnings, oldest first, those pushed before the list included.
    [[nodiscard]] Records<DetectRecord> getDetectMsg() const;
    /// Asks the server for the warnings until their list has arrived.
    void askForDetectMsg();
    /// Scouted while more scoutings have begun than ended.
    [[nodiscard]] DetectState getDetectStateNow() const;

    /// Attacks that have arrived included; empty until the list has come.
    [[nodiscard]] Records<BattleInfoRecord> getBattleInfoList() const { return attacks_.all(); }
    /// Asks the server on every call until the list has come.
    void askForBattleInfoList() const;

    /// Closes the panels and, unless the world map is open already, opens it on the galaxy.
    static void gotoWorld(int galaxyId);
    /// Closes the panels and opens the world map on the galaxy in place of the city. The screens set it.
    Callback<void(int)> showWorld;

    /// The tutorial's wish that the map frame its monsters. Clearing leaves it alone.
    bool showMonsterFrame = false;

    /// Hosts the trips to a star that outlive the screen that started them; clearing ends them.
    Owner& jumps() { return jumps_; }

private:
    std::shared_ptr<GalaxyRecord> galaxy(int galaxyId);

    void setGalaxyStars(const GetGalaxyStarsBackMessage& message);
    void addStar(const std::shared_ptr<GalaxyRecord>& home, const WireStar& entry);
    void setStarState(const GetStarInfoBackMessage& message);
    void setGalaxyStates(const MineGalaxyStateBackMessage& message);
    void setDetectMsg(const GetDetectMsgBackMessage& message);
    void updateDetectMsg(const UpdateDetectMsgBackMessage& message);
    void setBattleInfoList(const GetBattleInfoBackMessage& message);
    void addWarning(Shared<DetectRecord> warning);

    /// Only those that were needed so far.
    RecordTable<int, GalaxyRecord> galaxies_;
    std::unordered_map<int, std::vector<StarsCallback>> waitingForStars_;
    std::optional<GalaxyTemplates> templates_;
    Shared<StarRecord> playerStar_;
    PushedList<DetectRecord> warnings_;
    /// Of all the warnings since the list, kept or not.
    Scoutings scoutings_;
    PushedList<BattleInfoRecord> attacks_;
    Owner jumps_;
};

}  // namespace qf
