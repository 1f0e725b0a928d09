/*
 * Turns the JSON text of armature and particle files into plain data to play from. Both parse
 * functions hand a reader to parseWith(), which turns exceptions on the way into an empty result,
 * so a caller gets a whole file or nothing. An armature's bones are read before its movements,
 * which are sized by the bone count, and its reach is measured last, from both. Pictures come from
 * `l_assets`, which must be set before parsing.
 */
#include "platform/armature/EffectData.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/render/Assets.h"

namespace qf {
namespace {

using Json = nlohmann::json;
using Channel = Curve::Channel;

constexpr std::size_t kMaxBones = 1024;
constexpr int kMaxParticles = 4096;
/// The most by which an eased value passes its key, as a share of the largest key.
constexpr double kOvershoot = 1.2;

/// Like the JSON library's own complaints, this ends in parseWith().
void expect(bool sound) {
    if (!sound) throw std::invalid_argument("broken effect file");
}

template <class Data>
std::optional<Data> parseWith(Data (&read)(const Json&), std::string_view json) {
    try {
        return read(Json::parse(json));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class Pair>
Pair readPair(const Json& json) {
    return {json.at(0).get<double>(), json.at(1).get<double>()};
}

std::int64_t readWhole(const Json& json) {
    // get() alone would quietly cut 1.5 down to 1, so a number written with a fraction is refused,
    // even 2.0.
    expect(json.is_number_integer());
    return json.get<std::int64_t>();
}

Color readColor(const Json& json) {
    return Color::rgb(static_cast<std::uint32_t>(readWhole(json)));
}

const Picture* readPicture(const Json& json) {
    return &l_assets->picture(json.get<std::string_view>());
}

void addBone(std::vector<Bone>& bones, const Json& json) {
    const std::size_t index = bones.size();
    Bone bone{.name = json.at("name"),
              .end = index + 1,
              .picture = readPicture(json.at("image")),
              .position = readPair<Vec2>(json.at("at")),
              .anchor = readPair<Vec2>(json.at("anchor")),
              .scale = readPair<Vec2>(json.at("scale")),
              .rotation = json.at("rotation"),
              .opacity = json.at("opacity"),
              .tint = readColor(json.at("tint")),
              .glow = json.at("glow")};
    if (const auto parent = readWhole(json.at("parent")); parent >= 0) bone.parent = parent;
    // Each bone above must end exactly where this one goes in, which keeps a bone and those on it
    // in one unbroken run. If bones 1 and 2 stand on bone 0, adding bone 2 moves bone 0's end from
    // 2 to 3; a bone 3 on bone 1 then fails, since bone 1 ends at 2. at() refuses a parent that is
    // not read yet.
    for (auto above = bone.parent; above; above = bones[*above].parent) {
        expect(bones.at(*above).end++ == index);
    }
    expect(index < kMaxBones);
    bones.push_back(std::move(bone));
}

Curve readCurve(const Json& json) {
    Curve curve{.channel = channelNamed(json.at("channel").get<std::string_view>()).value(),
                .ease = easeNamed(json.at("ease").get<std::string_view>()).value(),
                .shift = json.at("shift")};
    for (const Json& key : json.at("keys")) {
        curve.keys.push_back(readPair<Curve::Key>(key));
    }
    // valueAt() reads the first and last keys unchecked and searches by time. Two keys may share a
    // time, which makes a jump.
    expect(!curve.keys.empty() && std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time));
    return curve;
}

Movement readMovement(const Json& json, std::size_t boneCount) {
    Movement movement{.name = json.at("name"),
                      .length = json.at("length"),
                      .loops = json.at("loop"),
                      .blendSeconds = json.at("blend"),
                      .rate = json.value("rate", 0.0)};
    expect(movement.length > 0 && movement.rate >= 0);
    // A bone without curves gets an empty entry too, since extreme() indexes by bone. Below, at()
    // refuses a bone number outside the list.
    movement.curves.resize(boneCount);
    for (const Json& curve : json.at("curves")) {
        movement.curves.at(readWhole(curve.at("bone"))).push_back(readCurve(curve));
    }
    for (auto& curves : movement.curves) {
        // A later curve takes over its channel in applyCurves(), so the order decides which one
        // wins. The stable sort keeps the file's order among curves that begin together.
        std::ranges::stable_sort(curves, {}, [](const Curve& curve) { return curve.keys.front().time; });
    }
    movement.still = stillSpans(movement.curves, movement.length, movement.loops);
    return movement;
}

/// The largest size that a channel of the bone takes in any movement, and at least `least`.
double extreme(const ArmatureData& data, std::size_t bone, Channel channel, double least) {
    for (const Movement& movement : data.movements) {
        for (const Curve& curve : movement.curves[bone]) {
            if (curve.channel != channel) continue;
            for (const Curve::Key& key : curve.keys) {
                // BackOut runs past its key, so a key of 1.5 counts as 1.8. The sign is dropped,
                // as only the size matters for a circle.
                least = std::max(least, std::abs(key.value) * (curve.ease == Ease::BackOut ? kOvershoot : 1));
            }
        }
    }
    return least;
}

/// Bounds each bone by a circle, which holds however the bones above it turn.
void measureReach(ArmatureData& data) {
    struct Bound {
        double distance = 0;
        double scale = 1;
    };
    std::vector<Bound> bounds;
    for (std::size_t index = 0; index < data.bones.size(); ++index) {
        const Bone& bone = data.bones[index];
        const Bound parent = bone.parent ? bounds[*bone.parent] : Bound{};
        const Vec2 travel{extreme(data, index, Channel::X, 0), extreme(data, index, Channel::Y, 0)};
        // The least is 1 for both, because a pose without a scale curve leaves the bone at its
        // rest scale.
        const double scale = std::max(std::abs(bone.scale.x) * extreme(data, index, Channel::ScaleX, 1),
                                      std::abs(bone.scale.y) * extreme(data, index, Channel::ScaleY, 1));
        const Bound own = bounds.emplace_back(
            Bound{parent.distance + parent.scale * (bone.position.length() + travel.length()),
                  parent.scale * scale});
        // The corner furthest from the anchor sets the radius. Say the parent has distance 10 and
        // scale 2, and this bone lies 5 away, travels up to 3 and has scale 1: its distance is 10
        // + 2 * 8 = 26 and its scale 2. An 80 by 60 picture anchored at its middle adds 2 * 50, so
        // the reach is at least 126.
        const Vec2 farCorner{std::max(bone.anchor.x, 1 - bone.anchor.x),
                             std::max(bone.anchor.y, 1 - bone.anchor.y)};
        data.reach =
            std::max(data.reach, own.distance + own.scale * bone.picture->size().at(farCorner).length());
        data.magnification = std::max(data.magnification, own.scale);
    }
}

ArmatureData readArmature(const Json& json) {
    ArmatureData data{.size = readPair<Size>(json.at("size"))};
    for (const Json& bone : json.at("bones")) {
        addBone(data.bones, bone);
    }
    for (const Json& movement : json.at("movements")) {
        data.movements.push_back(readMovement(movement, data.bones.size()));
    }
    expect(!data.missing());
    measureReach(data);
    return data;
}

ParticleData readParticles(const Json& json) {
    using Range = ParticleData::Range;
    const auto count = readWhole(json.at("count"));
    const ParticleData data{.picture = readPicture(json.at("image")),
                            .count = static_cast<int>(std::clamp<std::int64_t>(count, 0, kMaxParticles)),
                            .duration = json.at("duration"),
                            .loops = json.at("loop"),
                            .area = readPair<Vec2>(json.at("area")),
                            .gravity = readPair<Vec2>(json.at("gravity")),
                            .life = readPair<Range>(json.at("life")),
                            .speed = readPair<Range>(json.at("speed")),
                            .angle = readPair<Range>(json.at("angle")),
                            .spin = readPair<Range>(json.at("spin")),
                            .scale = readPair<Range>(json.at("scale")),
                            .endScale = json.at("endScale"),
                            .tint = readColor(json.at("tint")),
                            .endTint = readColor(json.at("endTint")),
                            .glow = json.at("glow")};
    // drawParticle() divides a particle's age by its life, so no life may be 0.
    expect(data.life.low > 0 && data.life.high >= data.life.low);
    return data;
}

}  // namespace

Affine Bone::toParent(const Pose& pose) const {
    return Affine::place(position + pose.offset, {scale.x * pose.scale.x, scale.y * pose.scale.y},
                         rotation + pose.rotation, {});
}

std::optional<std::size_t> ArmatureData::boneIndex(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

// The spans are in order and apart, so only the last one that starts at or before `time` can hold
// it. With spans from 0 to 1 and from 2 to 3, 0.5 gives 1, while 1 and 1.5 come back unchanged.
double Movement::nextChange(double time) const {
    const auto after = std::ranges::upper_bound(still, time, {}, &TimeSpan::start);
    if (after == still.begin()) return time;
    const TimeSpan& span = *(after - 1);
    return time < span.end ? span.end : time;
}

// The first of equal names wins. The pointer leads into `movements`, so it must not outlive that
// vector.
const Movement* ArmatureData::findMovement(std::string_view name) const {
    const auto found = std::ranges::find(movements, name, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

std::optional<ArmatureData> parseArmature(std::string_view json) {
    return parseWith(readArmature, json);
}

std::optional<ParticleData> parseParticles(std::string_view json) {
    return parseWith(readParticles, json);
}

}  // namespace qf
