/*
 * Implements the shots of a replay: how each weapon is launched, flies, strikes and goes back to
 * rest. A launch takes a resting shot of the same side and weapon or makes a new one, and init()
 * then sets its path and restarts its actions. The scene's frame loop calls update() and hurt();
 * destroy() hides a shot and lists it for reuse, but does not delete it. What a former flight
 * changed must therefore be reset in init() or revive(). Explosions stand apart: each is made new
 * and removes itself.
 */
#include "script/quillfen/battle/logic/Bullets.h"

#include <cmath>
#include <utility>

#include "platform/device/Random.h"
#include "script/component/DrawUI.h"
#include "script/quillfen/battle/logic/BattleScene.h"
#include "script/quillfen/battle/logic/Units.h"

namespace qf {
namespace {

constexpr double kFlightSpeed = 200;
constexpr double kShellSpeed = 300;
constexpr double kMissileScale = 0.6;
constexpr double kExplosionScale = 0.7;
constexpr double kExitMargin = 100;

constexpr int kLowOrder = 100;
constexpr int kHighOrder = 2000;

// The beam's length at scale 1. Lengths below are scales of it, so a target 640 away needs 640 /
// 128 = 5.
constexpr double kBeamArt = 128;
// Added to the length at each step: 0.6 * 128, or 76.8 units.
constexpr double kBeamGrowth = 0.6;
constexpr double kBeamStep = 1.0 / 60;
constexpr double kThinBeam = 0.03;
constexpr double kWidthStep = 0.1;
constexpr int kWideningSteps = 9;
constexpr double kBeamHold = 1;
// Seconds after the beam has opened fully at which a damage figure appears on the target.
constexpr std::array kBeamFigures{0.2, 0.4, 0.6};
constexpr int kGrowTag = 1;

constexpr double kFighterBox = 120;
constexpr int kFewestMissileFigure = 46;
constexpr int kMostMissileFigure = 200;

double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// A cubic curve from the node's place with control points start, `bend` and `end`, relative to `start`.
Action curve(double seconds, Vec2 start, Vec2 bend, Vec2 end) {
    return act::bezierBy(seconds, {}, bend - start, end - start);
}

bool onPlayerSide(UnitTag tag) {
    return isPlayer(tag);
}

}  // namespace

std::string battleEffect(std::string_view name) {
    return DrawUI::getAniFilePath(EFF_TYPE::BATTLE_TYPE, name);
}

// Draws a whole number within the bounds, rounding them inward: -12.5 to 12.5 gives -12 to 12.
// Bounds in the wrong order are swapped, so callers may derive them from signed values.
double randomOffset(double low, double high) {
    if (low > high) std::swap(low, high);
    return l_random->between(static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high)));
}

// The resting lists are kept by side and weapon, and each weapon is made by a single class; the
// cast below depends on that, so a second class for the same type would break it. The order and
// the laser flag matter only for a new shot: a reused one keeps its place on the layer.
template <class Kind>
Kind& takeFromPool(BattleScene& scene, BattleType type, UnitTag tag, int order, bool laser) {
    std::vector<Bullet*>& resting = scene.context().resting(tag, type);
    while (!resting.empty()) {
        Bullet* bullet = resting.back();
        resting.pop_back();
        // Cleared on leaving the list, or rest() would take the shot for listed and it would never
        // be reused.
        bullet->listed_ = false;
        // A bomber on its way back is active although still listed from its arrival. It is passed
        // over here and is listed again when it next comes to rest.
        if (bullet->active) continue;
        bullet->revive();
        return static_cast<Kind&>(*bullet);
    }
    std::vector<Bullet*>& pool = scene.context().bullets(tag);
    auto made = std::make_unique<Kind>(scene, tag);
    // The reference is taken before the pointer is moved into the layer, which owns the shot from
    // then on; the pool only points at it.
    Kind& bullet = *made;
    if (laser) {
        scene.addLaserBullet(std::move(made), order, tag);
    } else {
        scene.addBullet(std::move(made), order, tag);
    }
    pool.push_back(&bullet);
    return bullet;
}

// Bullet

