#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "script/stores/DropLog.h"
#include "script/stores/ShipClasses.h"
#include "script/stores/Store.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

/// The ship designs of every class with their stock, and the rules for designing and building ships.
/// It emits nothing: screens listen to the same messages.
///
/// It keeps designs of the nine classes only, a defence platform only when the design sheet has its row, and
/// no more than kMostDesigns of a class: no rule gives a number, and a player who draws a design a day would
/// not reach it in a year. Of the stacks that stand in fleets it keeps no more for a design than the fleets
/// that could hold them have slots. What lies beyond is dropped.
class Profile_Ship final : public Store {
public:
    static constexpr std::size_t kMostDesigns = 500;

    Profile_Ship();
    void clear() override { templates_.clear(); }

    /// Whether the class's designs have arrived; never asks.
    [[nodiscard]] bool hasTemplateList(ShipType shipType) const { return templates_.contains(shipType); }

    /// Asks the server for the class's designs, once: from then on the class holds a list, empty until they
    /// come, and is not asked for again until the account changes.
    void askForTemplateList(ShipType shipType);
    /// Asks, as askForTemplateList does, for each class that a search for the design goes through, in order,
    /// up to the class that holds it.
    void askForTemplateDateById(Long id);

    // These three never ask: a class that is not held gives nothing.
    [[nodiscard]] Records<TemplateRecord> getTemplateList(ShipType shipType) const;
    [[nodiscard]] Shared<TemplateRecord> getTemplate(ShipType shipType, Long id) const;
    /// Looks through the classes in order. Null when there is no such design.
    [[nodiscard]] Shared<TemplateRecord> getTemplateDateById(Long id) const;

    /// The first design of the class that stems from that sheet row, or null. Never asks.
    [[nodiscard]] Shared<TemplateRecord> getTemplateByTemplateId(ShipType shipType, Long templateId) const;

    /// One ship of a parts text, research included. Parts that the sheet lacks add nothing.
    [[nodiscard]] ShipBuild parts2Ship(std::string_view parts) const;

    /// Fills in the part's `level`, its research bonus and `AddCombat_Power`, from the research held: ask the
    /// technology store for it first.
    void addTechEffectToPart(ShipPart& part) const;

    /// Finds the effect that strengthens each part, as the store does at each login. Until then no part gets
    /// a research bonus.
    void setPartsTech();
    [[nodiscard]] std::optional<Effect> getPartTechByPartId(int partId) const;

    /// The best researched hull of the class, or 0.
    [[nodiscard]] static int getShipBody(ShipType shipType);

    // The researched parts that fit a hull, given its `Ship_CanUse`, in the sheet's order, with the research
    // held (as addTechEffectToPart).
    [[nodiscard]] std::vector<ShipPart> getShipAttackParts(std::string_view Ship_CanUse) const;
    [[nodiscard]] std::vector<ShipPart> getShipDefParts(std::string_view Ship_CanUse) const;

    /// How many ships of the class the yards can build at once.
    [[nodiscard]] static double getMaxBuildShip(ShipType shipType);

    /// One ship's build time after the reductions by buildings, research and buffs.
    [[nodiscard]] static double getBuindTime(double needTime, ShipType shipType);

    /// Opens the designer on the bare best hull of the class, if one is researched.
    static void createTemplate(ShipType shipType);
    /// Opens the designer on a design. The screens set it.
    Callback<void(const WireSoldierTemplate&)> showDesigner;

    /// Empty for a branch without an icon.
    [[nodiscard]] static std::string getPartsBranchIcon(PartsAttType vtype);

private:
    [[nodiscard]] std::vector<ShipPart> fittingParts(PartsType kind, std::string_view hullKey) const;

    void setTemplateList(const ReTemplateListMessage& message);
    void addTemplate(const WireSoldierTemplate& entry);
    /// False when the design is not kept.
    bool storeTemplate(const WireSoldierTemplate& entry);
    [[nodiscard]] bool hasRoomFor(const WireSoldierTemplate& entry);
    void setShipList(const ReSoldierListMessage& message);
    void addShip(const WireSoldier& stack);
    void ensurePlatformTemplate(Long id);
    void updateTech();

    TemplatesByClass templates_;
    /// By part. It depends only on the sheet, so it outlasts the account.
    std::unordered_map<int, Effect> partsTech_;
    DropLog dropped_{"the ship designs"};
};

/// The most stacks in fleets that a design of the class may have: the player's fleets, or for an alliance
/// class the alliance's, have so many slots each. 0, and no limit, where the sheets say nothing of the
/// fleets.
[[nodiscard]] std::size_t mostStacksInFleets(ShipType shipType);

}  // namespace qf
