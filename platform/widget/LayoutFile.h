#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/armature/Keyframes.h"
#include "platform/scene/Node.h"

// What LayoutLoader keeps of an exported layout. Only the loader has any use for this header.
namespace qf {

/// How much larger than designed a layout's root and the screen are.
struct LayoutGrowth {
    Vec2 root;
    Vec2 screen;
};

/// A position or size as designed, and what it gains for each unit of growth.
struct LayoutLength {
    double value = 0;
    double perRoot = 0;
    double perScreen = 0;

    [[nodiscard]] double at(double root, double screen) const {
        return value + perRoot * root + perScreen * screen;
    }
};

/// How to make one node and its children.
struct Blueprint {
    /// Has all of the node's looks, and is copied for each instance. For an embed, a plain node.
    std::unique_ptr<Node> model;
    /// Gives a copy another size, in the way that suits its kind.
    void (*resize)(Node&, Size) = [](Node& node, Size size) { node.setSize(size); };
    /// The path of the layout that an embed shows.
    std::string nested;

    LayoutLength x;
    LayoutLength y;
    /// Nothing where the node is as large as what it shows.
    std::optional<LayoutLength> width;
    std::optional<LayoutLength> height;

    std::vector<Blueprint> children;

    [[nodiscard]] Vec2 positionAt(const LayoutGrowth& growth) const;
    [[nodiscard]] Size sizeAt(const LayoutGrowth& growth, Size natural = {}) const;
};

struct Timeline {
    double length = 0;
    /// By the name of the node that they move.
    std::map<std::string, std::vector<Curve>> tracks;
};

struct LayoutFile {
    /// Trees deeper or larger than this, nested layouts included, count as broken.
    static constexpr int kMaxDepth = 48;
    static constexpr int kMaxNodes = 10'000;

    /// Null for a broken file. Unknown attributes are ignored, and an unknown element gives a plain node.
    [[nodiscard]] static std::unique_ptr<LayoutFile> parse(std::string_view xml);

    Blueprint root;
    Timeline timeline;
};

}  // namespace qf