Bullet::Bullet(BattleScene& scene, BattleType type, UnitTag mode)
    : weaponType(type), mode(mode), scene_(&scene) {}

void Bullet::destroy() {
    stopAllActions();
    if (armature) armature->stop();
    rest();
    setVisible(false);
}

void Bullet::rest() {
    active = false;
    // Lists the shot once, however often it is put to rest. Listed twice, it could be handed to
    // two launches.
    if (std::exchange(listed_, true)) return;
    if (BattleScene* battle = scene_.get()) battle->context().resting(mode, weaponType).push_back(this);
}

Rect Bullet::collideRect() const {
    return Rect::of({}, position());
}

bool Bullet::offScreen() const {
    const Vec2 at = position();
    const BattleScene* battle = scene_.get();
    // The replay's own screen, not the window, as positions are in the layer's units. Without a
    // scene the size is 0, and every place but the origin counts as off.
    const Size screen = battle ? battle->context().screen : Size{};
    return at.x < 0 || at.x > screen.width || at.y < 0 || at.y > screen.height;
}

void Bullet::revive() {
    active = true;
    // Hits take HP below 1; without this a reused missile would be destroyed at its first update.
    HP = 1;
    setVisible(true);
}

// Missiles

MisslieBullet::MisslieBullet(BattleScene& scene, UnitTag tag) : Bullet(scene, BattleType::Missile, tag) {
    yVelocity = kFlightSpeed;
    armature = &add<Armature>(battleEffect("gongji-daodan"));
    armature->setScale(kMissileScale);
    // Only the picture is turned for the enemy's side. The node's own rotation stays free for the
    // heading of the flight.
    if (!onPlayerSide(tag)) armature->setRotation(kTurnedAbout);
}

MisslieBullet& MisslieBullet::getOrCreateBullet(BattleScene& scene, Vec2 origin, Unit& target, UnitTag tag) {
    auto& missile = takeFromPool<MisslieBullet>(scene, BattleType::Missile, tag, kLowOrder, false);
    missile.init(origin, target);
    return missile;
}

void MisslieBullet::init(Vec2 origin, Unit& aim) {
    setRotation(0);
    armature->play("daodan");
    target = &aim;
    const Vec2 start = origin + Vec2{randomOffset(-30, 30), randomOffset(-15, 15)};
    const Vec2 end = aim.place + Vec2{randomOffset(-30, 30), randomOffset(-30, 30)};
    // Halfway up, but as much as 300 to either side, so that missiles of one salvo spread out.
    const Vec2 bend{(start.x + end.x) / 2 + randomOffset(-300, 300), (start.y + end.y) / 2};

    setPosition(start);
    // Timed by the straight distance, so 400 takes 2 seconds whatever the bend. The curved path is
    // longer and is flown somewhat faster.
    const double seconds = distance(start, end) / kFlightSpeed;
    // The curve leaves the start towards the bend and reaches the end coming from it, so turning
    // between these two headings keeps the nose along the path.
    setRotation(heading(start, bend));

    // On past the target, along the line from the bend through the end, until 100 beyond the screen's edge.
    const Size screen = scene() ? scene()->context().screen : Size{};
    Vec2 exit;
    // A level line has no crossing with the top or bottom, and the division below would be by 0,
    // so the missile leaves sideways.
    if (bend.y == end.y) {
        exit = {end.x + (end.x >= bend.x ? 1 : -1) * (screen.width + kExitMargin), end.y};
    } else {
        exit.y = bend.y > end.y ? -kExitMargin : screen.height + kExitMargin;
        // Follows the line from the bend through the end up to the height of the exit. With the
        // bend at (200, 300), the end at (260, 500) and a screen 960 high, exit.y is 1060 and
        // exit.x is 200 + 60 * 760 / 200 = 428.
        exit.x = bend.x - (bend.x - end.x) * (bend.y - exit.y) / (bend.y - end.y);
    }
    stopAllActions();
    // No action ends the missile: the straight leg carries it off the screen, where update()
    // destroys it, unless a hit has done so before.
    run(act::sequence(
        act::parallel(curve(seconds, start, bend, end), act::rotateTo(seconds, heading(bend, end))),
        act::moveBy(distance(end, exit) / kFlightSpeed, exit - end)));
}

