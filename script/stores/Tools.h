#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "script/network/Long.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/RecordTable.h"

namespace qf {

struct ArmyRecord;
struct HeroRecord;
struct TemplateRecord;

/// Whose fleets, flagships and designs a screen works on.
enum class KJ_TYPE { Own, Alliance };

/// Small things that many features share.
class Tools {
public:
    // Each of these gives what the player's or the alliance's store gives, and asks nothing. A ship kind runs
    // from 1 to 4.
    [[nodiscard]] static Shared<HeroRecord> getHeroInfo(Long heroId, KJ_TYPE whose = KJ_TYPE::Own);
    [[nodiscard]] static Shared<ArmyRecord> getArmyInfo(Long armyId, KJ_TYPE whose = KJ_TYPE::Own);
    [[nodiscard]] static Records<HeroRecord> getHeroListData(KJ_TYPE whose = KJ_TYPE::Own);
    [[nodiscard]] static Records<TemplateRecord> getTemplateDateByType(int kind,
                                                                       KJ_TYPE whose = KJ_TYPE::Own);
    [[nodiscard]] static Shared<TemplateRecord> getTemplateDateById(Long id, KJ_TYPE whose = KJ_TYPE::Own);
    [[nodiscard]] static std::optional<int> getShipType(Long templateId, KJ_TYPE whose = KJ_TYPE::Own);
    // They ask that store for the designs that the reads of the same name look through.
    static void askForTemplateDateByType(int kind, KJ_TYPE whose = KJ_TYPE::Own);
    static void askForTemplateDateById(Long id, KJ_TYPE whose = KJ_TYPE::Own);
    static void askForShipType(Long templateId, KJ_TYPE whose = KJ_TYPE::Own);

    [[nodiscard]] static GalaxyXY getGalaxyXYByID(int galaxyId) { return galaxyXYOf(galaxyId); }

    /// How long ago a moment on the server's clock was, in its largest whole unit: "3 h ago".
    [[nodiscard]] static std::string timeAgo(Long moment);
    /// How long it is until then: "in 3 h".
    [[nodiscard]] static std::string timeUntil(Long moment);
};

inline Tools* l_tools = nullptr;

}  // namespace qf
