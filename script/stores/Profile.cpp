/*
 * Builds the account's stores, owns them and clears them together. The constructor calls add for
 * each store, which appends the new object to stores_ and returns a pointer of its concrete type
 * for the public member. The vector alone owns the stores, so those members must not be deleted.
 * The reporter is held separately, and clear does not touch it.
 */
#include "script/stores/Profile.h"

#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Profile_Gift.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/Profile_Mail.h"
#include "script/stores/Profile_Merqueue.h"
#include "script/stores/Profile_Packs.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Rank.h"
#include "script/stores/Profile_Repair.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_RoleCD.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Stage.h"
#include "script/stores/Profile_Target.h"
#include "script/stores/Profile_Task.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/Profile_Vip.h"
#include "script/stores/Profile_World.h"
#include "script/stores/RoleReporter.h"

namespace qf {

// The cast is valid because the object was just made as a Concrete. When the vector grows it moves
// the owning pointers, not the stores, so addresses handed out earlier still hold.
template <class Concrete>
Concrete* Profile::add() {
    return static_cast<Concrete*>(stores_.emplace_back(std::make_unique<Concrete>()).get());
}

// Members are initialised in the order in which the header declares them, whatever the order of
// this list, so a store's place in stores_ is changed there.
Profile::Profile()
    : login(add<Profile_Login>()),
      role(add<Profile_Role>()),
      roleCD(add<Profile_RoleCD>()),
      building(add<Profile_Building>()),
      queue(add<Profile_Queue>()),
      city(add<Profile_City>()),
      tech(add<Profile_Tech>()),
      item(add<Profile_Item>()),
      ship(add<Profile_Ship>()),
      flagShip(add<Profile_FlagShip>()),
      army(add<Profile_Army>()),
      world(add<Profile_World>()),
      union_(add<Profile_Union>()),
      chat(add<Profile_Chat>()),
      friend_(add<Profile_Friend>()),
      packs(add<Profile_Packs>()),
      buff(add<Profile_Buff>()),
      task(add<Profile_Task>()),
      vip(add<Profile_Vip>()),
      merqueue(add<Profile_Merqueue>()),
      repair(add<Profile_Repair>()),
      unionShip(add<Profile_UnionShip>()),
      mail(add<Profile_Mail>()),
      stage(add<Profile_Stage>()),
      target(add<Profile_Target>()),
      gift(add<Profile_Gift>()),
      rank(add<Profile_Rank>()),
      reporter(std::make_unique<RoleReporter>()) {}

// Defined here because deleting through unique_ptr needs the complete types, which the header only
// declares.
Profile::~Profile() = default;

void Profile::clear() {
    // Runs from login to rank. The stores are emptied but not replaced, so pointers to them remain
    // valid.
    for (const auto& store : stores_) {
        store->clear();
    }
}

}  // namespace qf