void MisslieBullet::update(double /*seconds*/) {
    if (offScreen() || HP < 1) destroy();
}

void MisslieBullet::hurt() {
    // Brings HP from 1 to 0; the next update() then ends the missile.
    --HP;
    // The one figure that the report does not give.
    if (Unit* aim = target.get()) {
        aim->showLossHp(BattleType::Missile, l_random->between(kFewestMissileFigure, kMostMissileFigure));
    }
}

Rect MisslieBullet::collideRect() const {
    return Rect::around(position(), armature->size());
}

// Kinetic shells

KinBullet::KinBullet(BattleScene& scene, UnitTag tag) : Bullet(scene, BattleType::Kinetic, tag) {
    armature = &add<Armature>(battleEffect("gongji-dongnengdan"));
    // The sign gives the direction of flight, up for the player and down for the enemy, and init()
    // derives the sideways speed from it.
    yVelocity = onPlayerSide(tag) ? kShellSpeed : -kShellSpeed;
    if (!onPlayerSide(tag)) armature->setRotation(kTurnedAbout);
}

KinBullet& KinBullet::getOrCreateBullet(BattleScene& scene, Vec2 origin, Unit& target, UnitTag tag) {
    auto& shell = takeFromPool<KinBullet>(scene, BattleType::Kinetic, tag, kLowOrder, false);
    shell.init(origin, target);
    return shell;
}

void KinBullet::init(Vec2 origin, Unit& aim) {
    target = &aim;
    const Size size = aim.aimSize();
    // Aims within the middle half of the target: for a size of 80 by 40, up to 20 sideways and 10
    // up or down from its centre.
    const Vec2 point = aim.position() + Vec2{randomOffset(-size.width / 4, size.width / 4),
                                             randomOffset(-size.height / 4, size.height / 4)};
    setPosition(origin);
    setRotation(heading(origin, point));
    // Chosen so that the shell passes through the point at its fixed vertical speed. From (100,
    // 100) to (160, 400) at 300 a second it is -60 * 300 / -300 = 60, and the shell arrives after
    // one second. At equal heights the division would be by 0, so the sideways speed is 0.
    xVelocity = origin.y == point.y ? 0 : (origin.x - point.x) * yVelocity / (origin.y - point.y);
    armature->play("zidan");
}

void KinBullet::update(double seconds) {
    // Tested before the move, so a shell that crosses the edge in this step is ended by the next
    // update.
    const bool wasOff = offScreen();
    setPosition(position() + Vec2{xVelocity * seconds, yVelocity * seconds});
    if (wasOff || HP < 1) destroy();
}

Rect KinBullet::collideRect() const {
    return Rect::around(position(), armature->size());
}

// Laser beams

LaserBullet::LaserBullet(BattleScene& scene, UnitTag tag) : Bullet(scene, BattleType::Laser, tag) {
    armature = &add<Armature>(battleEffect(onPlayerSide(tag) ? "gongji-jiguang" : "gongji-jiguang-hong"));
    // Shifted by half its length, so that the node's origin lies at one end of the beam and
    // scaling stretches it away from the start.
    armature->setPosition({0, onPlayerSide(tag) ? kBeamArt / 2 : -kBeamArt / 2});
    armature->play("jiguang");
}

LaserBullet& LaserBullet::getOrCreateLaserBullet(BattleScene& scene, Vec2 start, Unit& target, UnitTag tag,
                                                 double damage, std::int64_t lose) {
    auto& beam = takeFromPool<LaserBullet>(scene, BattleType::Laser, tag, kHighOrder, true);
    beam.init(start, target, damage, lose);
    return beam;
}

