/*
 * Plays a battle report round by round. The constructor puts both sides in place, and
 * startBattle() enters a chain in which each round fires its shots and then sets a scene timer for
 * the next. Before the first round the chain may stop for a story dialog; resumeBattle() takes it
 * up again with the round that was held back. When the report is used up, a last timer closes the
 * scene and hands over the result. The 1-based index is the only record of progress, so
 * playNextRound() must run once per round.
 */
#include "script/quillfen/battle/logic/BattleEngine.h"

#include <algorithm>

#include "platform/scene/Director.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/quillfen/battle/logic/BattleScene.h"
#include "script/quillfen/battle/logic/Bullets.h"
#include "script/quillfen/battle/logic/Units.h"
#include "script/quillfen/battle/model/BattleService.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

// Each side's units start this far behind their flagship's place, on the side away from the enemy:
// a player flagship at y 300 has them start at 150, and an enemy one at 900 at 1050.
constexpr double kBehindFlagship = 150;
constexpr double kFirstRoundWithMissiles = 2;
constexpr double kFirstRound = 3.5;
constexpr double kRoundSettles = 0.1;
constexpr double kRoundPause = 0.5;
constexpr double kAfterLastRound = 3;

}  // namespace

BattleEngine::BattleEngine(BattleScene& scene, const BattleData& data)
    : report(data.getBattleReport()),
      battleResult(data.getBattleResult()),
      scene_(scene),
      parsed_(data.report()) {
    initSide(data.getBattlePlayerInfo(), data.getBattlePlayerInfo().hero.position.y - kBehindFlagship);
    initSide(data.getBattleEnemyInfo(), data.getBattleEnemyInfo().hero.position.y + kBehindFlagship);
}

// Flagship and ships share one starting point, and enter() takes each on from there. The position
// is set first, as the entry begins from it.
void BattleEngine::initSide(const BattleSide& side, double startY) {
    const Vec2 start{side.hero.position.x, startY};
    Hero& hero = Hero::create(scene_, side.hero);
    hero.setPosition(start);
    hero.enter();
    for (const StackUnitRecord& soldier : side.soldiers) {
        Ship& ship = Ship::create(scene_, soldier);
        ship.setPosition(start);
        ship.enter();
    }
}

void BattleEngine::startBattle() {
    // The exchange sets the flag and tests it in one step, so a second call cannot advance index
    // and skip a round.
    if (std::exchange(isStart, true)) return;
    playNextRound();
}

void BattleEngine::playNextRound() {
    // Rounds in which nobody attacks pass at once; a loop, since a report may hold very many of them.
    while (++index <= static_cast<int>(report.size())) {
        // The index counts from 1 and was raised in the loop's condition, hence the minus one. It
        // ends at size + 1 once all rounds are through.
        const std::string& round = report[static_cast<std::size_t>(index - 1)];
        // The first round always goes through the dialog check after its wait, even if it holds no
        // attack.
        if (index == 1) {
            const double wait = getFristHasMissile(round) ? kFirstRoundWithMissiles : kFirstRound;
            scene_.after(wait, [this, round] { setShowDialogOrContinue(round); });
            return;
        }
        if (round.find('=') != std::string::npos) return startBattleByType(round);
    }
    // The engine owns this timer through the scheduler, while the timers between rounds are the
    // scene's.
    l_scheduler->after(kAfterLastRound, {this, &BattleEngine::showBattleResault});
}

// Both sides fire at the same moment, and the longer of their times sets the wait. After a round
// with shots the next follows in 0.1 + BATTLETIME + 0.5 seconds.
void BattleEngine::startBattleByType(const std::string& round) {
    const RoundRecord record = roundStringToTable(round, parsed_);
    const double roundTime =
        std::max(fire(record.attack, UnitTag::PLAYER), fire(record.defense, UnitTag::ENEMY));
    scene_.after(kRoundSettles, [this, roundTime] {
        // Nothing was fired, as when no target was left, so the next round follows without the
        // pause. Going through the timer also keeps such rounds from nesting calls.
        if (roundTime == 0) return playNextRound();
        scene_.after(roundTime + kRoundPause, [this] { playNextRound(); });
    });
}

