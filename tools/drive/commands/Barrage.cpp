// A server that says everything, wrongly, to every screen.

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "script/framework/command/Command.h"
#include "tools/drive/Commands.h"
#include "tools/sandbox/transport/InProcess.h"
#include "tools/wire/Forger.h"

namespace qf::drive {
namespace {

/// Long enough for a screen to fill itself, and for its countdowns to tick.
constexpr double kSettleSeconds = 1.1;
constexpr int kMessagesPerPicture = 8;
/// Once in so many messages the window changes shape, and what the screen made of the last ones is laid
/// out again.
constexpr int kMessagesPerReshape = 16;

class Barrage {
public:
    Barrage(Player& player, std::uint64_t seed)
        : player_(player), random_(makeSeededRandom(seed)), forger_(seed) {}

    /// Leaves the client logged in afresh. Returns how many messages the screen was sent.
    std::size_t shell(std::string_view module) {
        log::info("barrage at {}", module);
        const Size window = player_.options().size;
        open(module);
        player_.wait(kSettleSeconds);
        // As a player who drags the window's edge to another shape and back before the server speaks.
        player_.dragEdge(player_.uprightWindow(random_->fraction()), 1);
        player_.dragEdge(window, 1);
        forger_.learn(sandboxStage(player_).network()->takeTraffic());

        const std::vector<const wire::MessageKind*> kinds = shuffledReplies();
        for (const wire::MessageKind* kind : kinds) {
            if (player_.reopenIfExited() || !inGame()) logInAfresh(player_);
            if (!l_command->getModuleByName(module)) open(module);
            deliver(*kind);
        }
        player_.wait(kSettleSeconds);
        player_.stage().engine().render();
        player_.resize(window);
        logInAfresh(player_);
        return kinds.size();
    }

private:
    std::vector<const wire::MessageKind*> shuffledReplies() {
        std::vector<const wire::MessageKind*> kinds;
        for (const wire::MessageKind& kind : wire::allMessages()) {
            if (!kind.isRequest)
                kinds.insert(kinds.begin() + random_->between(0, static_cast<int>(kinds.size())), &kind);
        }
        return kinds;
    }

    void open(std::string_view module) {
        l_command->createModuleByName(module);
        player_.frame();
    }

    void deliver(const wire::MessageKind& kind) {
        deliverPastTheLink(player_, forger_.frame(kind));
        if (random_->oneIn(kMessagesPerReshape))
            player_.dragEdge(player_.uprightWindow(random_->fraction()), 1);
        if (random_->oneIn(kMessagesPerPicture)) player_.stage().engine().render();
    }

    Player& player_;
    std::unique_ptr<Random> random_;
    wire::Forger forger_;
};

void barrage(Player& player, Arguments& arguments, Results& results) {
    Barrage barrage(player, static_cast<std::uint64_t>(arguments.integer()));
    const int part = arguments.empty() ? 1 : arguments.integer();
    const int parts = arguments.empty() ? 1 : arguments.integer();
    if (part < 1 || part > parts) fail("there is no share {} of {}", part, parts);
    if (!player.started() || !inGame()) fail("start the game first");
    player.allowMissingContent();

    // Parts are shelled inside the screens that hold them.
    std::vector<std::string_view> modules = l_command->registry().names();
    std::erase_if(modules, [](std::string_view name) { return !l_command->registry().find(name)->isScreen; });
    const int reopenedBefore = player.timesReopened();
    std::size_t messages = 0;
    for (int index = part - 1; index < std::ssize(modules); index += parts) {
        messages += barrage.shell(modules[static_cast<std::size_t>(index)]);
    }
    results["messages"] = messages;
    // A forgery may have the game ask to exit; it is opened again, as a player would.
    results["reopened"] = player.timesReopened() - reopenedBefore;
}

}  // namespace

Commands barrageCommands() {
    return {{"barrage", barrage}};
}

}  // namespace qf::drive
