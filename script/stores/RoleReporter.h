#pragma once

#include <string>

#include "platform/core/Owner.h"

namespace qf {

/// Tells the phone's services about the role: the push service, analytics, and the channels that ask for it.
class RoleReporter : public Owner {
public:
    /// After each role information.
    void reportRole();

    /// The main building has risen to `level`, which the channels take for the role's level.
    static void reportLevelUp(int level);

    /// Set by the login feature. The token is empty on Android.
    Callback<void(const std::string& clientId, const std::string& deviceToken)> bindPushClientID;

private:
    /// Tries again and again, until the phone has been given its id.
    void bindPush();
    [[nodiscard]] bool tryBindAndroidPush() const;
    [[nodiscard]] bool tryBindIosPush() const;
};

}  // namespace qf
