#pragma once

#include <memory>
#include <vector>

namespace qf {

class Store;

class Profile_Army;
class Profile_Buff;
class Profile_Building;
class Profile_Chat;
class Profile_City;
class Profile_FlagShip;
class Profile_Gift;
class Profile_Friend;
class Profile_Item;
class Profile_Login;
class Profile_Merqueue;
class Profile_Packs;
class Profile_Queue;
class Profile_Rank;
class Profile_Repair;
class Profile_Role;
class Profile_RoleCD;
class Profile_Ship;
class Profile_Stage;
class Profile_Task;
class Profile_Target;
class Profile_Tech;
class Profile_Union;
class Profile_UnionShip;
class Profile_Mail;
class Profile_Vip;
class Profile_World;
class RoleReporter;

/// Owns every store: `l_profile->role->getRoleId()`. Include the headers of the stores that you use.
/// It needs `l_bus` when it is built.
class Profile {
    // Declared first, because the stores below are put into it as they are built.
    std::vector<std::unique_ptr<Store>> stores_;

public:
    Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    /// Forgets the account.
    void clear();

    // Slots for the same message run in this order.
    Profile_Login* const login;
    Profile_Role* const role;
    Profile_RoleCD* const roleCD;
    Profile_Building* const building;
    Profile_Queue* const queue;
    Profile_City* const city;
    Profile_Tech* const tech;
    Profile_Item* const item;
    Profile_Ship* const ship;
    Profile_FlagShip* const flagShip;
    Profile_Army* const army;
    Profile_World* const world;
    Profile_Union* const union_;
    Profile_Chat* const chat;
    Profile_Friend* const friend_;
    Profile_Packs* const packs;
    Profile_Buff* const buff;
    Profile_Task* const task;
    Profile_Vip* const vip;
    Profile_Merqueue* const merqueue;
    Profile_Repair* const repair;
    Profile_UnionShip* const unionShip;
    Profile_Mail* const mail;
    Profile_Stage* const stage;
    Profile_Target* const target;
    Profile_Gift* const gift;
    Profile_Rank* const rank;

    const std::unique_ptr<RoleReporter> reporter;

private:
    template <class Concrete>
    Concrete* add();
};

inline Profile* l_profile = nullptr;

}  // namespace qf
