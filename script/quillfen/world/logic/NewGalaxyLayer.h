#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/scene/Node.h"
#include "script/stores/GalaxyGrid.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

class OtherBattleInfoList;

/// A galaxy from near by: its stars on the slots of its template, around the node's origin. They appear one
/// by one, and those that alliances contest only once the server has said how the contest stands.
class NewGalaxyLayer final : public Node {
public:
    static constexpr int STARCOUNT = MAX_Z;

    NewGalaxyLayer(std::string_view templateName, const OtherBattleInfoList& otherRoutes);

    /// Draws the galaxy's star list afresh.
    void setData(const GalaxyRecord& galaxy);

    /// The shown star at a point of the scene, or null.
    [[nodiscard]] Shared<StarRecord> starAt(Vec2 point) const;

private:
    using Star = std::shared_ptr<StarRecord>;

    struct Slot {
        Node* node = nullptr;
        Star info;
    };

    /// Null for a slot that the template lacks.
    [[nodiscard]] Slot* slotAt(int posZ);
    /// Hides every slot but those to keep.
    void hideSlots(const std::array<bool, STARCOUNT + 1>& keep);
    void reveal(const Star& star);
    /// Does nothing for a star whose turn has not come.
    void showStar(const Star& star);

    void updateOneStarInfo(const GetOneMarkStarBackMessage& answer);
    void updateMainGalaxyInfo(const LeagueBattleMarkStarInfoBackMessage& answer);
    [[nodiscard]] Star unanswered(Long starId) const;

    const OtherBattleInfoList& otherRoutes_;
    Node& view_;
    std::array<Slot, STARCOUNT + 1> slots_;
    /// By star id, the contested stars whose mark is still to come. Other screens' answers pass by here too.
    std::map<Long, Star> unanswered_;
    std::optional<WireBattleMarkStar> mainMark_;
};

}  // namespace qf
