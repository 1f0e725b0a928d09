/*
 * Builds the stacks and flagships of a battle replay, fires their volleys and shows the losses
 * they take. startShoot picks a volley by weapon; the volley launches pooled projectiles or charge
 * effects on timers, and further timers make the recorded damage and losses appear on the target.
 * Losses lower lastNum, and update deactivates a unit that has none left. Targets are held weakly
 * across these delays, since one may be gone before its shot lands. Both kinds share the launching
 * code in Unit and differ in their counts, in the order of their figures and in how they draw a
 * loss.
 */
#include "script/quillfen/battle/logic/Units.h"

#include <cmath>
#include <memory>

#include "platform/device/Random.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/battle/control/Pve_battle_playerControl.h"
#include "script/quillfen/battle/logic/BattleScene.h"
#include "script/quillfen/battle/logic/Bullets.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/TemplateRecord.h"

namespace qf {
namespace {

// Flagships lie above the stacks where they overlap. The death animations of stack pictures use
// the stack order too.
constexpr int kStackOrder = 200;
constexpr int kFlagshipOrder = 300;
constexpr double kEntryDelay = 0.2;
constexpr double kEntrySeconds = 3;
constexpr double kBarGap = 20;
/// Close enough under the ships that the last row's bar stays on the screen.
constexpr double kStackBarGap = 6;

constexpr double kMissileInterval = 0.2;
constexpr double kStackShellInterval = 0.15;
constexpr double kFlagshipShellInterval = 0.2;
constexpr double kBomberInterval = 1.0 / 30;
constexpr double kBomberSpeed = 200;
// Delays in seconds after the strike begins, one for each damage figure that falls while the
// bombing animation plays.
constexpr std::array kBombingFigures{0.2, 0.4, 0.6, 0.8, 1.0};
constexpr double kFlagshipBeamSpread = 15;
constexpr double kStackChargeScale = 0.5;

constexpr double kFigureSeconds = 0.5;
constexpr double kDigitStep = 12;
constexpr double kStackFigureScale = 0.8;
constexpr double kFadeSeconds = 1;
constexpr double kFlagshipScale = 0.8;

constexpr std::array<std::string_view, 5> kSlots{"zhanjian-00", "zhanjian-01", "zhanjian-02", "zhanjian-03",
                                                 "zhanjian-04"};
constexpr std::string_view kUnknownDesign = "image/battle/ship/4_5.png";
constexpr std::string_view kDefaultFlagship = "image/battle/ship/qijian_1.png";
// The comparison in shipLookOf is strict, so this number itself is still looked up in the sheets
// and 100000000 is the first one taken from the profile.
constexpr UnitNumber kFirstOwnDesign = 99999999;
// Both the class of a ship whose picture and hull name none, and the highest class that gets a
// badge.
constexpr int kUnknownClass = 4;

// The icon of a damage figure and the path it floats along, in the hit unit's own space.
struct FigureLook {
    std::string_view icon;
    Vec2 start;
    Vec2 end;
};

// Every path rises by 60. Laser and kinetic figures start further right than the others, at 30 and
// 60, so that figures of different weapons shown together do not all cover each other.
FigureLook figureLook(BattleType type) {
    switch (type) {
        case BattleType::Laser: return {"image/icon/guangneng.png", {30, 30}, {30, 90}};
        case BattleType::Fighter: return {"image/icon/kongzhan.png", {0, 0}, {0, 60}};
        case BattleType::Missile: return {"image/icon/daodanyulei.png", {0, 0}, {0, 60}};
        case BattleType::Kinetic: return {"image/icon/dongneng.png", {60, 0}, {60, 60}};
        case BattleType::Bomber: return {"image/icon/hongzha.png", {0, 0}, {0, 60}};
    }
    return {};
}

// The class is the leading digit of the picture's name: "4_5" gives 4, while "qijian_1" gives
// nothing. The empty test comes first because front() needs at least one character.
std::optional<int> classOfPicture(std::string_view picture) {
    if (picture.empty() || picture.front() < '0' || picture.front() > '9') return std::nullopt;
    return picture.front() - '0';
}

// Rounds up, so a loss of 0.3 is shown as 1 and a positive loss is never shown as 0.
std::string figureText(double figure) {
    return numberText(std::ceil(figure));
}

double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Runs `display` once the target is still in the fight, `seconds` from now, whatever is paused meanwhile.
template <class Display>
void laterOnTarget(Unit& target, double seconds, Display display) {
    // The target may be deleted or deactivated during the wait, and either one drops the display.
    // A plain pointer could not tell the first case.
    const Weak<Unit> hit = &target;
    l_scheduler->after(seconds, {&target, [hit, display] {
                                     if (hit && hit->active) display(*hit);
                                 }});
}

}  // namespace

// Takes slots counted from 1, while kSlots is indexed from 0, so callers add one: index 1 asks for
// slot 2 and gets 0.5, index 4 asks for slot 5 and gets 0.8.
double getScaleByindex(std::size_t slot) {
    switch (slot) {
        case 2:
        case 3: return 0.5;
        case 4:
        case 5: return 0.8;
        default: return 1;
    }
}

// Finds a ship's picture and class. A player's own design comes from the profile and any other
// ship from the sheets; when either source has no icon, the stand-by picture is used and the class
// keeps its default.
ShipLook shipLookOf(UnitNumber templateId, UnitTag side) {
    const auto look = [](std::string_view icon, std::optional<int> hullClass) {
        // The digit in the picture's name wins over the hull's class, and kUnknownClass is used
        // when neither is known.
        return ShipLook{.picture = picturePath("image/battle/ship/", icon),
                        .shipClass = classOfPicture(icon).value_or(hullClass.value_or(kUnknownClass))};
    };
    if (isPlayer(side) && templateId > kFirstOwnDesign) {
        l_profile->ship->askForTemplateDateById(templateId);
        const auto design = l_profile->ship->getTemplateDateById(templateId);
        if (!design || design->Parts_Icon2.empty()) return {.picture = std::string{kUnknownDesign}};
        return look(design->Parts_Icon2, design->shipType);
    }
    const std::string_view parts = l_cfg2profile->ship_Parts_Ship_Templet.getParts(templateId);
    // The parts are a list such as "a=1|b=2", of which only the first key counts: the cut at '|'
    // leaves "a=1" and the cut at '=' leaves "a". Where a separator is missing, find returns npos
    // and substr keeps the whole text.
    const std::string_view first = parts.substr(0, parts.find('|'));
    const std::string_view part = first.substr(0, first.find('='));
    const std::string_view icon = l_cfg2profile->ship_Parts_Ship_Parts.getPartsIcon2(part);
    if (part.empty() || icon.empty()) return {.picture = std::string{kUnknownDesign}};
    return look(icon, l_cfg2profile->ship_Parts_Ship_Templet.getShipType<int>(templateId));
}

// Pve_battle_Bar

Pve_battle_Bar::Pve_battle_Bar(Node& parent, UnitTag side, Vec2 at) {
    auto made = makeView<Pve_battle_playerControl>(
        {}, isPlayer(side) ? modules::Pve_battle_player.name : modules::Pve_battle_enemy.name);
    // The widgets are picked out of the view before its node is moved to the parent, which owns
    // them from then on. The bar must therefore not be used after its parent is gone.
    bar_ = made.control.LoadingBar_1;
    text_ = made.control.number1;
    badge_ = made.control.Image_chuanti;
    made.node->setAnchor(anchors::kCenter);
    made.node->setPosition(at);
    node_ = &parent.addChild(std::move(made.node));
}

void Pve_battle_Bar::setPercent(double percent) {
    // A percentage that is infinite or not a number, as a division by a zero total gives, leaves
    // the bar as it was.
    if (std::isfinite(percent)) bar_->setPercent(percent);
}

void Pve_battle_Bar::setLastHp(const std::string& text) {
    text_->setText(text);
}

// Unit

Unit::Unit(BattleScene& scene, PlaneType type, UnitTag side, UnitNumber number, Vec2 formationPoint)
    : _type(type),
      mode(side),
      templateId(number),
      place(formationPoint),
      bullet_mode(bulletTagOf(side)),
      scene_(&scene) {
    setAnchor(anchors::kCenter);
}

// The unit slides from wherever it was put to its formation point, arriving 3.2 seconds after the
// call. Until then position() and place differ, which matters to the code below that measures from
// one or the other.
void Unit::enter() {
    run(act::sequence(act::delay(kEntryDelay), act::moveTo(kEntrySeconds, place)));
}

// Entry point of each attack. A deactivated unit fires nothing, and fighters are dispatched before
// the null test because they fly at no particular unit; the other weapons need a target.
void Unit::startShoot(BattleType type, Unit* target, std::int64_t damage, std::int64_t lost) {
    if (!active) return;
    if (type == BattleType::Fighter) return fighterVolley();
    if (!target) return;
    switch (type) {
        case BattleType::Laser: return laserVolley(*target, damage, lost);
        case BattleType::Missile: return missileVolley(*target, damage, lost);
        case BattleType::Kinetic: return kineticVolley(*target, damage, lost);
        case BattleType::Bomber: return bomberVolley(*target, damage, lost);
        case BattleType::Fighter: return;
    }
}

// Losses only lower lastNum, and the unit is taken out here, on the next update, so the code that
// showed the loss can finish with the unit still active.
void Unit::update(double /*seconds*/) {
    if (lastNum <= 0) destroy();
}

void Unit::destroy() {
    // This also cancels launches still waiting on this unit, so a destroyed unit stops firing in
    // the middle of a volley. The node itself stays and is only hidden, so pointers to it remain
    // valid.
    stopAllActions();
    active = false;
    setVisible(false);
}

void Unit::addExplosion() {
    // Explosions that have ended are dropped first, so the limit counts just those still burning
    // and a unit under long fire keeps getting new ones.
    std::erase_if(explosions,
                  [](const Weak<Explosion>& explosion) { return !explosion || !explosion->active; });
    BattleScene* battle = scene_.get();
    if (!battle || explosions.size() >= maxExplosion) return;
    const Size box = aimSize();
    Explosion& explosion = Explosion::getOrCreateExplosion(*battle);
    // The burst lands in the middle half of the aim box: for a box of 80 by 40 it is at most 20 to
    // the side and 10 up or down.
    explosion.setPosition(position() + Vec2{randomOffset(-box.width / 4, box.width / 4),
                                            randomOffset(-box.height / 4, box.height / 4)});
    explosions.emplace_back(&explosion);
}

void Unit::floatFigure(BattleType type, double figure, bool stackStyle) {
    // A stack's figure starts at its minus sign, a flagship's is centred on it.
    const Vec2 minusAt = stackStyle ? Vec2{50, 20} : Vec2{60, 0};
    const double scale = stackStyle ? kStackFigureScale : 1;
    const FigureLook look = figureLook(type);
    // The minus sign and the digits are children of the icon, so they take its scale, move with it
    // and go when it is removed.
    auto& icon = add<Image>(look.icon);
    icon.setAnchor(anchors::kCenter);
    icon.setScale(scale);
    auto& minus = icon.add<Image>("image/battle/diaoxue_wenzi_jianhao.png");
    minus.setAnchor(stackStyle ? anchors::kLeft : anchors::kCenter);
    minus.setPosition(minusAt);
    const std::string digits = figureText(figure);
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // There are pictures for the ten digits only. Another character is left out but keeps its
        // place, as the offset follows the index in the text.
        if (digits[at] < '0' || digits[at] > '9') continue;
        auto& digit = icon.add<Image>(std::string{"image/battle/diaoxue_wenzi_"} + digits[at] + ".png");
        digit.setAnchor(anchors::kCenter);
        // For a stack losing 41.2 the text is "42": the minus starts at 50, and the digits are
        // centred at 62 and 74.
        digit.setPosition({minusAt.x + kDigitStep * static_cast<double>(at + 1), minusAt.y});
    }
    // The points are in the unit's own space, whose origin is its bottom left: a flagship's picture's corner,
    // and the very point of a stack, which has no size.
    icon.setPosition(look.start);
    icon.run(act::sequence(act::moveTo(kFigureSeconds, look.end), act::remove()));
}

