/*
 * Leads a battle from its result or its file to a pushed replay scene, and from there to the
 * screen that follows. enterBattle keeps the result and starts the download; onReport then fills
 * data_ and schedules the push, or shows the result at once. replayBattle starts again from the
 * kept result and text, while playBattle reads a local file and keeps neither. push plays what
 * data_ holds, so a successful init has to come before it.
 */
#include "script/quillfen/battle/model/BattleService.h"

#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/storage/Files.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/battle/logic/BattleScene.h"
#include "script/quillfen/battle/model/ReportAddress.h"
#include "script/quillfen/building/Modules.h"
#include "script/quillfen/home/GameScene.h"
#include "script/quillfen/login/model/LoginModel.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

// The delays are in seconds, as l_scheduler takes them.
constexpr double kBeforePush = 0.2;
constexpr double kBeforeResult = 0.1;
constexpr double kRoleDataAfterIntro = 5;
constexpr int kDefeat = 2;
constexpr double kAfterResult = 1;

}  // namespace

void BattleService::enterBattle(const AttackPointBackMessage& result) {
    keptResult_ = result;
    // A failed fetch must not leave the report of an earlier battle to be replayed.
    keptText_.reset();
    // onReport does not check which request an event belongs to, so the earlier download is
    // stopped before the new one starts.
    download_.cancel();
    download_ = downloadReport(result.generateReport, {this, &BattleService::onReport});
}

HttpRequest BattleService::downloadReport(const std::string& key, HttpListener listener) {
    if (auto address = reportAddress(l_global->server.report, key))
        return l_http->get(*address, listener, HttpClient::kDefaultTimeout, kMostReportBytes);
    log::warning("no report address for the key of a battle");
    // The failure is scheduled rather than reported from inside this call, so the caller has its
    // HttpRequest before the listener runs.
    l_scheduler->after(
        0, {this, [listener] {
                listener(HttpEvent{.kind = HttpEvent::Kind::Failed, .error = "no report address"});
            }});
    return {};
}

void BattleService::onReport(const HttpEvent& event) {
    // Progress is no answer yet, and without a kept result there is nothing to show or to replay.
    if (event.progress() || !keptResult_) return;
    // No answer at all counts like an error status: the battle was fought, so its result shows.
    if (event.completed() && event.status < kHttpFirstError) {
        // Kept even if it turns out not to read; replayBattle then fails on it again and changes
        // no screen.
        keptText_ = event.body;
        if (data_.init(keptResult_, event.body, l_director->screenSize())) return pushSoon();
    }
    showResult(*keptResult_);
}

void BattleService::showResult(const AttackPointBackMessage& result) const {
    // Only this status opens the defeat screen; any other value counts as a victory.
    if (result.battulStatus == kDefeat) {
        l_command->createModule(modules::Pve_Defeat, result);
    } else {
        l_command->createModule(modules::Pve_Victory, result);
    }
}

void BattleService::openShipyardSoon() {
    l_scheduler->after(kAfterResult, {this, [] {
                                          // Looked up once the delay is over, so the list is that
                                          // of the moment the panel opens. An empty one opens
                                          // nothing.
                                          const auto yards = l_profile->building->getBuildingByID(
                                              toInt(BuildingType::Type7));
                                          if (!yards.empty())
                                              l_command->createModule(modules::BuildingPanel, *yards.front());
                                      }});
}

void BattleService::closePanelsSoon() {
    l_scheduler->after(kAfterResult, {this, [] { l_framework->closeAllPanel(); }});
}

void BattleService::replayBattle() {
    // The kept text is read anew because playBattle may have filled data_ since, and the screen
    // may have another size.
    if (!keptText_ || !data_.init(keptResult_, *keptText_, l_director->screenSize())) return;
    l_command->destoryModule(modules::Pve_Defeat);
    l_command->destoryModule(modules::Pve_Victory);
    push();
}

void BattleService::playBattle(const std::string& fileName) {
    const auto text = l_files->read("image/" + fileName);
    if (!text || !data_.init(std::nullopt, *text, l_director->screenSize())) {
        log::warning("the intro battle {} cannot be played", fileName);
        return showGameScene();
    }
    pushSoon();
}

void BattleService::pushSoon() {
    l_scheduler->after(kBeforePush, {this, &BattleService::push});
}

void BattleService::push() {
    l_audioUtils->playBgm(music::kBattle);
    l_director->pushScene(std::make_unique<BattleScene>(data_));
}

void BattleService::finishReplay(std::optional<AttackPointBackMessage> result) {
    // The result is captured by value, since the argument is gone when the delayed call runs.
    l_scheduler->after(kBeforeResult, {this, [this, result] {
                                           if (result) return showResult(*result);
                                           showGameScene();
                                           // Counted from the change to the game scene, not from
                                           // the end of the replay.
                                           l_scheduler->after(
                                               kRoleDataAfterIntro,
                                               {this, [] { l_framework->emit(g_signal_Update_Role_Data); }});
                                       }});
}

void BattleService::showGameScene() {
    // Cleared first, so the flag is already false while the GameScene is constructed.
    l_loginModel->IS_SHOW_INTRO = false;
    l_director->replaceScene(std::make_unique<GameScene>());
}

}  // namespace qf
