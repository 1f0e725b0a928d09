/*
 * Plays an effect in three stages, each started when the one before completes: gathering, flight,
 * strike. The caller gets the armature at once, while it still gathers.
 */
#include "script/quillfen/flagship/logic/FlagshipFlight.h"

#include "platform/armature/EffectLibrary.h"

namespace qf {
namespace {

constexpr double kFlightSeconds = 0.2;
constexpr double kLaunchScale = 0.5;

}  // namespace

Armature& launchFlight(Owner& screen, Node& page, std::string_view effect, Vec2 from, Vec2 to,
                       std::function<void(Armature&)> onHit) {
    auto& armature = page.add<Armature>(effectStem(effect));
    armature.setPosition(from);
    armature.setScale(kLaunchScale);
    // Other movement names are ignored, so one that `onHit` starts on the same armature does not
    // count as another hit.
    armature.onCompleted({&screen, [&armature, to, onHit = std::move(onHit)](std::string_view movement) {
                              if (movement == "zhunbei") {
                                  armature.play("feixing", Repeat::Once);
                                  // Runs beside the movement; the strike waits for the movement's
                                  // end, not for this move's.
                                  armature.run(act::moveTo(kFlightSeconds, to));
                              } else if (movement == "feixing") {
                                  armature.play("mingzhong", Repeat::Once);
                              } else if (movement == "mingzhong") {
                                  onHit(armature);
                              }
                          }});
    // Played after the handler is set, so that its end is heard.
    armature.play("zhunbei", Repeat::Once);
    return armature;
}

Vec2 centreIn(const Node& page, const Node& node) {
    return page.pointFromScene(node.sceneBounds().center());
}

}  // namespace qf