// Picks a muzzle point on the half of the picture that faces the other side: the upper half for
// the player, the lower one for the enemy. A player's unit at (100, 200) with an 80 by 60 box
// fires from x 60 to 140 and y 200 to 230.
Vec2 Unit::randomPointOfPicture() const {
    const Size box = aimSize();
    const double up = isPlayer(mode) ? randomOffset(0, box.height / 2) : randomOffset(-box.height / 2, 0);
    return position() + Vec2{randomOffset(-box.width / 2, box.width / 2), up};
}

void Unit::fireMissiles(Unit& target, int count, std::int64_t damage, std::int64_t lost, bool lossesFirst) {
    BattleScene* battle = scene_.get();
    if (!battle || count <= 0) return;
    const Weak<Unit> aim = &target;
    // The count falls to 1, and the missile launched with 1 left is the one that schedules the
    // result of the whole volley.
    launchInTurn(count, kMissileInterval, [this, battle, aim, damage, lost, lossesFirst](int left) {
        Unit* hit = aim.get();
        if (!hit) return false;
        const Vec2 from = position();
        MisslieBullet& missile = MisslieBullet::getOrCreateBullet(*battle, from, *hit, bullet_mode);
        // The missiles carry no damage of their own, because the volley's full figure is shown
        // once, after the last of them.
        missile.damage = 0;
        if (left > 1) return true;
        // Flight time of the last missile. The speed can be negative for shots flying down, hence
        // the absolute value: 600 units at -300 take 2 seconds.
        const double seconds = std::abs(distance(hit->place, from) / missile.yVelocity);
        laterOnTarget(*hit, seconds, [damage, lost, lossesFirst](Unit& unit) {
            // A stack updates its count before the damage figure appears, a flagship's volley
            // after it. The flag only swaps the two; both happen in the same call.
            if (lossesFirst) unit.showLoseNum(lost);
            unit.showLossHp(BattleType::Missile, static_cast<double>(damage));
            if (!lossesFirst) unit.showLoseNum(lost);
        });
        return true;
    });
}

