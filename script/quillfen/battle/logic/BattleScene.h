#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "script/framework/BaseScene.h"
#include "script/quillfen/battle/Modules.h"
#include "script/quillfen/battle/model/BattleConfig.h"

namespace qf {

class BattleData;
class BattleEngine;
class Bullet;
class Image;
class Unit;

/// The armature files that a battle loaded. Held as a base of the scene, so that they are let go only once
/// every node of the scene that shows them has gone, and only when no other battle is showing.
class BattleArmatureFiles {
public:
    explicit BattleArmatureFiles(int& battlesShowing);
    ~BattleArmatureFiles();
    BattleArmatureFiles(const BattleArmatureFiles&) = delete;
    BattleArmatureFiles& operator=(const BattleArmatureFiles&) = delete;
    /// Loads the file once.
    void addArmatureFileInfo(std::string_view stem);

private:
    int& battlesShowing_;
    std::vector<std::string> files_;
};

/// What the engine, the units and the shots of one battle share: its lists and its formation.
struct BattleContext {
    std::vector<Unit*> PLAYERS;
    std::vector<Unit*> ENEMIES;
    std::vector<Bullet*> PLAYER_BULLETS;
    std::vector<Bullet*> ENEMY_BULLETS;
    Formation formation;
    /// The screen that the replay is laid out for, in the battle layers' own units. It keeps that frame
    /// when the window changes shape (BattleScene::fitToScreen()).
    Size screen;

    [[nodiscard]] std::vector<Unit*>& units(UnitTag side) { return isPlayer(side) ? PLAYERS : ENEMIES; }
    [[nodiscard]] std::vector<Unit*>& opponents(UnitTag side) { return isPlayer(side) ? ENEMIES : PLAYERS; }
    /// A tag of the player's side selects the player's shots, any other the enemy's.
    [[nodiscard]] std::vector<Bullet*>& bullets(UnitTag tag) {
        return tag == UnitTag::PLAYER_BULLET || tag == UnitTag::PLAYER ? PLAYER_BULLETS : ENEMY_BULLETS;
    }
    /// The shots of a side and weapon that are at rest, the next to fly last.
    [[nodiscard]] std::vector<Bullet*>& resting(UnitTag tag, BattleType type) {
        auto& sides =
            tag == UnitTag::PLAYER_BULLET || tag == UnitTag::PLAYER ? playerResting_ : enemyResting_;
        return sides[static_cast<std::size_t>(type) % kWeaponSlots];
    }

private:
    /// One slot for each weapon type's number.
    static constexpr std::size_t kWeaponSlots = 9;
    std::array<std::vector<Bullet*>, kWeaponSlots> playerResting_;
    std::array<std::vector<Bullet*>, kWeaponSlots> enemyResting_;
};

/// Replays one battle report over a space background, pushed over the running scene. Its units and shots
/// stay in its lists, and on its layers, until it goes; it takes its engine, its pools and its armature files
/// with it. Leaving it keeps the screens of the scene beneath open.
class BattleScene final : private BattleArmatureFiles, public BaseScene {
public:
    explicit BattleScene(const BattleData& data);
    ~BattleScene() override;

    [[nodiscard]] BattleContext& context() { return context_; }
    [[nodiscard]] const BattleContext& context() const { return context_; }
    [[nodiscard]] BattleEngine& engine() { return *engine_; }

    using BattleArmatureFiles::addArmatureFileInfo;

    void showPveDialog(const DialogArgument& argument);
    void addHero(std::unique_ptr<Node> node, int order, UnitTag tag);
    void addShips(std::unique_ptr<Node> node, int order, UnitTag tag);
    void addBullet(std::unique_ptr<Node> node, int order, UnitTag tag);
    void addLaserBullet(std::unique_ptr<Node> node, int order, UnitTag tag);
    Node& addExplosions(std::unique_ptr<Node> node);
    Node& addReadyBattleEffect(std::unique_ptr<Node> node);
    Node& addBomberBattleEffect(std::unique_ptr<Node> node);

    [[nodiscard]] Node& battleLayer() const { return *battleLayer_; }
    [[nodiscard]] Node& effectLayer() const { return *effectLayer_; }

    /// Checks the hits, then updates every active unit and shot.
    void updateFrame(double seconds);

private:
    void onEnter() override;
    /// Unlike other scenes, it leaves the screens beneath open.
    void onExit() override;

    void addBackground();
    void addRock(int number);
    /// Shows the replay's frame whole in the middle of the screen, the background covering it all: a change
    /// of the window's shape midway moves and scales the fight, but it goes on where it was.
    void fitToScreen();
    void onSizeChanged() override;

    BattleContext context_;
    Node* bgLayer_;
    Image* background_ = nullptr;
    Node* starLayer_;
    Node* battleLayer_;
    Node* effectLayer_;
    Node* chatLayer_;
    std::unique_ptr<BattleEngine> engine_;
};

}  // namespace qf
