#pragma once

#include <memory>
#include <string_view>

#include "platform/core/StringMap.h"
#include "platform/scene/Node.h"

namespace qf {

struct LayoutFile;

/// Builds trees of widgets from exported layouts (docs/layouts.md). A file is read once, and each tree is
/// copied from what was read. No scene is needed.
class LayoutLoader {
public:
    LayoutLoader();
    ~LayoutLoader();

    /// The layout's root, anchored at its bottom left corner. A layout that is missing or broken is reported,
    /// and gives an empty node.
    [[nodiscard]] std::unique_ptr<Node> instantiate(std::string_view path);

    /// How many trees have been built from the layout, for tests of screens that copy their rows instead.
    [[nodiscard]] std::size_t built(std::string_view path) const;

    /// Plays the layout's timeline from its start on `root`, which was instantiated from it.
    void playTimeline(std::string_view path, Node& root);

private:
    class Builder;

    /// Null when it is missing or broken.
    [[nodiscard]] const LayoutFile* read(std::string_view path);

    StringMap<std::unique_ptr<LayoutFile>> files_;
    StringMap<std::size_t> built_;
};

inline LayoutLoader* l_layouts = nullptr;

}  // namespace qf