// Calls `launch` with the number of shots left, the first time at once. Three shots at 0.2 seconds
// go off at 0, 0.2 and 0.4 with 3, 2 and 1 left. The first call is made whatever the count is, so
// callers must turn away a count of zero or less.
void Unit::launchInTurn(int count, double interval, std::function<bool(int)> launch) {
    // Each launch schedules the next, on this unit, so that a pause or its end stops the chain.
    auto chain = std::make_shared<std::function<void(int)>>();
    *chain = [this, interval, launch = std::move(launch), weak = std::weak_ptr(chain)](int left) {
        // A launch that returns false, as when the target is gone, ends the chain early.
        if (!launch(left) || left <= 1) return;
        // The function holds itself only weakly, since a strong reference would form a cycle and
        // never be freed. The pending action holds the strong one that keeps the chain alive until
        // the next shot.
        if (auto next = weak.lock()) after(interval, [next, left] { (*next)(left - 1); });
    };
    (*chain)(count);
}

void Unit::fireShells(Unit& target, int count, double interval, std::int64_t damage, std::int64_t lost) {
    BattleScene* battle = scene_.get();
    if (!battle || count <= 0) return;
    // Rounded up, so the shells together carry at least the full damage: 100 over 3 shells is 34
    // each.
    const std::int64_t share = ceilDiv(damage, count);
    const Weak<Unit> aim = &target;
    launchInTurn(count, interval, [this, battle, aim, interval, share, lost](int left) {
        Unit* hit = aim.get();
        if (!hit) return false;
        const Vec2 from = randomPointOfPicture();
        KinBullet& shell = KinBullet::getOrCreateBullet(*battle, from, *hit, bullet_mode);
        shell.damage = static_cast<double>(share);
        shell.setPosition(from);
        if (left > 1) return true;
        // Read now, because the shell is pooled and may have been launched anew by the time the
        // delayed code runs.
        const double speed = std::abs(shell.yVelocity);
        // This wait is on the shooter and the next one on the target, so the losses show one
        // interval plus the flight time after the last shell has left. A speed of zero would make
        // that time infinite and is turned away.
        after(interval, [this, aim, speed, share, lost] {
            Unit* unit = aim.get();
            if (!unit || speed == 0) return;
            laterOnTarget(*unit, distance(unit->place, place) / speed, [share, lost](Unit& shot) {
                shot.showLoseNum(lost);
                shot.showLossHp(BattleType::Kinetic, static_cast<double>(share));
            });
        });
        return true;
    });
}

