/*
 * Keeps ship designs by class, each with its parts summed into one ship and with its stock, and
 * works out hulls, fitting parts, build limits and build times from the sheets and the player's
 * research. A design from the server is checked, summed with the research held at that moment and
 * stored with an empty stock; a request for the class's ships follows, and the answer fills the
 * stock stack by stack. Designs therefore have to come before their stacks, except that a defence
 * platform's is made from the sheet when a stack needs it.
 */
#include "script/stores/Profile_Ship.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "script/base/util/PicturePath.h"
#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/network/client2server/Ship.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/ship/Shipyard.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/signal/Signal_Login.h"
#include "script/stores/signal/Signal_Ship.h"

namespace qf {
namespace {

/// The `templateType` of a design that the player has drawn.
constexpr int kOwnDesign = 1;

/// The stat that a technology raises at that level.
EffectType bonusKind(LevelKey tech) {
    // Two sheets in turn: the technology's level names an effect, and the effect names the kind of
    // stat.
    const int effect = l_cfg2profile->technology_Tech_Level.getEffectID<int>(tech.key());
    return EffectType{l_cfg2profile->effect_Effect.getEffectValueType<int>(effect)};
}

bool isResearched(int partId) {
    return l_profile->tech->hasTech(l_cfg2profile->ship_Parts_Ship_Parts.getTecNeed<int>(partId));
}

std::string_view branchIconName(PartsAttType branch) {
    switch (branch) {
        case PartsAttType::Hp: return "chuantiqiangdu";
        case PartsAttType::Speed: return "hangsu";
        case PartsAttType::Light: return "guangneng";
        case PartsAttType::kinetic: return "dongneng";
        case PartsAttType::Missile: return "daodanyulei";
        case PartsAttType::Air: return "kongzhan";
        case PartsAttType::Armor: return "zhuangjiafangyu";
        case PartsAttType::Shield: return "hudunfangyu";
        case PartsAttType::AirDefense: return "fangkong";
        case PartsAttType::AntiMissile: return "fandao";
        case PartsAttType::CargoBay: return "canku";
        default: return {};
    }
}

}  // namespace

Profile_Ship::Profile_Ship() {
    listen(GC_RE_TEMPLATE_LIST, &Profile_Ship::setTemplateList);
    listen(GC_SOLDIER_TEMPLATE_UPDATE, &Profile_Ship::addTemplate);
    listen(GC_RE_SOLDIER_LIST, &Profile_Ship::setShipList);
    listen(GC_SOLDIER_UPDATE, &Profile_Ship::addShip);
    listen(GC_LEVELUPTECH, &Profile_Ship::updateTech);
    // Before any screen of the game, which may show a part.
    listen(g_signal_Receive_Login_Back, &Profile_Ship::setPartsTech);
}

void Profile_Ship::askForTemplateList(ShipType shipType) {
    if (templates_.contains(shipType)) return;
    // The empty table goes in as the mark that the class has been asked for.
    obtainTable(templates_, shipType);
    requestOwnTemplates(shipType);
}

void Profile_Ship::askForTemplateDateById(Long id) {
    for (int shipType = toInt(ShipType::Type1); shipType <= toInt(ShipType::Type9); ++shipType) {
        // A class asked for just now is still empty, so the search moves on: with nothing held,
        // all nine classes are asked for in one call.
        askForTemplateList(ShipType{shipType});
        if (getTemplate(ShipType{shipType}, id)) return;
    }
}

Records<TemplateRecord> Profile_Ship::getTemplateList(ShipType shipType) const {
    // The lookup must not enter a missing class, since askForTemplateList takes the mere presence
    // of a table to mean that it has asked.
    const auto& table = valueOrEmpty(templates_, shipType);
    return table ? table->all() : Records<TemplateRecord>{};
}

Shared<TemplateRecord> Profile_Ship::getTemplate(ShipType shipType, Long id) const {
    const auto& table = valueOrEmpty(templates_, shipType);
    return table ? table->find(id) : nullptr;
}

Shared<TemplateRecord> Profile_Ship::getTemplateDateById(Long id) const {
    for (int shipType = toInt(ShipType::Type1); shipType <= toInt(ShipType::Type9); ++shipType) {
        if (auto design = getTemplate(ShipType{shipType}, id)) return design;
    }
    return nullptr;
}

Shared<TemplateRecord> Profile_Ship::getTemplateByTemplateId(ShipType shipType, Long templateId) const {
    const auto& table = valueOrEmpty(templates_, shipType);
    if (!table) return nullptr;
    // Several designs may stem from one sheet row, so this searches by field; the table's own key
    // is the design's id.
    return table->first([templateId](const TemplateRecord& each) { return each.templateId == templateId; });
}

ShipBuild Profile_Ship::parts2Ship(std::string_view parts) const {
    ShipBuild ship;
    // The text pairs a part with its count, so 12=3 is part 12 fitted three times.
    for (const auto [partId, count] : readPartsText(parts)) {
        auto part = ShipPart::read(partId);
        if (!part) continue;
        // The research has to be in the part by now, because fit takes the part over.
        addTechEffectToPart(*part);
        ship.fit(std::move(*part), count);
    }
    return ship;
}

void Profile_Ship::addTechEffectToPart(ShipPart& part) const {
    part.level = l_profile->tech->getTechLevel(part.Tech_Homologous);
    const auto effect = getPartTechByPartId(part.id);
    if (!effect || *effect == Effect{}) return;

    double bonus = 0;
    // The sum starts from nothing, so that a part passed in twice is not strengthened twice.
    part.AddCombat_Power = 0;
    // Every technology with the part's effect counts, not just the part's own: values of 5 and 10
    // give a bonus of 15, and the combat power of both levels is added.
    for (const auto& tech : l_profile->tech->getTechInfo()) {
        if (tech->effectId != *effect) continue;
        bonus += tech->value;
        part.AddCombat_Power +=
            l_cfg2profile->technology_Tech_Level.getCombatPower(LevelKey{tech->id, tech->level}.key());
    }
    // Only the part's own technology says which stat gains, so without it there is just the combat power.
    part.setResearchBonus(bonusKind({part.Tech_Homologous, part.level}), bonus);
}

void Profile_Ship::setPartsTech() {
    const auto& sheet = l_cfg2profile->effect_Effect;
    for (const int effect : sheet.sortedIds()) {
        // The sheet leads from effect to part and this map the other way. Where two effects name
        // one part, the later one in the sorted order wins; 0 means no part.
        if (const int partId = sheet.getShipPartsID<int>(effect); partId != 0) {
            partsTech_[partId] = Effect{effect};
        }
    }
}

std::optional<Effect> Profile_Ship::getPartTechByPartId(int partId) const {
    const auto entry = partsTech_.find(partId);
    return entry == partsTech_.end() ? std::nullopt : std::optional{entry->second};
}

int Profile_Ship::getShipBody(ShipType shipType) {
    const auto& sheet = l_cfg2profile->ship_Parts_Ship_Parts;
    int best = 0;
    for (const int partId : sheet.sortedIds()) {
        // The last match stands, so the best hull is the researched one that sorts last: of 11, 12
        // and 13, with 13 not researched, it is 12.
        if (ShipType{sheet.getShipBranch<int>(partId)} == shipType && isResearched(partId)) best = partId;
    }
    return best;
}

std::vector<ShipPart> Profile_Ship::getShipAttackParts(std::string_view Ship_CanUse) const {
    return fittingParts(PartsType::Weapon, Ship_CanUse);
}

std::vector<ShipPart> Profile_Ship::getShipDefParts(std::string_view Ship_CanUse) const {
    return fittingParts(PartsType::Defense, Ship_CanUse);
}

double Profile_Ship::getMaxBuildShip(ShipType shipType) {
    const auto yard = shipyardOf(shipType);
    return yard ? l_profile->building->getBuildingEffectValue(toInt(yard->building), yard->capacity) : 0;
}

double Profile_Ship::getBuindTime(double needTime, ShipType shipType) {
    const auto yard = shipyardOf(shipType);
    if (!yard) return needTime;
    const Effect effect = yard->timeReduction;
    // The reductions are added first and applied once: 10, 5 and 5 count as a single 20, not as
    // three cuts in turn.
    return reducedTime(needTime, l_profile->building->getEffectValue(effect) +
                                     l_profile->tech->getEffectValue(effect) +
                                     l_profile->buff->getEffectValue(toInt(effect)));
}

void Profile_Ship::createTemplate(ShipType shipType) {
    const int hull = getShipBody(shipType);
    if (hull <= 0) return;
    // The method is static, so it reaches the callback through the store held by the profile. With
    // hull 12 the parts text is 12=1.
    l_profile->ship->showDesigner(
        {.templateType = kOwnDesign, .shipType = toInt(shipType), .parts = fmt::format("{}=1", hull)});
}

std::string Profile_Ship::getPartsBranchIcon(PartsAttType vtype) {
    const std::string_view name = branchIconName(vtype);
    return picturePath("image/icon/", name);
}

std::vector<ShipPart> Profile_Ship::fittingParts(PartsType kind, std::string_view hullKey) const {
    std::vector<ShipPart> parts;
    for (const std::string& key : l_cfg2profile->ship_Parts_Ship_Parts.getKeyList()) {
        const auto partId = toWholeNumber(key);
        auto part = partId && isResearched(*partId) ? ShipPart::read(*partId) : std::nullopt;
        if (!part || part->Ship_Parts_Type != kind) continue;
        // Whole entries are compared, not pieces of text: the key 1 does not fit a part that lists
        // 11|12.
        if (std::ranges::count(StringUtil::split(part->Ship_CanUse, '|'), hullKey) == 0) continue;
        addTechEffectToPart(*part);
        parts.push_back(std::move(*part));
    }
    return parts;
}

void Profile_Ship::setTemplateList(const ReTemplateListMessage& message) {
    // A set, so that each class is asked for once: designs of classes 1, 1 and 3 lead to two
    // requests.
    std::set<int> shipTypes;
    for (const WireSoldierTemplate& entry : message.soldierTemplateList) {
        if (storeTemplate(entry)) shipTypes.insert(entry.shipType);
    }
    for (const int shipType : shipTypes) {
        l_msgSender->sendMessage(CG_GET_SOLDIER_LIST, {.shipType = shipType});
    }
}

void Profile_Ship::addTemplate(const WireSoldierTemplate& entry) {
    if (!storeTemplate(entry)) return;
    // Storing has emptied the design's stock, so the class's ships have to be counted anew.
    l_msgSender->sendMessage(CG_GET_SOLDIER_LIST, {.shipType = entry.shipType});
    l_bus->emit(g_signal_Ship_Design, obtainTable(templates_, ShipType{entry.shipType}).find(entry.id));
}

bool Profile_Ship::hasRoomFor(const WireSoldierTemplate& entry) {
    const ShipType shipType{entry.shipType};
    if (shipType < ShipType::Type1 || shipType > ShipType::Type9) {
        dropped_.drop("design {} of class {}, which is no class of ship", entry.id, entry.shipType);
        return false;
    }
    const auto& presets = l_cfg2profile->ship_Parts_Ship_Templet;
    // Only a sheet that has rows can rule a platform out; while it is empty, platforms pass this
    // check.
    if (shipType == kDefensePlatform && !presets.holdsNothing() && !presets.hasRow(entry.templateId)) {
        dropped_.drop("defence platform {}, which the design sheet does not list", entry.id);
        return false;
    }
    const auto& table = valueOrEmpty(templates_, shipType);
    // The limit stops new designs only: with 500 held, a known id may still be updated.
    if (!table || table->size() < kMostDesigns || table->find(entry.id)) return true;
    dropped_.drop("design {}, beyond the {} that a class keeps", entry.id, kMostDesigns);
    return false;
}

bool Profile_Ship::storeTemplate(const WireSoldierTemplate& entry) {
    if (!hasRoomFor(entry)) return false;
    // The stock starts again from nothing, until the server has counted it anew.
    *obtainTable(templates_, ShipType{entry.shipType}).obtain(entry.id) = {
        entry, parts2Ship(entry.parts), {}};
    return true;
}

void Profile_Ship::setShipList(const ReSoldierListMessage& message) {
    for (const WireSoldier& stack : message.soldierTemplateList) {
        addShip(stack);
    }
    // addShip has done this for each stack, so this call matters when the message has none.
    l_profile->unionShip->setShipList(templates_);
}

void Profile_Ship::addShip(const WireSoldier& stack) {
    const ShipType shipType{stack.shipType};
    // The platform's design has to stand before the lookup below, or its ships would find no
    // place.
    if (shipType == kDefensePlatform) ensurePlatformTemplate(stack.templateId);
    const auto& table = valueOrEmpty(templates_, shipType);
    // A stack's templateId is the design's id. A stack without a design is not kept here, though
    // the alliance store is still told.
    const auto design = table ? table->edit(stack.templateId) : nullptr;
    if (design && !design->ship.record(stack, mostStacksInFleets(shipType)))
        dropped_.drop("ships {} of design {}, beyond the slots of the fleets", stack.id, stack.templateId);
    l_profile->unionShip->setShipList(templates_);
    if (design) l_bus->emit(g_signal_Ship_Stock, Shared<TemplateRecord>{design});
}

void Profile_Ship::ensurePlatformTemplate(Long id) {
    // The server need not send a platform's design, since it is a row of the sheet.
    if (getTemplate(kDefensePlatform, id)) return;
    // The sheet row serves as both id and templateId, so that a stack's templateId finds the
    // design.
    storeTemplate({.id = id,
                   .templateId = id,
                   .shipType = toInt(kDefensePlatform),
                   .parts = std::string{l_cfg2profile->ship_Parts_Ship_Templet.getParts(id)}});
}

// Each design was summed when it was stored, and askForTemplateList asks only once, so a new level
// needs a fresh request.
void Profile_Ship::updateTech() {
    // The answers have every design and fleet summed again, with the new level.
    requestFleetTemplates();
    l_msgSender->sendMessage(CG_GET_ARMY_LIST);
}

std::size_t mostStacksInFleets(ShipType shipType) {
    const bool allied = std::ranges::count(kLeagueShipTypes, shipType) > 0;
    // With 4 fleets of 5 slots each, for example, the limit would be 20 stacks.
    return (allied ? Profile_UnionShip::mostLeagueFleets() : Profile_Army::mostFleets()) *
           CreateArmyMessage::kStackSlots;
}

}  // namespace qf
