#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/armature/Armature.h"
#include "platform/widget/Image.h"
#include "script/quillfen/battle/model/BattleData.h"

// The units of a replay: a side's flagship and its ship stacks. They fire the volleys that the engine orders,
// and show the figures and losses that the report gives; nothing in them is decided on the device.
namespace qf {

/// Degrees that turn a picture about: the enemy's side is drawn so, facing the player's.
inline constexpr double kTurnedAbout = 180;

class BattleScene;
class BomberBattle;
class Explosion;
class LoadingBar;
class Text;

/// The bar under a unit: a percentage and a text.
class Pve_battle_Bar {
public:
    Pve_battle_Bar(Node& parent, UnitTag side, Vec2 at);

    void setPercent(double percent);
    void setLastHp(const std::string& text);
    /// Where the class badge goes.
    [[nodiscard]] Node& badgeHolder() const { return *badge_; }
    [[nodiscard]] Node& node() const { return *node_; }

private:
    Node* node_;
    LoadingBar* bar_;
    Text* text_;
    Node* badge_;
};

class Unit : public Node {
public:
    Unit(BattleScene& scene, PlaneType type, UnitTag mode, UnitNumber templateId, Vec2 formationPoint);

    bool active = true;
    PlaneType _type;
    UnitTag mode;
    UnitNumber templateId;
    /// Where it stands in the formation; missiles and bombers aimed at it fly there.
    Vec2 place;
    std::int64_t lastNum = 1;
    UnitTag bullet_mode;

    [[nodiscard]] bool checkIsJoinBattle(UnitNumber number) const { return active && number == templateId; }
    /// Fires one volley at `target`; nothing while inactive.
    void startShoot(BattleType type, Unit* target, std::int64_t damage, std::int64_t lost);

    virtual void hurt(BattleType type, double damage) = 0;
    /// Shows a figure of damage; nothing for one that is not above 0.
    virtual void showLossHp(BattleType type, double figure) = 0;
    virtual void showLoseNum(std::int64_t lost) = 0;
    virtual void update(double seconds);
    virtual void destroy();
    /// In the battle layer's space.
    [[nodiscard]] virtual Rect collideRect() const = 0;
    /// What shots scatter their aim over: a stack's armature, a flagship's picture.
    [[nodiscard]] virtual Size aimSize() const = 0;

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    /// Moves in from where the engine put it.
    void enter();

protected:
    [[nodiscard]] Weak<BattleScene> scene() const { return scene_; }
    /// An explosion somewhere in the middle half of the aim box, while fewer than four are running.
    void addExplosion();
    /// The icon, minus sign and digits that drift up from the unit.
    void floatFigure(BattleType type, double figure, bool stackStyle);

    /// `count` missiles 0.2 s apart; the report's figure and losses show once the last has had time to
    /// arrive.
    void fireMissiles(Unit& target, int count, std::int64_t damage, std::int64_t lost, bool lossesFirst);
    /// `count` shells `interval` apart, from random points of the picture, each carrying its share.
    void fireShells(Unit& target, int count, double interval, std::int64_t damage, std::int64_t lost);
    /// Calls `launch` with the launches left, `count` times, `interval` apart, until it answers false.
    void launchInTurn(int count, double interval, std::function<bool(int)> launch);
    /// The distinct bombers of one salvo, which fly back once the strike is over.
    using Bombers = std::shared_ptr<std::vector<Weak<BomberBattle>>>;
    /// Five bombers, each leaving 1/30 s after the one before it.
    Bombers launchBombers(Unit& target);
    struct Bombing {
        bool lossesFirst = false;     ///< the losses show before the damage figure
        bool fallingFigures = false;  ///< each bomb shows a figure as it falls, before the strike ends
    };
    /// Bombers from this unit at `target`: the strike plays on it when they arrive, on `clock`'s timers, its
    /// figures show when it is over, and the bombers fly back.
    void bomb(Node& clock, Unit& target, std::int64_t damage, std::int64_t lost, Bombing bombing);
    [[nodiscard]] Vec2 randomPointOfPicture() const;

    virtual void laserVolley(Unit& target, std::int64_t damage, std::int64_t lost) = 0;
    virtual void fighterVolley() = 0;
    virtual void bomberVolley(Unit& target, std::int64_t damage, std::int64_t lost) = 0;
    virtual void kineticVolley(Unit& target, std::int64_t damage, std::int64_t lost) = 0;
    virtual void missileVolley(Unit& target, std::int64_t damage, std::int64_t lost) = 0;

    std::vector<Weak<Explosion>> explosions;
    static constexpr std::size_t maxExplosion = 4;

private:
    Weak<BattleScene> scene_;
};

/// One ship stack: up to five pictures that follow its count, and a bar of ships left.
class Ship final : public Unit {
public:
    Ship(BattleScene& scene, const StackUnitRecord& entry);
    /// Builds the unit, puts it on the battle layer and in its side's list.
    static Ship& create(BattleScene& scene, const StackUnitRecord& entry);

    void hurt(BattleType type, double damage) override;
    void showLossHp(BattleType type, double figure) override;
    void showLoseNum(std::int64_t lost) override;
    void update(double seconds) override;
    void destroy() override;
    [[nodiscard]] Rect collideRect() const override;
    [[nodiscard]] Size aimSize() const override { return armature->size(); }

    /// Shows `count` ships; pictures that go get a death effect when asked for.
    void setNum(std::int64_t count, bool withDeaths);

    std::int64_t num;
    Armature* armature;
    std::array<bool, 5> partActive{};
    bool hurting = false;

private:
    void laserVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;
    void fighterVolley() override;
    void bomberVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;
    void kineticVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;
    void missileVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;

    void playHit();
    void showDeath(std::size_t slot);
    [[nodiscard]] Vec2 slotPoint(std::size_t slot) const;

    Pve_battle_Bar bar_;
};

/// A side's flagship: one picture and a bar of hit points. A side without one gets a hidden, inert unit.
class Hero final : public Unit {
public:
    Hero(BattleScene& scene, const HeroUnitRecord& entry);
    static Hero& create(BattleScene& scene, const HeroUnitRecord& entry);

    void hurt(BattleType type, double damage) override;
    void showLossHp(BattleType type, double figure) override;
    void showLoseNum(std::int64_t /*lost*/) override {}
    void destroy() override;
    [[nodiscard]] Rect collideRect() const override;
    [[nodiscard]] Size aimSize() const override { return size(); }

    void setNum(double hitPoints);

    std::int64_t allHp;
    double surHp;
    Weak<Armature> readyToLaser;

private:
    void laserVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;
    void fighterVolley() override;
    void bomberVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;
    void kineticVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;
    void missileVolley(Unit& target, std::int64_t damage, std::int64_t lost) override;

    Image* picture_;
    Pve_battle_Bar bar_;
};

/// The slot factor of a stack's picture, which scales its death effect and a beam's start.
[[nodiscard]] double getScaleByindex(std::size_t slot);

/// A stack's picture and class: of the player's own design, or of the first part of a sheet template.
struct ShipLook {
    std::string picture;
    int shipClass = 4;
};
[[nodiscard]] ShipLook shipLookOf(UnitNumber templateId, UnitTag side);

}  // namespace qf