// Launches a volley of bombers and returns the list that they enter as they leave. The list is
// shared because it is still growing after the return, and bomb reads it later to send them home.
Unit::Bombers Unit::launchBombers(Unit& target) {
    auto shared = std::make_shared<std::vector<Weak<BomberBattle>>>();
    BattleScene* battle = scene_.get();
    if (!battle) return shared;
    const Weak<Unit> aim = &target;
    // Taken by value, so the later bombers do not depend on the unit that sent them.
    const Vec2 from = place;
    const UnitTag tag = bullet_mode;
    // Each bomber leaves on the clock of the one before it.
    auto launch = std::make_shared<std::function<void(int)>>();
    *launch = [battle, aim, from, tag, shared, weak = std::weak_ptr(launch)](int left) {
        Unit* hit = aim.get();
        if (!hit) return;
        BomberBattle& bomber = BomberBattle::getOrCreateBullet(*battle, from, *hit, tag);
        bomber.damage = 0;
        bomber.setPosition(from);
        // A pooled bomber can be taken twice within one volley, and a second entry would send it
        // back twice.
        if (std::ranges::none_of(*shared,
                                 [&](const Weak<BomberBattle>& known) { return known.get() == &bomber; })) {
            shared->emplace_back(&bomber);
        }
        if (left > 1) {
            // As in launchInTurn, the waiting action owns the chain. Here it sits on the bomber
            // just launched, so the launches go on even if the shooter is destroyed.
            if (auto next = weak.lock()) bomber.after(kBomberInterval, [next, left] { (*next)(left - 1); });
        }
    };
    (*launch)(kBombersPerVolley);
    return shared;
}