// Takes the beam back to a thin line of no length. The place and heading stay fixed for the whole
// flight: the beam does not follow a target that moves.
void LaserBullet::init(Vec2 start, Unit& aim, double share, std::int64_t losses) {
    active = true;
    setVisible(true);
    damage = share;
    lose = losses;
    target = &aim;
    const Size size = aim.aimSize();
    targetPosition =
        aim.position() + Vec2{randomOffset(-size.width / 4, size.width / 4), randomOffset(-10, 10)};
    setPosition(start);
    setRotation(heading(start, targetPosition));
    maxscaley = distance(start, targetPosition) / kBeamArt;
    // The last flight's destroy() moved the picture to the other side of the origin, so it is put
    // back.
    armature->setPosition({0, onPlayerSide(mode) ? kBeamArt / 2 : -kBeamArt / 2});
    armature->play("jiguang");

    length_ = 0;
    widthCounter_ = 0;
    retracting_ = false;
    setScale({kThinBeam, 0});
    stopAllActions();
    // The tag lets grow() stop this loop alone once the beam is fully open.
    run(act::every(kBeamStep, [this](double) { grow(); }), kGrowTag);
}

// Lengthens the thin beam to the target, then widens it. For a maxscaley of 2 the lengths are 0.6,
// 1.2 and 1.8; the fourth step is cut to 2, shows the impact and sets the width to 0.2. Eight more
// steps bring the width to 1, so the beam is open after 12 steps, or 0.2 seconds.
void LaserBullet::grow() {
    length_ += kBeamGrowth;
    if (length_ <= maxscaley) return setScale({kThinBeam, length_});

    length_ = maxscaley;
    if (widthCounter_ == 0) showImpact();
    ++widthCounter_;
    if (widthCounter_ < kWideningSteps) {
        setScale({kWidthStep * (widthCounter_ + 1), length_});
        return;
    }
    setScale({1, length_});
    stopActions(kGrowTag);
    showHurt();
    after(kBeamHold, [this] { destroy(); });
}

// The impact is made at the first strike and kept for the beam's later flights. It hangs on the
// scene and not on the beam, whose scaling would distort it.
void LaserBullet::showImpact() {
    if (laserRun) return;
    BattleScene* battle = scene().get();
    if (!battle) return;
    if (!laserEffect) {
        auto& impact = battle->add<Armature>(battleEffect("gongji-jiguangshouji"));
        impact.setZOrder(kHighOrder);
        laserEffect = &impact;
    }
    laserEffect->setPosition(targetPosition);
    laserEffect->setVisible(true);
    laserEffect->play("shouji");
    laserRun = true;
}

// Shows the same figure three times, not a third of it each: a damage of 50 appears as 50, 50 and
// 50. With no damage, or the target gone, nothing is shown.
void LaserBullet::showHurt() {
    Unit* aim = target.get();
    if (damage <= 0 || !aim) return;
    const Weak<Unit> hit = aim;
    for (const double delay : kBeamFigures) {
        // The timers belong to the target, so they outlast the beam, and the figure is copied
        // because a new launch may change the beam's damage before they run.
        aim->after(delay, [hit, figure = damage] {
            if (hit) hit->showLossHp(BattleType::Laser, figure);
        });
    }
}

void LaserBullet::destroy() {
    // A second call would restart the shrinking, so it is ignored. The beam stays active until
    // retract() has finished, which keeps it out of the resting list while it is still visible.
    if (!active || retracting_) return;
    retracting_ = true;
    stopAllActions();
    // The same beam now reaches from the target back to its start, and shrinks into the target.
    armature->setPosition({0, onPlayerSide(mode) ? -kBeamArt / 2 : kBeamArt / 2});
    setPosition(targetPosition);
    run(act::every(kBeamStep, [this](double) { retract(); }));
}

// Narrows the beam by 0.1 a step down to 0.1, then shortens it by 1 a step until the length is
// below 0. From a length of 2 that gives 1, 0 and then -1, which ends it. A beam stopped while
// still a thin line begins to shorten at once.
void LaserBullet::retract() {
    double width = scale().x - kWidthStep;
    double length = length_;
    if (width < kWidthStep) {
        width = kWidthStep;
        length -= 1;
    }
    length_ = length;
    if (length_ < 0) {
        stopAllActions();
        rest();
        setVisible(false);
        if (laserEffect) {
            laserEffect->stop();
            laserEffect->setVisible(false);
        }
        // Lets the next flight show its impact again.
        laserRun = false;
        return;
    }
    setScale({width, length_});
}

