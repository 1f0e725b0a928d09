/*
 * Keeps the last account and the list of accounts used on this device. Names and login types of
 * the last account are in the preferences, while its info and the whole list are in the credential
 * store. The list is one text, with records joined by "|" and their name, info and login type by
 * ";", as in "ann;ann,x1;1|bob;bob,y2;1". Changes read the whole list, alter it and write it back.
 */
#include "script/quillfen/login/model/SavedAccounts.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/storage/CredentialStore.h"
#include "platform/storage/Preferences.h"
#include "script/base/util/StringUtil.h"

namespace qf {
namespace {

constexpr std::string_view kUserNameKey = "userName";
constexpr std::string_view kLoginTypeKey = "loginType";
constexpr std::string_view kPasswordKey = "password";
constexpr std::string_view kUsersKey = "users";

constexpr std::size_t kInfoParts = 3;
constexpr std::size_t kRecordFields = 3;
/// A list no longer than this holds no real account.
constexpr std::size_t kLongestEmptyList = 5;

using Records = std::vector<std::string>;

std::string listText() {
    return StringUtil::trimEnd(l_credentials->get(kUsersKey));
}

void writeRecords(const Records& records) {
    l_credentials->set(kUsersKey, fmt::to_string(fmt::join(records, "|")));
}

// Compares the name up to the first ";" and ignores the rest, so a changed password still finds
// its record. A record without ";" is compared whole.
Records::iterator findRecord(Records& records, std::string_view name) {
    return std::ranges::find(records, name, [](const std::string& record) {
        return std::string_view{record}.substr(0, record.find(';'));
    });
}

void writeLastAccount(std::string_view name, std::string_view info, std::string_view loginType) {
    l_preferences->setString(kUserNameKey, name);
    l_preferences->setString(kLoginTypeKey, loginType);
    l_credentials->set(kPasswordKey, info);
    l_preferences->flush();
}

}  // namespace

AccountInfo::AccountInfo(std::string_view info) {
    auto parts = StringUtil::split(info, ',');
    parts.resize(kInfoParts);
    loginName = parts[0];
    secret = parts[1];
    displayName = parts[2];
}

// Rejects the separators of the info string and of the list, as a text holding one would be split
// in the wrong place when read back.
bool isStorable(std::string_view text) {
    return text.find_first_of(",|;") == std::string_view::npos;
}

SavedAccount lastAccount() {
    return {.name = l_preferences->getString(kUserNameKey),
            .info = l_credentials->get(kPasswordKey),
            .loginType = toWholeNumber(l_preferences->getString(kLoginTypeKey)).value_or(0)};
}

bool hasSavedAccounts() {
    return !listText().empty();
}

std::vector<SavedAccount> savedAccounts() {
    std::vector<SavedAccount> accounts;
    for (const std::string& record : StringUtil::split(listText(), '|')) {
        const auto fields = StringUtil::split(record, ';');
        // A damaged record is skipped, and the others are still read.
        if (fields.size() < kRecordFields) continue;
        accounts.push_back({fields[0], fields[1], toWholeNumber(fields[2]).value_or(0)});
    }
    return accounts;
}

void saveUser(const SavedAccount& account) {
    // An account without a name comes from secrets that could not be read; the one chosen stays chosen.
    if (account.name.empty()) return;
    writeLastAccount(account.name, account.info, std::to_string(account.loginType));
    // Such an account is remembered as the last one but stays off the list, whose records it would
    // break. A comma is allowed here, because info is itself joined by commas.
    if ((account.name + account.info).find_first_of("|;") != std::string::npos) return;

    const std::string list = listText();
    Records records = list.size() > kLongestEmptyList ? StringUtil::split(list, '|') : Records{};
    // A known name is overwritten in place and keeps its position; a new one goes to the end, so a
    // name is not listed twice.
    const auto listed = findRecord(records, account.name);
    (listed != records.end() ? *listed : records.emplace_back()) =
        fmt::format("{};{};{}", account.name, account.info, account.loginType);
    writeRecords(records);
}

void deleteUser(std::string_view name) {
    Records records = StringUtil::split(listText(), '|');
    if (const auto listed = findRecord(records, name); listed != records.end()) records.erase(listed);
    // Deleting the last account, or emptying the list, also clears the remembered one, so that its
    // secret does not outlive its record.
    if (records.empty() || name == lastAccount().name) writeLastAccount({}, {}, {});
    writeRecords(records);
}

}  // namespace qf