// Sends the bombers out and, once they have had time to arrive, plays the strike on the target.
// `clock` is the node whose actions carry that wait: if it is stopped or removed first, there is
// no strike.
void Unit::bomb(Node& clock, Unit& target, std::int64_t damage, std::int64_t lost, Bombing bombing) {
    BattleScene* battle = scene_.get();
    if (!battle) return;
    const std::int64_t share = ceilDiv(damage, kBombersPerVolley);
    // Measured from the shooter's formation point to where the target is now: 600 units at 200 a
    // second give 3 seconds.
    const double seconds = distance(target.position(), place) / kBomberSpeed;
    const Bombers bombers = launchBombers(target);
    const Weak<Unit> aim = &target;
    const bool player = isPlayer(mode);
    clock.after(seconds, [battle, aim, share, lost, bombers, player, bombing] {
        Unit* hit = aim.get();
        if (!hit) return;
        auto& strike = static_cast<Armature&>(
            battle->addBomberBattleEffect(std::make_unique<Armature>(battleEffect("gongji-hongzhaji"))));
        // The target and the effect layer have different spaces, so the centre goes through scene
        // coordinates.
        strike.setPosition(battle->effectLayer().pointFromScene(hit->pointToScene(hit->size().center())));
        if (bombing.fallingFigures) {
            for (const double delay : kBombingFigures) {
                // The wait is an action of the target itself, so it ends with the target and the
                // plain pointer is still good when it runs.
                hit->after(delay,
                           [hit, share] { hit->showLossHp(BattleType::Bomber, static_cast<double>(share)); });
            }
        }
        strike.onCompleted({&strike, [&strike, aim, share, lost, bombers, bombing] {
                                // The target may have fallen while the animation played. Only its
                                // figures are skipped then; the effect is still removed and the
                                // bombers still fly back.
                                if (Unit* unit = aim.get(); unit && unit->active) {
                                    if (bombing.lossesFirst) unit->showLoseNum(lost);
                                    unit->showLossHp(BattleType::Bomber, static_cast<double>(share));
                                    if (!bombing.lossesFirst) unit->showLoseNum(lost);
                                }
                                strike.remove();
                                for (const Weak<BomberBattle>& bomber : *bombers) {
                                    if (bomber) bomber->flyBack();
                                }
                            }});
        strike.play(player ? "gongji-lan" : "gongji-hong", Repeat::Once);
    });
}

// Ship

Ship::Ship(BattleScene& scene, const StackUnitRecord& entry)
    : Unit(scene, PlaneType::SOLDIER, entry.mode, entry.stack.templateId, entry.position),
      num(entry.stack.num),
      armature(&add<Armature>(battleEffect("gongji-dongzuo"))),
      bar_(*this, entry.mode,
           {0, isPlayer(entry.mode) ? -armature->size().height / 2 - kStackBarGap
                                    : armature->size().height / 2 - kStackBarGap}) {
    setName("Ship_" + std::to_string(templateId));
    lastNum = num;
    // The hit animation plays once, and its end clears `hurting` and returns to the idle loop.
    // Without this, playHit would refuse all later hits. Other movements that complete are
    // ignored.
    armature->onCompleted({this, [this](std::string_view movement) {
                               if (movement != "shouji") return;
                               hurting = false;
                               armature->play("daiji");
                           }});
    const ShipLook look = shipLookOf(templateId, mode);
    // All five pictures are set and hidden first, and setNum below then reveals as many as the
    // stack's size calls for.
    for (const std::string_view slot : kSlots) {
        armature->setBoneImage(slot, look.picture);
        armature->setBoneVisible(slot, false);
    }
    if (!isPlayer(mode)) armature->setRotation(kTurnedAbout);
    armature->play("daiji");
    // The stack is at full strength here, so no picture may play a death.
    setNum(num, false);
    // A picture's leading digit can be anything from 0 to 9, but badges are shown for classes 1 to
    // 4 alone.
    if (look.shipClass >= 1 && look.shipClass <= kUnknownClass) {
        auto& badge = bar_.badgeHolder().add<Image>("image/panel/kezhi_jianchuan_" +
                                                    std::to_string(look.shipClass) + ".png");
        badge.setPosition(bar_.badgeHolder().size().center());
    }
}

