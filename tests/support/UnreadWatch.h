#pragma once

#include <algorithm>
#include <memory>

#include "script/network/MessageService.h"
#include "tools/drive/Player.h"
#include "tools/drive/Stage.h"

namespace qf::test {

/// The most that the client's link has left unread after any frame of a player's stage.
struct UnreadPeak {
    std::size_t messages = 0;
    std::size_t bytes = 0;
};

/// A stage of the real client that notes the peak after every frame.
class UnreadWatch final : public drive::Stage {
public:
    UnreadWatch(std::unique_ptr<drive::Stage> stage, UnreadPeak& peak)
        : stage_(std::move(stage)), peak_(peak) {}

    /// For a drive::Player: `drive::Player player{options, UnreadWatch::factory(peak)};`
    [[nodiscard]] static drive::Player::StageFactory factory(UnreadPeak& peak) {
        return [&peak](const drive::Options& options) {
            return std::make_unique<UnreadWatch>(drive::startGame(options), peak);
        };
    }

    Engine& engine() override { return stage_->engine(); }
    void advance(double seconds) override {
        stage_->advance(seconds);
        if (!l_messageService) return;
        peak_.messages = std::max(peak_.messages, l_messageService->unreadMessages());
        peak_.bytes = std::max(peak_.bytes, l_messageService->unreadBytes());
    }
    void restart() override { stage_->restart(); }
    sandbox::Sandbox* sandbox() override { return stage_->sandbox(); }
    sandbox::InProcessNetwork* network() override { return stage_->network(); }

private:
    std::unique_ptr<drive::Stage> stage_;
    UnreadPeak& peak_;
};

}  // namespace qf::test
