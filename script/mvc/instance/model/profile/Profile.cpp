/*
 * Builds the stores into one owning vector and hands out plain pointers to them, so that clear()
 * reaches each store through its base type.
 */
#include "script/mvc/instance/model/profile/Profile.h"

#include "script/mvc/instance/model/profile/Profile_Buff.h"
#include "script/mvc/instance/model/profile/Profile_Chat.h"
#include "script/mvc/instance/model/profile/Profile_City.h"
#include "script/mvc/instance/model/profile/Profile_Friend.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"

namespace qf {

template <class Concrete>
Concrete* Profile::add() {
    // The pointer stays valid when the vector grows, since only the owning pointers move and not
    // the stores.
    return static_cast<Concrete*>(stores_.emplace_back(std::make_unique<Concrete>()).get());
}

// The stores are built in the order in which the header declares the members, whatever the order
// of this list.
Profile::Profile()
    : role(add<Profile_Role>()),
      city(add<Profile_City>()),
      chat(add<Profile_Chat>()),
      friend_(add<Profile_Friend>()),
      buff(add<Profile_Buff>()) {}

Profile::~Profile() = default;

void Profile::clear() {
    for (const auto& store : stores_) {
        store->clear();
    }
}

}  // namespace qf