Ship& Ship::create(BattleScene& scene, const StackUnitRecord& entry) {
    auto made = std::make_unique<Ship>(scene, entry);
    // The reference is taken before the pointer is moved. The scene then owns the ship, and the
    // side's list gets just its address.
    Ship& ship = *made;
    scene.addShips(std::move(made), kStackOrder, entry.mode);
    scene.context().units(entry.mode).push_back(&ship);
    return ship;
}

// Shows a count on the bar and as pictures. If 5 pictures were shown and 3 remain, the slots with
// index 3 and 4 are hidden, each with its death when `withDeaths` is set.
void Ship::setNum(std::int64_t count, bool withDeaths) {
    bar_.setPercent(barPercent(static_cast<double>(count), static_cast<double>(num)));
    bar_.setLastHp(std::to_string(count) + "/" + std::to_string(num));
    const int shown = picturesToShow(count, num);
    for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
        if (static_cast<int>(slot) < shown) {
            armature->setBoneVisible(kSlots[slot], true);
            // Remembers what is in sight, so that a slot already empty does not play its death
            // again at the next loss.
            partActive[slot] = true;
        } else if (partActive[slot]) {
            armature->setBoneVisible(kSlots[slot], false);
            partActive[slot] = false;
            if (withDeaths) showDeath(slot);
        }
    }
}

Vec2 Ship::slotPoint(std::size_t slot) const {
    return armature->pointToScene(armature->boneBounds(kSlots[slot]).center());
}

// Plays the loss of one picture. The animation belongs to the ship's parent, so it plays to its
// end even if the ship itself is hidden meanwhile.
void Ship::showDeath(std::size_t slot) {
    Node* layer = parent();
    if (!layer) return;
    auto& death = layer->add<Armature>(battleEffect("gongji-dongzuo"));
    // The death uses the same effect as the living stack, whose ship pictures would otherwise
    // stand in it too.
    for (const std::string_view bone : kSlots)
        death.setBoneVisible(bone, false);
    death.setScale(getScaleByindex(slot + 1));
    death.setRotation(isPlayer(mode) ? 0 : kTurnedAbout);
    death.setPosition(layer->pointFromScene(slotPoint(slot)));
    death.setZOrder(kStackOrder);
    death.onCompleted({&death, [&death] { death.remove(); }});
    death.play("siwang", Repeat::Once);
}

void Ship::showLoseNum(std::int64_t lost) {
    lastNum -= lost;
    // At zero or below the display is left alone, as the next update hides the whole unit: after
    // 10 ships lose 4 the bar reads 6/10, and it still does when the last 6 go.
    if (lastNum > 0) setNum(lastNum, true);
}

void Ship::playHit() {
    // Hits that come while the animation runs do not restart it, so steady fire cannot hold it at
    // its first frame.
    if (hurting) return;
    armature->play("shouji", Repeat::Once);
    hurting = true;
}

void Ship::hurt(BattleType type, double damage) {
    // Beams and bombs bring effects of their own, so only the other weapons add a burst.
    if (type != BattleType::Laser && type != BattleType::Bomber) addExplosion();
    playHit();
    // Shells carry their share of the damage and show it as they strike. Missiles, beams and bombs
    // have theirs shown by the volley's timers.
    if (type == BattleType::Kinetic) showLossHp(BattleType::Kinetic, damage);
}

void Ship::showLossHp(BattleType type, double figure) {
    // Written this way round so that a figure that is not a number is turned away along with zero
    // and negative ones.
    if (!(figure > 0)) return;
    playHit();
    floatFigure(type, figure, true);
}

void Ship::update(double seconds) {
    Unit::update(seconds);
}

void Ship::destroy() {
    Unit::destroy();
    armature->stop();
}

Rect Ship::collideRect() const {
    const Vec2 at = position();
    const Rect box = armature->bounds();
    return {at.x + box.x / 2, at.y + box.y / 2, box.width / 3, box.height / 3};
}

void Ship::missileVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    fireMissiles(target, missileCount(lastNum), damage, lost, true);
}

void Ship::kineticVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    fireShells(target, kineticCount(lastNum), kStackShellInterval, damage, lost);
}

void Ship::fighterVolley() {
    if (BattleScene* battle = scene().get()) {
        AirBullet::batchCreateBullet(*battle, place, bullet_mode, fighterCount(lastNum));
    }
}

