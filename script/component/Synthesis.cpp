/*
 * Plays a two-part armature effect over a host node, starting the second movement from the first
 * one's completion handler and reporting back once the second has ended.
 */
#include "script/component/Synthesis.h"

#include <string_view>

#include "platform/armature/Armature.h"
#include "platform/armature/EffectLibrary.h"

namespace qf {
namespace {

constexpr std::string_view kName = "hechengsuipian-texiao";
constexpr std::string_view kDown = "liuguangxia";
constexpr std::string_view kUp = "liuguang-shang";

}  // namespace

void preloadSynthesis() {
    // The result is discarded because only the loading matters; without an effect library nothing
    // happens.
    if (l_effects) (void)l_effects->armature(effectStem(kName));
}

void playSynthesis(Node& host, Callback<void()> onDone) {
    auto& effect = host.add<Armature>(effectStem(kName));
    const Size size = host.size();
    effect.setPosition({size.width / 2, size.height / 2});
    effect.onCompleted({&effect, [&effect, onDone = std::move(onDone)](std::string_view movement) {
                            // Only kDown's end leads on to kUp. The end of any other movement
                            // finishes the effect, so kUp needs no test of its own.
                            if (movement == kDown) {
                                effect.play(kUp, Repeat::Once);
                                return;
                            }
                            // The callback is the effect's, which goes with it: keep a copy to call after.
                            const Callback<void()> done = onDone;
                            effect.remove();
                            done();
                        }});
    effect.play(kDown, Repeat::Once);
}

}  // namespace qf
