#include "platform/widget/LayoutLoader.h"

#include <cmath>

#include "platform/core/MissingContent.h"
#include "platform/scene/Director.h"
#include "platform/storage/Files.h"
#include "platform/widget/LayoutFile.h"

namespace qf {
namespace {

constexpr Size kDesignScreen{640, 960};

Vec2 difference(Size size, Size from) {
    return {size.width - from.width, size.height - from.height};
}

/// Moves a node along its curves, relative to how it stands now.
Action animation(Node& node, std::vector<Curve> curves, double length) {
    const Pose rest{.offset = node.position(), .scale = node.scale(), .rotation = node.rotation()};
    const double opacity = static_cast<double>(node.opacity()) / Node::kOpaque;
    const auto show = [&node, curves = std::move(curves), length, rest, opacity](double progress) {
        Pose pose{.opacity = opacity};
        applyCurves(curves, progress * length, length, pose);
        node.setPosition(rest.offset + pose.offset);
        node.setScale({rest.scale.x * pose.scale.x, rest.scale.y * pose.scale.y});
        node.setRotation(rest.rotation + pose.rotation);
        node.setOpacity(static_cast<int>(std::lround(pose.opacity * Node::kOpaque)));
    };
    show(0);
    return act::tween(length, show);
}

}  // namespace

/// Makes one tree, with the layouts nested in it. Each node that grows with the screen is told how, so that a
/// change of the screen's size can move it where a tree made for the new size would have it (followScreen()).
class LayoutLoader::Builder {
public:
    explicit Builder(LayoutLoader& loader)
        : loader_(loader), screenGrowth_(difference(l_director->screenSize(), kDesignScreen)) {}

    /// Makes `root`, a plain node, the root of the layout; at its own size unless `size` is given.
    /// `rootPerScreen` is what the given size gains for each unit by which the screen grows.
    void fill(Node& root, std::string_view path, std::optional<Size> size, Vec2 rootPerScreen, int depth) {
        const LayoutFile* file = loader_.read(path);
        if (file == nullptr) return root.setSize(size.value_or(Size{}));

        if (root.name().empty()) root.setName(file->root.model->name());
        if (!size) {
            rootPerScreen = sizePerScreen(file->root, {});
            root.setGrowth({.sizePerScreen = rootPerScreen});
        }
        root.setSize(size.value_or(file->root.sizeAt({.root = {}, .screen = screenGrowth_})));
        const Size designed = file->root.sizeAt({});
        addChildren(root, file->root, {difference(root.size(), designed), screenGrowth_}, rootPerScreen,
                    depth);
    }

    /// True when embeds went round in a circle, or multiplied beyond reason.
    [[nodiscard]] bool overran() const { return overran_; }

private:
    /// A length's growth for each unit of the screen's, given the root's.
    static double perScreen(const LayoutLength& length, double rootPerScreen) {
        return length.perRoot * rootPerScreen + length.perScreen;
    }

    static Vec2 sizePerScreen(const Blueprint& blueprint, Vec2 rootPerScreen) {
        return {blueprint.width ? perScreen(*blueprint.width, rootPerScreen.x) : 0,
                blueprint.height ? perScreen(*blueprint.height, rootPerScreen.y) : 0};
    }

    void addChildren(Node& parent, const Blueprint& blueprint, const LayoutGrowth& growth, Vec2 rootPerScreen,
                     int depth) {
        for (const Blueprint& child : blueprint.children) {
            overran_ = overran_ || depth > LayoutFile::kMaxDepth || ++nodes_ > LayoutFile::kMaxNodes;
            if (overran_) return;
            parent.addChild(build(child, growth, rootPerScreen, depth + 1));
        }
    }

    std::unique_ptr<Node> build(const Blueprint& blueprint, const LayoutGrowth& growth, Vec2 rootPerScreen,
                                int depth) {
        std::unique_ptr<Node> node = blueprint.model->clone();
        node->setPosition(blueprint.positionAt(growth));
        const Size size = blueprint.sizeAt(growth, node->size());
        const Vec2 grows = sizePerScreen(blueprint, rootPerScreen);
        if (!blueprint.nested.empty()) fill(*node, blueprint.nested, size, grows, depth);
        addChildren(*node, blueprint, growth, rootPerScreen, depth);
        // Last, so that a scroll view carries its content along.
        if (size != node->size()) blueprint.resize(*node, size);
        node->setGrowth({.positionPerScreen = {perScreen(blueprint.x, rootPerScreen.x),
                                               perScreen(blueprint.y, rootPerScreen.y)},
                         .sizePerScreen = grows,
                         .resize = grows == Vec2{} ? nullptr : blueprint.resize});
        return node;
    }

    LayoutLoader& loader_;
    Vec2 screenGrowth_;
    int nodes_ = 0;
    bool overran_ = false;
};

LayoutLoader::LayoutLoader() = default;
LayoutLoader::~LayoutLoader() = default;

std::unique_ptr<Node> LayoutLoader::instantiate(std::string_view path) {
    if (const auto known = built_.find(path); known != built_.end()) {
        ++known->second;
    } else {
        built_.emplace(path, 1);
    }
    auto root = std::make_unique<Node>();
    Builder builder(*this);
    builder.fill(*root, path, std::nullopt, {}, 0);
    if (!builder.overran()) return root;

    l_missing->report("layout", path);
    return std::make_unique<Node>();
}

std::size_t LayoutLoader::built(std::string_view path) const {
    const auto known = built_.find(path);
    return known == built_.end() ? 0 : known->second;
}

void LayoutLoader::playTimeline(std::string_view path, Node& root) {
    const LayoutFile* file = read(path);
    if (file == nullptr) return;
    for (const auto& [name, curves] : file->timeline.tracks) {
        if (Node* node = root.find(name)) node->run(animation(*node, curves, file->timeline.length));
    }
}

const LayoutFile* LayoutLoader::read(std::string_view path) {
    if (const auto known = files_.find(path); known != files_.end()) return known->second.get();

    const std::optional<std::string> xml = l_files->read(path);
    std::unique_ptr<LayoutFile> file = xml ? LayoutFile::parse(*xml) : nullptr;
    if (!file) l_missing->report("layout", path);
    return files_.emplace(path, std::move(file)).first->second.get();
}

}  // namespace qf