// Each unit that answers to a shot's attacker fires it, so one shot may start several launches.
// The result is BATTLETIME if at least one was launched, else 0; records of an unknown weapon are
// passed over whole, their unflown losses too.
double BattleEngine::fire(const std::vector<AttackRecord>& records, UnitTag side) {
    double roundTime = 0;
    const std::vector<Unit*> units = scene_.context().units(side);
    for (const AttackRecord& record : records) {
        const auto type = weaponType(record.battleType);
        if (!type) continue;
        for (const ReportShot& shot : record.parts) {
            for (Unit* unit : units) {
                if (!unit->checkIsJoinBattle(shot.attack)) continue;
                Unit* target = getBattleTargetById(shot.target, unit->mode);
                if (!target) continue;
                unit->startShoot(*type, target, record.damage, shot.deadNum);
                roundTime = std::max(roundTime, BATTLETIME);
            }
        }
        settleUnflown(record, side);
    }
    return roundTime;
}

void BattleEngine::settleUnflown(const AttackRecord& record, UnitTag side) {
    if (record.unflown.empty()) return;
    // Summed by the unit that shows them, so that a report of thousands of targets costs one figure each.
    std::vector<std::pair<Unit*, std::int64_t>> losses;
    for (const ReportShot& shot : record.unflown) {
        if (shot.deadNum <= 0) continue;
        Unit* target = getBattleTargetById(shot.target, side);
        if (!target) continue;
        // Keyed by the unit found, not by the reported number: losses of 30 and 20 whose targets
        // both fall back to the flagship show there as one 50.
        const auto found = std::ranges::find(losses, target, &std::pair<Unit*, std::int64_t>::first);
        if (found == losses.end()) {
            losses.emplace_back(target, shot.deadNum);
        } else {
            found->second = addSaturating(found->second, shot.deadNum);
        }
    }
    for (const auto& [unit, lost] : losses) {
        // The unit may be gone or out of action when the timer fires, so it is held weakly and
        // tested again.
        const Weak<Unit> hit = unit;
        scene_.after(BATTLETIME, [hit, lost] {
            if (hit && hit->active) hit->showLoseNum(lost);
        });
    }
}

Unit* BattleEngine::getBattleTargetById(std::optional<UnitNumber> target, UnitTag shooter) const {
    const std::vector<Unit*>& others = scene_.context().opponents(shooter);
    if (target) {
        // A named unit counts only while active. If number 7 is already lost, a shot at it goes to
        // the flagship; with the flagship lost too the result is null, and callers drop the shot.
        const auto named = std::ranges::find_if(
            others, [&](const Unit* unit) { return unit->active && unit->templateId == *target; });
        if (named != others.end()) return *named;
    }
    const auto flagship = std::ranges::find_if(
        others, [](const Unit* unit) { return unit->active && unit->_type == PlaneType::HERO; });
    return flagship == others.end() ? nullptr : *flagship;
}

void BattleEngine::setShowDialogOrContinue(const std::string& round) {
    // A replay without a result is taken as the intro battle.
    const int stage = battleResult ? battleResult->pointId : kIntroStage;
    // A dialog of 0 means that the stage has none, and the round starts at once. Otherwise the
    // round travels in the argument, to come back through resumeBattle().
    if (l_cfg2profile->stage_stage_detail.getLevelDialog<int>(stage) != 0) {
        return pauseBattle({.roundInfo = round, .pointId = stage, .engine = this});
    }
    startBattleByType(round);
}

// Units, shots and scene are each paused, and resume() must undo the same set: a list added to one
// belongs in the other.
void BattleEngine::pause() {
    BattleContext& context = scene_.context();
    for (auto* list : {&context.PLAYERS, &context.ENEMIES}) {
        for (Unit* unit : *list)
            unit->pause();
    }
    for (auto* list : {&context.PLAYER_BULLETS, &context.ENEMY_BULLETS}) {
        for (Bullet* bullet : *list)
            bullet->setPaused(true);
    }
    scene_.setPaused(true);
}

void BattleEngine::resume() {
    BattleContext& context = scene_.context();
    for (auto* list : {&context.PLAYERS, &context.ENEMIES}) {
        for (Unit* unit : *list)
            unit->resume();
    }
    for (auto* list : {&context.PLAYER_BULLETS, &context.ENEMY_BULLETS}) {
        for (Bullet* bullet : *list)
            bullet->setPaused(false);
    }
    scene_.setPaused(false);
}

void BattleEngine::pauseBattle(const DialogArgument& argument) {
    pause();
    scene_.showPveDialog(argument);
}

void BattleEngine::resumeBattle(const std::string& round) {
    // The scene must run again before the round sets its timers on it.
    resume();
    startBattleByType(round);
}

void BattleEngine::showBattleResault() {
    exitBattle();
    l_battle->finishReplay(battleResult);
}

void BattleEngine::exitBattle() {
    l_audioUtils->playMainBgm();
    // Pops only while this battle is on top, so that another scene that has come over it is not
    // popped in its place.
    if (l_director->runningScene() == &scene_) l_director->popScene();
}

}  // namespace qf
