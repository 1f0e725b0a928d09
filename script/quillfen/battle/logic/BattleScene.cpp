/*
 * Sets up the stage on which a replay runs and drives it frame by frame. The constructor fills the
 * shared context, loads the effects, lays the background and only then makes the engine, whose
 * units and shots use all of these. From then on updateFrame() tests hits and moves whatever is
 * active, while the engine's timers decide who fires. Units and shots are nodes owned by the
 * layers; the context's lists only point at them, so a node listed there must not be removed from
 * its layer while the battle runs.
 */
#include "script/quillfen/battle/logic/BattleScene.h"

#include "platform/armature/EffectLibrary.h"
#include "platform/device/Random.h"
#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/battle/logic/BattleEngine.h"
#include "script/quillfen/battle/logic/Bullets.h"
#include "script/quillfen/battle/logic/Pve_DialogLogic.h"
#include "script/quillfen/battle/logic/Units.h"
#include "script/quillfen/battle/model/BattleService.h"

namespace qf {
namespace {

/// A question that must be answered, as why the server sent the player away, stands over the battle too.
constexpr std::array kLayers{LayerTag::bgLayerTag,     LayerTag::starLayerTag, LayerTag::battleLayerTag,
                             LayerTag::effectLayerTag, LayerTag::chatLayerTag, LayerTag::battleResuletTag,
                             LayerTag::questionTag};

/// The files that every battle plays from; the explosion adds its own.
constexpr std::array<std::string_view, 9> kPreloaded{
    "gongji-jiguang", "gongji-jiguangshouji", "gongji-daodan",    "gongji-jiguang-hong", "gongji-dongnengdan",
    "gongji-dongzuo", "gongji-hongzhaji",     "gongji-zhandouji", "beijing-yunshi"};

constexpr std::string_view kBackground = "image/panel/battle_bj.jpg";
constexpr int kRocks = 3;
constexpr double kRockInterval = 0.2;
// Keeps a rock's starting height this far from the top and bottom: on a screen 960 high, between
// 200 and 760.
constexpr int kRockMargin = 200;
constexpr double kFirstRockScale = 0.8;
constexpr double kRockFade = 2;
constexpr double kRockDrift = 90;
constexpr double kRockExit = 100;
constexpr int kExplosionOrder = 3000;

Node& layerOf(Node& ui, LayerTag tag) {
    return *ui.childByTag(toInt(tag));
}

}  // namespace

BattleArmatureFiles::BattleArmatureFiles(int& battlesShowing) : battlesShowing_(battlesShowing) {
    ++battlesShowing_;
}

// Only the battle that brings the shared count to 0 lets its files go. With two showing, the first
// to end leaves them loaded, since the other may still draw from them.
BattleArmatureFiles::~BattleArmatureFiles() {
    if (--battlesShowing_ > 0) return;
    for (const std::string& stem : files_)
        l_effects->forget(stem);
}

void BattleArmatureFiles::addArmatureFileInfo(std::string_view stem) {
    // A second request for a stem ends here, so each stem is listed, and later forgotten, once.
    if (std::ranges::find(files_, stem) != files_.end()) return;
    (void)l_effects->armature(stem);
    files_.emplace_back(stem);
}

BattleScene::BattleScene(const BattleData& data)
    : BattleArmatureFiles(l_battle->battlesShowing),
      BaseScene(kLayers),
      bgLayer_(&layerOf(uiLayer, LayerTag::bgLayerTag)),
      starLayer_(&layerOf(uiLayer, LayerTag::starLayerTag)),
      battleLayer_(&layerOf(uiLayer, LayerTag::battleLayerTag)),
      effectLayer_(&layerOf(uiLayer, LayerTag::effectLayerTag)),
      chatLayer_(&layerOf(uiLayer, LayerTag::chatLayerTag)) {
    setName("BattleScene");
    // Must be set before the engine is made: its units and shots are laid out by these values, and
    // a fighter reads the screen in its constructor.
    context_.formation = data.formation();
    context_.screen = data.screen();
    for (const std::string_view name : kPreloaded)
        addArmatureFileInfo(battleEffect(name));
    addBackground();
    for (int rock = 1; rock <= kRocks; ++rock) {
        // The rocks appear after 0, 0.2 and 0.4 seconds.
        after(kRockInterval * (rock - 1), [this, rock] { addRock(rock); });
    }
    every(0, [this](double seconds) { updateFrame(seconds); });
    engine_ = std::make_unique<BattleEngine>(*this, data);
    engine_->startBattle();
    fitToScreen();
}

BattleScene::~BattleScene() = default;

void BattleScene::onEnter() {
    BaseScene::onEnter();
}

void BattleScene::onExit() {
    // The screens of the scene beneath stay open; the frame loop and the timers end with the scene.
}

void BattleScene::addBackground() {
    auto& background = bgLayer_->add<Image>(kBackground);
    background.setAnchor(anchors::kCenter);
    background_ = &background;
}

void BattleScene::fitToScreen() {
    const Size screen = size();
    const Rect field = battleField(context_.screen);
    // Shrinks but never enlarges. A field of 1000 by 800 in a window of 500 by 800 gives min(1,
    // 0.5, 1), so 0.5 for both directions.
    const double scale = std::min({1.0, screen.width / field.width, screen.height / field.height});
    for (Node* layer : {starLayer_, battleLayer_, effectLayer_}) {
        layer->setScale(scale);
        // Brings the field's centre onto the window's. In the same example the layer goes to (250,
        // 400) - (500, 400) * 0.5 = (0, 200), and the field's centre then lands on (250, 400).
        layer->setPosition(screen.center() - field.center() * scale);
    }
    background_->setPosition(screen.center());
    // The background is scaled by its own rule, against the window and not the field.
    background_->setScale(backgroundScale(background_->size(), screen));
}

void BattleScene::onSizeChanged() {
    BaseScene::onSizeChanged();
    // Called once as the scene is made, before its layers are.
    if (background_) fitToScreen();
}

void BattleScene::addRock(int number) {
    const Size screen = context_.screen;
    const int y = l_random->between(kRockMargin, static_cast<int>(screen.height) - kRockMargin);
    const auto [low, high] = rockXRange(number, y, screen.width);
    const int x = l_random->between(low, high);
    auto& rock = starLayer_->add<Armature>(battleEffect("beijing-yunshi"));
    rock.setPosition({static_cast<double>(x), static_cast<double>(y)});
    if (number == 1) rock.setScale(kFirstRockScale);
    rock.play("shi-" + std::to_string(number));
    rock.setOpacity(0);
    const double exitX = screen.width + kRockExit;
    // The rock sinks by as much as it moves right, so it crosses at 45 degrees. From (100, 600) on
    // a screen 640 wide it heads for x 740 and y 600 - 640 = -40. The time is fixed, so a rock
    // that starts farther left drifts faster; at the end it removes itself.
    rock.run(act::sequence(act::fadeIn(kRockFade), act::moveTo(kRockDrift, {exitX, y - (exitX - x)}),
                           act::remove()));
}

void BattleScene::showPveDialog(const DialogArgument& argument) {
    addView<Pve_DialogControl>(*chatLayer_, argument);
}

void BattleScene::addHero(std::unique_ptr<Node> node, int order, UnitTag tag) {
    addBullet(std::move(node), order, tag);
}

void BattleScene::addShips(std::unique_ptr<Node> node, int order, UnitTag tag) {
    addBullet(std::move(node), order, tag);
}

// Flagships, ships and all kinds of shots end up here, on one layer, so the order alone decides
// which is drawn over which.
void BattleScene::addBullet(std::unique_ptr<Node> node, int order, UnitTag tag) {
    node->setZOrder(order);
    node->setTag(toInt(tag));
    battleLayer_->addChild(std::move(node));
}

void BattleScene::addLaserBullet(std::unique_ptr<Node> node, int order, UnitTag tag) {
    addBullet(std::move(node), order, tag);
}

Node& BattleScene::addExplosions(std::unique_ptr<Node> node) {
    // Lifts explosions over the other effects of this layer, which are added without an order of
    // their own.
    node->setZOrder(kExplosionOrder);
    return effectLayer_->addChild(std::move(node));
}

Node& BattleScene::addReadyBattleEffect(std::unique_ptr<Node> node) {
    return effectLayer_->addChild(std::move(node));
}

Node& BattleScene::addBomberBattleEffect(std::unique_ptr<Node> node) {
    return effectLayer_->addChild(std::move(node));
}

// Hits come first, judged by where the last frame left things. A missile that is hit loses its HP
// here and is put to rest by its own update below, in the same frame, so it cannot strike again in
// the next.
void BattleScene::updateFrame(double seconds) {
    BattleContext& battle = context_;
    // A shot can touch only its own target, so each shot is checked once, not against every unit.
    const auto hits = [](std::vector<Bullet*>& shots) {
        // Goes by index and reads the size anew each time, since an iterator would not survive a
        // list that grows during the loop.
        for (std::size_t at = 0; at < shots.size(); ++at) {
            Bullet* shot = shots[at];
            if (!shot->active) continue;
            Unit* unit = shot->target.get();
            // A shot whose target is gone or out of action strikes nothing and flies on. Fighters
            // are given no target when launched, so they are left to the pairing below.
            if (!unit || !unit->active || !unit->collideRect().intersects(shot->collideRect())) continue;
            shot->hurt();
            unit->hurt(shot->weaponType, shot->damage);
        }
    };
    hits(battle.ENEMY_BULLETS);
    hits(battle.PLAYER_BULLETS);
    // Fighters meet fighters; only those in flight are paired.
    const auto fighters = [](const std::vector<Bullet*>& shots) {
        std::vector<Bullet*> flying;
        for (Bullet* shot : shots) {
            if (shot->active && shot->weaponType == BattleType::Fighter) flying.push_back(shot);
        }
        return flying;
    };
    // Gathered once for all of the player's fighters: five against four make 20 checks. A fighter
    // that overlaps several others is hurt once for each.
    const std::vector<Bullet*> theirFighters = fighters(battle.ENEMY_BULLETS);
    for (Bullet* mine : fighters(battle.PLAYER_BULLETS)) {
        for (Bullet* theirs : theirFighters) {
            if (!mine->collideRect().intersects(theirs->collideRect())) continue;
            mine->hurt();
            theirs->hurt();
        }
    }
    for (auto* units : {&battle.PLAYERS, &battle.ENEMIES}) {
        for (std::size_t at = 0; at < units->size(); ++at) {
            if ((*units)[at]->active) (*units)[at]->update(seconds);
        }
    }
    // Shots follow the units, so one that is launched during the unit updates already moves in
    // this frame.
    for (auto* shots : {&battle.PLAYER_BULLETS, &battle.ENEMY_BULLETS}) {
        for (std::size_t at = 0; at < shots->size(); ++at) {
            if ((*shots)[at]->active) (*shots)[at]->update(seconds);
        }
    }
}

}  // namespace qf
