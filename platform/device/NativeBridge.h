#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Owner.h"

namespace qf {

enum class BridgeError { UnsupportedType, InvalidSignature, NoSuchMethod, Exception, VirtualMachine };

/// The reason in words, for the log.
[[nodiscard]] std::string_view describe(BridgeError error);

struct BridgeResult {
    /// What the method returned; empty when it failed.
    std::string text;
    std::optional<BridgeError> error;
};

/// The native side may keep it and call it any number of times, always on the main loop.
using BridgeHandler = Callback<void(const std::string&)>;

/// A static method of the Android app. It takes the texts in order, then the handler if there is one.
struct AndroidCall {
    std::string className;
    std::string method;
    std::vector<std::string> arguments;
    BridgeHandler handler;
};

/// A class method of the iOS app. It takes one dictionary, in which the handler goes under `handlerKey`.
struct IosCall {
    std::string className;
    std::string method;
    std::map<std::string, std::string> arguments;
    std::string handlerKey;
    BridgeHandler handler;
};

/// Calls into the phone app that hosts the client.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual BridgeResult callAndroid(const AndroidCall& call) = 0;
    virtual BridgeResult callIos(const IosCall& call) = 0;
};

inline NativeBridge* l_bridge = nullptr;

/// The desktop's bridge, on which every call fails with NoSuchMethod.
[[nodiscard]] std::unique_ptr<NativeBridge> makeEmptyBridge();

}  // namespace qf
