#pragma once

#include "script/network/MessageType.h"

// Status messages and system prompts. They are decoded and emitted, but no request leads to them.
namespace qf {

inline constexpr Reply<> GC_NETWORK_STATUS{1001_bus};

inline constexpr Reply<> GC_APP_STATUS_1{1002_bus};

inline constexpr Reply<> GC_APP_STATUS_2{1003_bus};

struct PromptMessage {
    int templateCode{};
    int color{};
    std::vector<std::string> texts;
    WIRE_FIELDS(templateCode, color, texts)
};
inline constexpr Reply<PromptMessage> GC_SYS_PROMPT_TEXT{10091_bus};

}  // namespace qf
