/*
 * Dispatches logins, ticks, requests, finished jobs and web paths to the functions that features
 * signed up. Sign-up fills the tables first; the const methods then just look things up, so one
 * set of features can serve all players.
 */
#include "tools/sandbox/core/Features.h"

#include <stdexcept>

#include <fmt/core.h>

namespace qf::sandbox {

void Features::seed(Player& player) const {
    for (const auto& seeder : seeders_)
        seeder(player);
}

void Features::tick(Player& player) const {
    for (const auto& run : ticks_)
        run(player);
}

bool Features::handle(Player& player, NMBaseMessage& frame) const {
    const auto handler = handlers_.find(frame.getMessageType());
    if (handler == handlers_.end()) return false;
    handler->second(player, frame);
    return true;
}

// A queue type that no feature claimed is passed over silently.
void Features::completeJob(Player& player, QueueType type, std::string_view details) const {
    if (const auto found = completions_.find(type); found != completions_.end())
        found->second(player, details);
}

WebAnswer Features::serve(Realm& realm, const WebRequest& request) const {
    // The map is sorted, so "/a/" is tried before "/a/b/"; a handler that returns nothing passes
    // the request on.
    for (const auto& [prefix, handler] : web_) {
        if (!request.path.starts_with(prefix)) continue;
        // Several features may serve below one address; the first that knows the path answers.
        if (auto answer = handler(realm, request)) return answer;
    }
    return std::nullopt;
}

void Features::addHandler(int id, FrameHandler handler) {
    // emplace leaves an existing entry alone and reports false, which exposes the second claim.
    if (!handlers_.emplace(id, std::move(handler)).second) {
        throw std::logic_error{fmt::format("two features handle request {}", id)};
    }
}

void Features::addCompletion(QueueType type, Completion completion) {
    if (!completions_.emplace(type, std::move(completion)).second) {
        throw std::logic_error{fmt::format("two features complete the jobs of queue {}", toInt(type))};
    }
}

}  // namespace qf::sandbox
