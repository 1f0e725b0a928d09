/*
 * Makes up the names and passwords of quick accounts, and suggests role and city names from the
 * sheets. Account names draw on the shared random source, while passwords use a secure one created
 * for each call.
 */
#include "script/quillfen/login/model/RandomNames.h"

#include <cctype>

#include <fmt/format.h>

#include "platform/device/Random.h"
#include "script/quillfen/login/model/AccountProtocol.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kShortestRandom = 8;
constexpr int kLongestName = 14;
constexpr int kLongestPassword = 20;
constexpr int kTimeDigits = 6;

std::string randomCell(const SheetAccessor& sheet, std::string_view column) {
    const std::vector<std::string> keys = sheet.getKeyList();
    return keys.empty() ? "" : std::string{sheet.textAt(l_random->pick(keys), column)};
}

}  // namespace

std::string randomString(int length, Random& random) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const char character = random.pick(kAlphabet);
        // The coin is tossed for digits too, but toupper leaves them as they are.
        text += random.between(0, 1) == 1 ? static_cast<char>(std::toupper(character)) : character;
    }
    return text;
}

std::string createUserName() {
    // The padding guarantees six characters for the reversed copy below. That copy is the end of
    // the time read backwards: 1700000123 gives "321000". With 8 to 14 random characters before
    // it, a name is 14 to 20 long.
    const std::string time = fmt::format("{:0>{}}", currentTimeText(), kTimeDigits);
    return randomString(l_random->between(kShortestRandom, kLongestName), *l_random) +
           std::string(time.rbegin(), time.rbegin() + kTimeDigits);
}

std::string crateUserPwd() {
    const auto secure = makeSecureRandom();
    return randomString(secure->between(kShortestRandom, kLongestPassword), *secure);
}

std::string randomRoleName() {
    // The first part is drawn in its own statement, because C++ does not fix the order of two
    // draws within one sum.
    const std::string first = randomCell(l_cfg2profile->name_maker_firstname, "firstname");
    return first + randomCell(l_cfg2profile->name_maker_name, "name");
}

std::string randomCityName() {
    return randomCell(l_cfg2profile->name_maker_city, "name");
}

}  // namespace qf
