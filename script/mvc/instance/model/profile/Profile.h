#pragma once

#include <memory>
#include <vector>

namespace qf {

class Store;

class Profile_Buff;
class Profile_Chat;
class Profile_City;
class Profile_Friend;
class Profile_Role;

/// Owns every store: `l_profile->role->getRoleId()`. Include the headers of the stores that you use.
/// It needs `l_framework` when it is built.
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
    Profile_Role* const role;
    Profile_City* const city;
    Profile_Chat* const chat;
    Profile_Friend* const friend_;
    Profile_Buff* const buff;

private:
    template <class Concrete>
    Concrete* add();
};

inline Profile* l_profile = nullptr;

}  // namespace qf
