#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/armature/Armature.h"
#include "script/quillfen/world/model/Marches.h"

namespace qf {

/// Draws routes as lines of chevrons, in its own coordinates; its children lie on top of them.
///
/// A route can have thousands of chevrons, so they are not nodes. One armature of each colour is stamped
/// wherever a chevron is in view, and a route costs the same however long it is.
class RouteLayer final : public Node {
public:
    struct Line {
        Route route;
        Intent intent = Intent::Friendly;
        /// Whether a plain ship is stamped on it too, where the server's clock has it.
        bool withShip = false;
    };

    RouteLayer();

    /// Replaces the lines that were last set under this key.
    void setLines(int key, std::vector<Line> lines);
    [[nodiscard]] const std::vector<Line>& lines(int key) const;

private:
    struct Group {
        std::vector<Line> lines;
        /// When they were set. The server's clock moves in steps, so the ships fly on by the scheduler's.
        Long serverTime = 0;
        double localTime = 0;
    };

    void draw(DrawList& list, const DrawState& state) override;
    void drawChevrons(DrawList& list, const DrawState& state, const Line& line, const Rect& view);
    void drawShips(DrawList& list, const DrawState& state, const Group& group, const Rect& view);

    std::map<int, Group> groups_;
    /// By Intent.
    std::array<Armature*, 3> chevrons_{};
    Armature* ship_ = nullptr;
};

}  // namespace qf