void Ship::laserVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    BattleScene* battle = scene().get();
    const int beams = beamCount(lastNum);
    // This also keeps the beam count from being used as a divisor when it is zero.
    if (!battle || beams <= 0) return;
    const Weak<Unit> aim = &target;
    for (int beam = 0; beam < beams; ++beam) {
        const auto slot = static_cast<std::size_t>(beam);
        const Rect picture = armature->boneBounds(kSlots[slot]);
        const Vec2 corner = armature->pointToScene(picture.origin());
        const Vec2 toward{picture.width / 2, picture.height};
        // The beam leaves from the middle of the edge facing the enemy. For a picture of 40 by 60
        // whose corner is at (100, 200) in the scene, a player's beam starts at (120, 260). An
        // enemy's picture is turned about, so its corner is the opposite one and the offset is
        // subtracted: (80, 140).
        const Vec2 start = isPlayer(mode) ? corner + toward : corner - toward;
        // Only the last beam carries a figure, and the others are for show: 100 damage over 3
        // beams gives 0, 0 and 34.
        const double share = beam == beams - 1 ? static_cast<double>(ceilDiv(damage, beams)) : 0;

        auto& charge = static_cast<Armature&>(battle->addReadyBattleEffect(std::make_unique<Armature>(
            battleEffect(isPlayer(mode) ? "gongji-jiguang" : "gongji-jiguang-hong"))));
        charge.setScale(kStackChargeScale);
        charge.setRotation(isPlayer(mode) ? 0 : kTurnedAbout);
        charge.setPosition(battle->effectLayer().pointFromScene(start));
        charge.onCompleted(
            {&charge, [&charge, battle, aim, start, share, tag = bullet_mode](std::string_view movement) {
                 // The charge runs through three movements. The end of "juqi" starts "shifang",
                 // the end of that starts "chixu" and fires the beam, and a completed "chixu"
                 // falls through to the return below.
                 if (movement == "juqi") return charge.play("shifang", Repeat::Once);
                 if (movement != "shifang") return;
                 charge.play("chixu");
                 // If the target has gone during the charge, no beam is fired, but the charge
                 // still plays out and is removed.
                 if (Unit* hit = aim.get()) {
                     LaserBullet& laser =
                         LaserBullet::getOrCreateLaserBullet(*battle, start, *hit, tag, share, 0);
                     laser.damage = share;
                     laser.setPosition(start);
                 }
                 charge.after(BATTLETIME, [&charge] {
                     charge.stop();
                     charge.remove();
                 });
             }});
        charge.play("juqi", Repeat::Once);
    }
    // Counted from the start of the volley, not from the beams. It is scheduled once for all of
    // them, so the losses are not taken once per beam, and the beams themselves are given a loss
    // of 0.
    laterOnTarget(target, BATTLETIME, [lost](Unit& unit) { unit.showLoseNum(lost); });
}

void Ship::bomberVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    // The wait is on the stack itself, so its destruction before the bombers arrive cancels the
    // strike.
    bomb(*this, target, damage, lost, {.lossesFirst = true, .fallingFigures = true});
}

// Hero

Hero::Hero(BattleScene& scene, const HeroUnitRecord& entry)
    : Unit(scene, PlaneType::HERO, entry.mode, entry.templateId, entry.position),
      allHp(entry.hp),
      surHp(static_cast<double>(entry.hp)),
      picture_(&add<Image>(entry.icon.empty() ? std::string{kDefaultFlagship} : entry.icon)),
      bar_(*this, entry.mode, {}) {
    setName("Hero_" + std::to_string(templateId));
    // A flagship counts as one ship. Its hit points are kept apart in surHp, and update still
    // takes it out through lastNum.
    lastNum = 1;
    picture_->setScale(kFlagshipScale);
    // The node takes the size of the scaled picture, so a 200 by 300 picture makes it 160 by 240.
    // The centre and the bar's place below are worked out from this size, so it has to be set
    // first.
    setSize(picture_->size() * kFlagshipScale);
    picture_->setAnchor(anchors::kCenter);
    picture_->setPosition(size().center());
    const double height = size().height;
    if (!isPlayer(mode)) picture_->setFlippedY(true);
    // Towards the middle of the screen, where the edge of the screen cannot cut it off.
    bar_.node().setPosition(isPlayer(mode) ? Vec2{size().width / 2, kBarGap}
                                           : Vec2{size().width / 2, height - kBarGap});
    // A flagship has no class.
    bar_.badgeHolder().setVisible(false);
    if (surHp > 0) setNum(static_cast<double>(allHp));
    // A record with the number 0 still makes a unit, but one that is hidden and that startShoot
    // refuses.
    if (templateId == 0) {
        active = false;
        setVisible(false);
    }
}

Hero& Hero::create(BattleScene& scene, const HeroUnitRecord& entry) {
    auto made = std::make_unique<Hero>(scene, entry);
    Hero& hero = *made;
    scene.addHero(std::move(made), kFlagshipOrder, entry.mode);
    scene.context().units(entry.mode).push_back(&hero);
    return hero;
}

