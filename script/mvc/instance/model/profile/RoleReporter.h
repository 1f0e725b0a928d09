#pragma once

#include <map>
#include <string>

#include "platform/core/Owner.h"

namespace qf {

/// Tells the phone's services about the role: the push service, analytics, and the channels that ask for it.
/// The start-up code sets the channel and the two hooks.
class RoleReporter : public Owner {
public:
    using SdkFields = std::map<std::string, std::string>;

    /// After each role information.
    void reportRole();

    /// The main building has risen to `level`, which the channels take for the role's level.
    void reportLevelUp(int level) const;

    std::string channelId;
    Callback<void(const std::string& method, const SdkFields& fields)> callStaticMethod;
    /// The token is empty on Android.
    Callback<void(const std::string& clientId, const std::string& deviceToken)> bindPushClientID;

private:
    /// Tries again and again, until the phone has been given its id.
    void bindPush();
    [[nodiscard]] bool tryBindAndroidPush() const;
    [[nodiscard]] bool tryBindIosPush() const;
    void reportToChannel() const;
};

}  // namespace qf
