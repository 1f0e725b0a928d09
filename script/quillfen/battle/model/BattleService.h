#pragma once

#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "platform/net/HttpClient.h"
#include "script/network/server2client/Campaign.h"
#include "script/quillfen/battle/model/BattleData.h"

namespace qf {

/// Starts the replays of battles, and keeps what must outlive a replay's scene: the last battle's result and
/// report text, the downloads and the hand-over to the result screens.
class BattleService final : public Owner {
public:
    /// Fetches the report that the result names and replays it, or opens the result screen at once when the
    /// report cannot be fetched or read. Forgets the report of the battle before.
    void enterBattle(const AttackPointBackMessage& result);
    /// Closes the result screens and plays the kept battle again. Without a report that reads, the result
    /// screen stays open.
    void replayBattle();
    /// Plays a report that ships with the client, for which there is no result, and then shows the game
    /// scene. A file that is missing or does not read goes on to the game scene at once.
    void playBattle(const std::string& fileName);

    /// Downloads the report of that key from the chosen server. An address that would leave the report
    /// server, or a base not yet chosen, is a failed download, reported on the next frame.
    HttpRequest downloadReport(const std::string& key, HttpListener listener);

    /// Called as a replay ends: opens the result screen, or the game scene after the intro battle.
    void finishReplay(std::optional<AttackPointBackMessage> result);

    /// What a result screen leaves behind once it has gone: a second later, the light shipyard, or every
    /// panel closed.
    void openShipyardSoon();
    void closePanelsSoon();

    /// What the last enterBattle kept.
    [[nodiscard]] const std::optional<AttackPointBackMessage>& keptResult() const { return keptResult_; }
    [[nodiscard]] const std::optional<std::string>& keptText() const { return keptText_; }

    /// The battle scenes that exist, which share the battle's armature files.
    int battlesShowing = 0;

private:
    void onReport(const HttpEvent& event);
    void showResult(const AttackPointBackMessage& result) const;
    /// Pushes the scene of the battle that `data_` holds.
    void push();
    void pushSoon();
    static void showGameScene();

    std::optional<AttackPointBackMessage> keptResult_;
    std::optional<std::string> keptText_;
    BattleData data_;
    HttpRequest download_;
};

inline BattleService* l_battle = nullptr;

/// The report file of the intro battle, in the folder "image/".
inline constexpr std::string_view kIntroBattleFile = "fight_intro.txt";

}  // namespace qf