void Hero::setNum(double hitPoints) {
    bar_.setPercent(barPercent(hitPoints, static_cast<double>(allHp)));
    bar_.setLastHp(numberText(hitPoints) + "/" + std::to_string(allHp));
}

void Hero::showLossHp(BattleType type, double figure) {
    if (!(figure > 0)) return;
    surHp -= figure;
    if (surHp < 1) {
        // True only for the figure that crosses the line, so the fade runs once. With 50.5 left, a
        // figure of 50 leaves 0.5, which becomes 0 and starts the fade; a later figure finds 0
        // before it and does not.
        const bool fading = surHp + figure >= 1;
        surHp = 0;
        if (fading) picture_->run(act::fadeOut(kFadeSeconds));
    }
    setNum(surHp);
    floatFigure(type, figure, false);
}

void Hero::hurt(BattleType type, double damage) {
    if (type != BattleType::Laser && type != BattleType::Bomber) addExplosion();
    if (type == BattleType::Kinetic) showLossHp(BattleType::Kinetic, damage);
}

void Hero::destroy() {
    Unit::destroy();
}

Rect Hero::collideRect() const {
    return picture_->sceneBounds();
}

void Hero::missileVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    fireMissiles(target, missileCount(lastNum), damage, lost, false);
}

void Hero::kineticVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    // The number of shells is fixed, unlike a stack's, which follows the ships it has left.
    fireShells(target, kFlagshipShells, kFlagshipShellInterval, damage, lost);
}

void Hero::fighterVolley() {
    if (BattleScene* battle = scene().get()) {
        AirBullet::batchCreateBullet(*battle, place, bullet_mode, kFlagshipFighters);
    }
}

void Hero::laserVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    BattleScene* battle = scene().get();
    if (!battle) return;
    const double half = size().height / 2;
    // The charge sits at the edge facing the enemy, half the flagship's height from its formation
    // point.
    const Vec2 charge = place + Vec2{0, isPlayer(mode) ? half : -half};
    const std::int64_t share = ceilDiv(damage, kFlagshipBeams);
    auto& effect = static_cast<Armature&>(battle->addReadyBattleEffect(
        std::make_unique<Armature>(battleEffect(isPlayer(mode) ? "gongji-jiguang" : "gongji-jiguang-hong"))));
    effect.setRotation(isPlayer(mode) ? 0 : kTurnedAbout);
    effect.setPosition(battle->effectLayer().pointFromScene(charge));
    readyToLaser = &effect;
    const Weak<Unit> aim = &target;
    effect.onCompleted(
        {&effect, [&effect, battle, aim, charge, share, lost, tag = bullet_mode](std::string_view movement) {
             if (movement == "juqi") return effect.play("shifang", Repeat::Once);
             if (movement != "shifang") return;
             effect.play("chixu");
             Unit* hit = aim.get();
             if (hit) {
                 constexpr std::array kBeams{0.0, -kFlagshipBeamSpread, kFlagshipBeamSpread};
                 for (const double across : kBeams) {
                     const bool left = across < 0;
                     const Vec2 start = charge + Vec2{across, 0};
                     // Of the beams at 0, -15 and 15, only the left one carries the share and the
                     // losses, so they are not counted once for each beam.
                     const double carried = left ? static_cast<double>(share) : 0;
                     LaserBullet& beam = LaserBullet::getOrCreateLaserBullet(*battle, start, *hit, tag,
                                                                             carried, left ? lost : 0);
                     beam.damage = carried;
                     beam.setPosition(start);
                 }
                 // Started when the beams fire, so unlike a stack's it also waits for the charge,
                 // and it is dropped if the target was gone by then. The figure is the rounded
                 // share times the number of beams and can slightly exceed the damage.
                 laterOnTarget(*hit, BATTLETIME, [share, lost](Unit& unit) {
                     unit.showLoseNum(lost);
                     unit.showLossHp(BattleType::Laser, static_cast<double>(share * kFlagshipBeams));
                 });
             }
             effect.after(BATTLETIME, [&effect] {
                 effect.stop();
                 effect.remove();
             });
         }});
    effect.play("juqi", Repeat::Once);
}

void Hero::bomberVolley(Unit& target, std::int64_t damage, std::int64_t lost) {
    // Bound to the target, so that the flagship's own end does not cancel the strike.
    bomb(target, target, damage, lost, {.lossesFirst = false, .fallingFigures = false});
}

}  // namespace qf