Rect LaserBullet::collideRect() const {
    return Rect::of({}, position());
}

// Fighters

AirBullet::AirBullet(BattleScene& scene, UnitTag tag) : Bullet(scene, BattleType::Fighter, tag) {
    yVelocity = kFlightSpeed;
    armature = &add<Armature>(battleEffect("gongji-zhandouji"));
    // Both sides fly to random points of this one box in the middle of the screen, which is where
    // they meet. On a screen of 640 by 960 it spans x 260 to 380 and y 420 to 540.
    rect = Rect::around(scene.context().screen.center(), {kFighterBox, kFighterBox});
}

AirBullet& AirBullet::getOrCreateBullet(BattleScene& scene, Vec2 origin, UnitTag tag, int index) {
    auto& fighter = takeFromPool<AirBullet>(scene, BattleType::Fighter, tag, kHighOrder, false);
    fighter.init(origin, index);
    return fighter;
}

void AirBullet::batchCreateBullet(BattleScene& scene, Vec2 origin, UnitTag tag, int count) {
    for (int index = 1; index <= count; ++index)
        getOrCreateBullet(scene, origin, tag, index);
}

void AirBullet::init(Vec2 origin, int number) {
    index = number;
    // Marks this flight, so that a flash left over from an earlier one can tell that the fighter
    // has since been launched again.
    ++launches_;
    armature->play(onPlayerSide(mode) ? "daiji-lan" : "daiji-hong");
    armature->setVisible(true);
    const Vec2 start = origin + Vec2{randomOffset(-60, 60), randomOffset(-15, 15)};
    const Vec2 end{rect.x + randomOffset(0, kFighterBox), rect.y + randomOffset(0, kFighterBox)};
    // The sideways bend grows with the climb: 400 between start and end allows 200 to either side.
    const double spread = std::abs(end.y - start.y) / 2;
    const Vec2 bend{(start.x + end.x) / 2 + randomOffset(-spread, spread), (start.y + end.y) / 2};

    setPosition(start);
    armature->setRotation(onPlayerSide(mode) ? 0 : kTurnedAbout);
    const double seconds = distance(start, end) / kFlightSpeed;
    setRotation(heading(start, bend));
    stopAllActions();
    run(act::sequence(
        act::parallel(curve(seconds, start, bend, end), act::rotateTo(seconds, heading(bend, end))),
        act::call([this, start, bend, seconds] { attack(start, bend, seconds); })));
}

void AirBullet::attack(Vec2 start, Vec2 bend, double seconds) {
    armature->setVisible(false);
    auto& flash = add<Armature>(battleEffect("gongji-zhandouji"));
    // Only fighters with an odd number show the flash, but it plays for all, since its completion
    // starts the way back.
    flash.setVisible(index % 2 == 1);
    const int launch = launches_;
    const Vec2 end = position();
    flash.onCompleted(
        {this, [this, &flash, launch, start, bend, end, seconds] {
             flash.stop();
             flash.remove();
             // The fighter may have come to rest or been launched anew while the flash played;
             // this callback must then leave it alone.
             if (launch != launches_ || !active) return;
             // A fighter with no HP left ends here instead of flying back, since update() looks
             // only at the screen's edge.
             if (HP <= 0) return destroy();
             armature->setRotation(onPlayerSide(mode) ? kTurnedAbout : 0);
             armature->setVisible(true);
             // The offsets are taken from the fight's place, where the fighter now stands, and
             // lead past the same bend to its start.
             run(act::sequence(act::parallel(act::bezierBy(seconds, {}, bend - end, start - end),
                                             act::rotateTo(seconds, heading(start, bend))),
                               act::call([this] { destroy(); })));
         }});
    flash.play(onPlayerSide(mode) ? "zhandou-1" : "zhandou-3", Repeat::Once);
}

void AirBullet::update(double /*seconds*/) {
    if (offScreen()) destroy();
}

