#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Owner.h"

namespace qf {

class Node;

/// What a tutorial step can wait for, numbered as in the tutorial sheets, and the parameter it comes with.
enum class GuideCondition {
    CLICK_POINT = 1,
    CLICK_ANY,
    ENTER_CITY,
    ENTER_GALAXY,
    PANEL_OPEN,         ///< The module name.
    PANEL_CLOSE,        ///< The module name.
    VIEW_SHOW,          ///< The module name.
    GROUP_GUIDE_EDN,    ///< The id of the group that ended.
    LIST_ITEM_SHOW,     ///< The row's id or index.
    BUILDING_COMPLETE,  ///< A GuideBuilding.
    BUILDING_ING,       ///< The building id.
    COMPLETE_MISSION,   ///< The mission id.
    COMPLETE_TECH,      ///< The technology's level-keyed id.
    NETWORK_ERROR,
    NETWORK_CONNECT,
    USE_ITEM_OK,    ///< The item id.
    BUILDING_SHIP,  ///< The ship template id.
    QUEUE_ING,      ///< The queue type.
    POINT_PASS,     ///< The stage's monster id.
    HERO_UPGRADE,   ///< The flagship template id.
};

/// The tutorial hears of what a screen did this long after, by when the screen has drawn it; and of a row
/// filled in a list, by when the list has placed it.
inline constexpr double kReportDelay = 1.0 / 30;
/// The rows of the bag, of the flagships, of the building cards and of the fleets report themselves a frame
/// after they were filled.
inline constexpr double kNextFrameReportDelay = 1.0 / 60;

struct GuideBuilding {
    int buildingId = 0;
    int level = 0;

    friend bool operator==(GuideBuilding, GuideBuilding) = default;
};

/// Something that happened in the game, as the tutorial hears of it.
struct GuideReport {
    /// Nothing, an id, a module name or a building.
    using Param = std::variant<std::monostate, std::int64_t, std::string, GuideBuilding>;

    GuideCondition condition{};
    Param param{};

    friend bool operator==(const GuideReport&, const GuideReport&) = default;
};

/// The tutorial's state, and the one call by which the rest of the game reports to it. The game has it hear
/// when the screen framework opens, shows or closes a screen (`letGuideFollowScreens`).
class GuideModel : public Owner {
public:
    using Condition = GuideCondition;

    /// Emits g_signale_Guide_Trigger while the tutorial is on.
    void trigger(Condition condition, GuideReport::Param param = {}) const;

    /// Names a filled row "viewItem<id>", by which steps find it, and reports it as shown after `delay`.
    void announceRow(Node& row, std::int64_t id, double delay = kReportDelay) const;

    [[nodiscard]] bool isStepRunning() const { return guideOpen && guideId > 0; }

    /// On going back to the login: whoever logs in next may be a newcomer who has seen nothing of it.
    void forgetPlayer() {
        guideOpen = true;
        guideId = 0;
        guideInfo.clear();
    }

    bool guideOpen = true;       ///< Turns false for good once every group is finished.
    int guideId = 0;             ///< The running step; 0 for none.
    std::vector<int> guideInfo;  ///< The finished groups.
};

inline GuideModel* l_guideModel = nullptr;

}  // namespace qf
