#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "tools/drive/Player.h"
#include "tools/drive/Script.h"

namespace qf {

/// The scripted player, logged in as the mid-game commander, for benchmarks of whole screens.
class VeteranPlayer : public drive::Player {
public:
    explicit VeteranPlayer(Size screen = Engine::kDefaultScreen) : Player({.size = screen}) {
        log::setLevel(log::Level::Error);
        play("start veteran");
    }

    /// Lines as a journey has them; a line that fails ends the benchmark with what it printed.
    void play(const std::string& script) {
        std::istringstream lines{script};
        std::ostringstream output;
        if (!drive::runScript(*this, lines, output)) throw std::runtime_error(output.str());
    }

    /// Builds the frame's draw list and gives its draw calls.
    std::size_t render() { return stage().engine().render().batches().size(); }

    /// Frames for that long, each drawn as the window draws it. The player's own frames draw nothing, so a
    /// screen that it opened has read none of its pictures: a benchmark of a screen's frames watches it
    /// first, or its first timed frame reads every picture on the screen.
    void watch(double seconds) {
        for (double shown = 0; shown < seconds; shown += Engine::kFrameSeconds) {
            frame();
            render();
        }
    }
};

}  // namespace qf