Rect AirBullet::collideRect() const {
    return Rect::around(position(), armature->size());
}

// Bombers

BomberBattle::BomberBattle(BattleScene& scene, UnitTag tag) : Bullet(scene, BattleType::Bomber, tag) {
    yVelocity = kFlightSpeed;
    armature = &add<Armature>(battleEffect("gongji-hongzhaji"));
}

BomberBattle& BomberBattle::getOrCreateBullet(BattleScene& scene, Vec2 origin, Unit& target, UnitTag tag) {
    auto& bomber = takeFromPool<BomberBattle>(scene, BattleType::Bomber, tag, kHighOrder, false);
    bomber.init(origin, target);
    return bomber;
}

// Flies to the target and comes to rest there. The time, both headings and the reversed path are
// stored as members because flyBack() needs them later.
void BomberBattle::init(Vec2 origin, Unit& aim) {
    armature->play(onPlayerSide(mode) ? "daiji-lan" : "daiji-hong");
    armature->setVisible(true);
    target = &aim;
    const Vec2 start = origin + Vec2{randomOffset(-30, 30), randomOffset(-15, 15)};
    const Vec2 end = aim.place + Vec2{randomOffset(-30, 30), randomOffset(-30, 30)};
    const double middle = (start.y + end.y) / 2;
    // The range is half the middle height to either side: from (300, 200) to an end at y 600 the
    // middle is 400, so bendX lies between 100 and 500.
    const double bendX = randomOffset(start.x - middle / 2, start.x + middle / 2);

    setPosition(start);
    time = distance(start, end) / kFlightSpeed;
    rotate_1 = heading(start, {bendX, middle});
    rotate_2 = heading({bendX, middle}, end);
    setRotation(rotate_1);
    // The curve itself bends behind the launcher.
    const Vec2 bend{bendX, onPlayerSide(mode) ? start.y - 100 : start.y + 100};
    armature->setRotation(onPlayerSide(mode) ? 0 : kTurnedAbout);
    // Offsets from the end, as the way back begins there: no shift, the bend, then the start.
    controlPoints_reverse = {Vec2{}, bend - end, start - end};

    stopAllActions();
    run(act::sequence(act::parallel(curve(time, start, bend, end), act::rotateTo(time, rotate_2)),
                      act::call([this] { destroy(); })));
}

// Needs an earlier init() and a bomber still standing where that flight ended, since the stored
// path is relative. Arrival put it to rest and hid it, so it is made active and visible again
// here.
void BomberBattle::flyBack() {
    stopAllActions();
    active = true;
    setVisible(true);
    armature->setRotation(onPlayerSide(mode) ? kTurnedAbout : 0);
    armature->play(onPlayerSide(mode) ? "daiji-lan" : "daiji-hong");
    setRotation(rotate_2);
    const auto& [from, bend, back] = controlPoints_reverse;
    run(act::sequence(act::parallel(act::bezierBy(time, from, bend, back), act::rotateTo(time, rotate_1)),
                      act::call([this] { destroy(); })));
}

void BomberBattle::update(double /*seconds*/) {
    if (offScreen() || HP < 1) destroy();
}

Rect BomberBattle::collideRect() const {
    return Rect::of({}, position());
}

// Explosions

Explosion::Explosion(BattleScene& scene) {
    // Enters the file in the battle's list, so that it is let go with the others when the last
    // battle ends.
    scene.addArmatureFileInfo(battleEffect("gongji-baozha"));
    armature = &add<Armature>(battleEffect("gongji-baozha"));
    armature->setScale(kExplosionScale);
}

Explosion& Explosion::getOrCreateExplosion(BattleScene& scene) {
    auto& explosion = static_cast<Explosion&>(scene.addExplosions(std::make_unique<Explosion>(scene)));
    explosion.play();
    return explosion;
}

void Explosion::play() {
    armature->onCompleted({this, [this] {
                               armature->stop();
                               active = false;
                               setVisible(false);
                               // Comes last, since the explosion leaves its layer here and must
                               // not be used afterwards.
                               remove();
                           }});
    armature->play("shouji", Repeat::Once);
}

}  // namespace qf
