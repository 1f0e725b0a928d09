/*
 * Puts bridge errors into words and supplies a bridge that reaches no app. Its calls leave the
 * result's text empty, and neither keep nor run the handler.
 */
#include "platform/device/NativeBridge.h"

namespace qf {
namespace {

class EmptyBridge final : public NativeBridge {
public:
    BridgeResult callAndroid(const AndroidCall&) override { return {.error = BridgeError::NoSuchMethod}; }
    BridgeResult callIos(const IosCall&) override { return {.error = BridgeError::NoSuchMethod}; }
};

}  // namespace

std::string_view describe(BridgeError error) {
    switch (error) {
        case BridgeError::UnsupportedType: return "unsupported argument or result type";
        case BridgeError::InvalidSignature: return "invalid signature";
        case BridgeError::NoSuchMethod: return "no such method";
        case BridgeError::Exception: return "exception in the method";
        case BridgeError::VirtualMachine: return "failure of the virtual machine";
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // can warn about an enumerator without words.
    return {};
}

std::unique_ptr<NativeBridge> makeEmptyBridge() {
    return std::make_unique<EmptyBridge>();
}

}  // namespace qf
