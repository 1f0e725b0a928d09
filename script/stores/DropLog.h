#pragma once

#include <string_view>
#include <utility>

#include "platform/core/Log.h"

namespace qf {

/// What a store lets go of: records from the server that the rules give the player no room for. The first
/// drop is logged and the rest pass in silence, so that a server which floods the client does not flood the
/// log as well.
class DropLog {
public:
    /// `store` names the store in the log line, as "the bag".
    explicit DropLog(std::string_view store) : store_(store) {}

    template <class... Args>
    void drop(fmt::format_string<Args...> format, Args&&... args) {
        if (told_) return;
        told_ = true;
        log::warning("{} drops {}, and any more of its kind without a word", store_,
                     fmt::format(format, std::forward<Args>(args)...));
    }

private:
    std::string_view store_;
    bool told_ = false;
};

}  // namespace qf
