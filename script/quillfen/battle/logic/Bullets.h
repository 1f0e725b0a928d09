#pragma once

#include <vector>

#include "platform/armature/Armature.h"
#include "script/quillfen/battle/model/BattleConfig.h"

// The projectiles of a replay and the hit explosion. Projectiles are pooled by side and weapon type in the
// scene's lists: an inactive one is hidden, skipped by the battle loop and taken again by the next launch of
// its kind. Each delayed step of a projectile is an action of its own node.
namespace qf {

class BattleScene;
class Unit;

class Bullet : public Node {
public:
    Bullet(BattleScene& scene, BattleType type, UnitTag mode);

    bool active = true;
    int HP = 1;
    BattleType weaponType;
    UnitTag mode;
    /// The one unit that this projectile can touch; fighters have none.
    Weak<Unit> target;
    double damage = 0;
    double yVelocity = 0;
    Armature* armature = nullptr;

    virtual void update(double /*seconds*/) {}
    /// Deactivates it: stops it and hides it.
    virtual void destroy();
    virtual void hurt() {}
    /// In the battle layer's space.
    [[nodiscard]] virtual Rect collideRect() const;

protected:
    [[nodiscard]] bool offScreen() const;
    [[nodiscard]] Weak<BattleScene> scene() const { return scene_; }
    /// Takes it from the pool again.
    void revive();
    /// Deactivates it and puts it among its kind's resting shots, once.
    void rest();

    template <class Kind>
    friend Kind& takeFromPool(BattleScene& scene, BattleType type, UnitTag tag, int order, bool laser);

private:
    Weak<BattleScene> scene_;
    /// Listed among the resting shots of its kind. A bomber wakes itself to fly back, so a listed shot may be
    /// active; it is skipped then, and listed again when it rests.
    bool listed_ = false;
};

class MisslieBullet final : public Bullet {
public:
    MisslieBullet(BattleScene& scene, UnitTag tag);
    static MisslieBullet& getOrCreateBullet(BattleScene& scene, Vec2 origin, Unit& target, UnitTag tag);

    void update(double seconds) override;
    void hurt() override;
    [[nodiscard]] Rect collideRect() const override;

private:
    void init(Vec2 origin, Unit& target);
};

class KinBullet final : public Bullet {
public:
    KinBullet(BattleScene& scene, UnitTag tag);
    static KinBullet& getOrCreateBullet(BattleScene& scene, Vec2 origin, Unit& target, UnitTag tag);

    void update(double seconds) override;
    void hurt() override { --HP; }
    [[nodiscard]] Rect collideRect() const override;

    double xVelocity = 0;

private:
    void init(Vec2 origin, Unit& target);
};

class LaserBullet final : public Bullet {
public:
    LaserBullet(BattleScene& scene, UnitTag tag);
    static LaserBullet& getOrCreateLaserBullet(BattleScene& scene, Vec2 start, Unit& target, UnitTag tag,
                                               double damage, std::int64_t lose);

    /// Retracts the beam into its target, then deactivates it.
    void destroy() override;
    [[nodiscard]] Rect collideRect() const override;

    std::int64_t lose = 0;
    Vec2 targetPosition;
    double maxscaley = 0;
    Weak<Armature> laserEffect;
    bool laserRun = false;

private:
    void init(Vec2 start, Unit& target, double damage, std::int64_t lose);
    void grow();
    void showImpact();
    void showHurt();
    void retract();

    double length_ = 0;
    double widthCounter_ = 0;
    bool retracting_ = false;
};

class AirBullet final : public Bullet {
public:
    AirBullet(BattleScene& scene, UnitTag tag);
    static AirBullet& getOrCreateBullet(BattleScene& scene, Vec2 origin, UnitTag tag, int index);
    static void batchCreateBullet(BattleScene& scene, Vec2 origin, UnitTag tag, int count);

    void update(double seconds) override;
    void hurt() override { --HP; }
    [[nodiscard]] Rect collideRect() const override;

    /// The box at the middle of the screen where fighters meet.
    Rect rect;
    int index = 0;

private:
    void init(Vec2 origin, int index);
    void attack(Vec2 start, Vec2 bend, double seconds);

    /// Tells a flash of an earlier launch from this one's.
    int launches_ = 0;
};

class BomberBattle final : public Bullet {
public:
    BomberBattle(BattleScene& scene, UnitTag tag);
    static BomberBattle& getOrCreateBullet(BattleScene& scene, Vec2 origin, Unit& target, UnitTag tag);

    void flyBack();
    void update(double seconds) override;
    [[nodiscard]] Rect collideRect() const override;

    double rotate_1 = 0;
    double rotate_2 = 0;
    double time = 0;
    /// The return path, relative to the end of the outward one.
    std::array<Vec2, 3> controlPoints_reverse{};

private:
    void init(Vec2 origin, Unit& target);
};

/// A hit's burst, on the effect layer. It removes itself once played.
class Explosion final : public Node {
public:
    explicit Explosion(BattleScene& scene);
    static Explosion& getOrCreateExplosion(BattleScene& scene);

    void play();

    bool active = true;
    Armature* armature;
};

/// The stem of a battle effect's files.
[[nodiscard]] std::string battleEffect(std::string_view name);

/// A random whole offset from `low` to `high`.
[[nodiscard]] double randomOffset(double low, double high);

}  // namespace qf
