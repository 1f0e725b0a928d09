#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/StringMap.h"
#include "platform/device/Random.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::wire {

/// Makes well-formed frames with untrustworthy values: small, extreme, odd, or JSON that is half right.
/// Once it has heard real traffic it also reuses real ids and texts, and alters real frames, which gets
/// past the checks that stop mere noise.
class Forger {
public:
    explicit Forger(std::uint64_t seed) : random_(makeSeededRandom(seed)) {}

    /// Takes any number of whole frames.
    void learn(std::string_view frames);

    [[nodiscard]] std::string frame(const MessageKind& kind);
    /// A frame of any kind that a server sends.
    [[nodiscard]] std::string anyReply();

private:
    class Listener;
    class Inventor;
    class Tamperer;

    std::unique_ptr<Random> random_;
    /// By message number, and by field name.
    std::map<int, std::vector<std::string>> frames_;
    StringMap<std::vector<Long>> numbers_;
    StringMap<std::vector<std::string>> texts_;
};

}  // namespace qf::wire
