#pragma once

#include "script/stores/Store.h"

namespace qf {

/// The place of the role's cooldowns. The protocol has no message for them, so it holds nothing.
class Profile_RoleCD final : public Store {
public:
    void clear() override {}
};

}  // namespace qf
