#pragma once

#include <string>

namespace qf {

class Random;

/// Letters of either case, and digits.
[[nodiscard]] std::string randomString(int length, Random& random);

/// The name and the password of a quick account. The password comes from the secure source, always.
[[nodiscard]] std::string createUserName();
[[nodiscard]] std::string crateUserPwd();

/// Suggestions from the name sheets. An empty sheet gives an empty part.
[[nodiscard]] std::string randomRoleName();
[[nodiscard]] std::string randomCityName();

}  // namespace qf
