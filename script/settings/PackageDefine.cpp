/*
 * Turns a JSON text into start-up settings and builds the account server's addresses from them.
 * loadSettings reads the file and hands its text to parseSettings, which finds each key's field in
 * a table and lets the assign overload for that field's type check and store the value. Once all
 * keys are in, checked tests what a type alone cannot tell. The first complaint ends the work, and
 * the caller then gets an error and no settings.
 */
#include "script/settings/PackageDefine.h"

#include <algorithm>
#include <map>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/DiskFile.h"

namespace qf {
namespace {

using Json = nlohmann::json;
using Field = std::variant<bool*, int*, std::string*, std::vector<std::string>*>;

// The upper bound for every whole-number setting, the screen's sides and `DEBUG` alike.
constexpr int kLargestNumber = 16384;

// The table points into `settings`, so that object must stay in place while the table is in use.
// The fields of `config` stand beside the others, as the JSON object is flat.
std::map<std::string, Field> fieldsByKey(PackageDefine& settings) {
    auto& config = settings.config;
    return {{"CONFIG_SCREEN_ORIENTATION", &config.CONFIG_SCREEN_ORIENTATION},
            {"CONFIG_SCREEN_WIDTH", &config.CONFIG_SCREEN_WIDTH},
            {"CONFIG_SCREEN_HEIGHT", &config.CONFIG_SCREEN_HEIGHT},
            {"CONFIG_SCREEN_AUTOSCALE", &config.CONFIG_SCREEN_AUTOSCALE},
            {"DEBUG", &config.DEBUG},
            {"DEBUG_FPS", &config.DEBUG_FPS},
            {"DEBUG_MEM", &config.DEBUG_MEM},
            {"IS_DOWNLOAD_PACKAGE", &settings.IS_DOWNLOAD_PACKAGE},
            {"DOMAINNAME", &settings.DOMAINNAME},
            {"HOSTS", &settings.HOSTS},
            {"appDownloadURL", &settings.appDownloadURL},
            {"gamecode", &settings.gamecode},
            {"AppVersion", &settings.AppVersion},
            {"CurrentResVersion", &settings.CurrentResVersion},
            {"BundleID", &settings.BundleID},
            {"g_language", &settings.g_language},
            {"AreaId", &settings.AreaId},
            {"g_channelid", &settings.g_channelid},
            {"channel", &settings.channel},
            {"chargeType", &settings.chargeType},
            {"mtaappkey", &settings.mtaappkey},
            {"gatConversionId", &settings.gatConversionId},
            {"gatLabel", &settings.gatLabel},
            {"gatValue", &settings.gatValue},
            {"webURL", &settings.webURL},
            {"updataURL", &settings.updataURL}};
}

/// What is wrong with a setting, as the rest of a sentence that starts with its key.
using Complaint = std::optional<std::string>;

Complaint assign(bool& field, const Json& value) {
    if (!value.is_boolean()) return "must be true or false";
    value.get_to(field);
    return std::nullopt;
}

Complaint assign(int& field, const Json& value) {
    // Parsed -1 and 2.0 are not unsigned numbers and are refused here. The comparison is made in
    // 64 bits, before the value is narrowed to an int: 4294967297 would otherwise arrive as 1.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > kLargestNumber) {
        return fmt::format("must be a whole number from 0 to {}", kLargestNumber);
    }
    value.get_to(field);
    return std::nullopt;
}

Complaint assign(std::string& field, const Json& value) {
    if (!value.is_string()) return "must be a text";
    value.get_to(field);
    return std::nullopt;
}

Complaint assign(std::vector<std::string>& field, const Json& value) {
    const auto isText = [](const Json& item) { return item.is_string(); };
    // An empty list is refused because HOST() takes the front of `HOSTS` without looking. One item
    // that is no text refuses the whole list.
    if (!value.is_array() || value.empty() || !std::all_of(value.begin(), value.end(), isText)) {
        return "must be a list of one or more texts";
    }
    // The list replaces the default hosts and is not added to them.
    value.get_to(field);
    return std::nullopt;
}

bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool isBaseAddress(std::string_view url) {
    return isWebAddress(url) && !url.ends_with('/');
}

SettingsResult refuse(const std::string& key, std::string_view complaint) {
    // Dumping the key as JSON puts it in quotes and escapes line breaks, which keeps the error on
    // one line.
    return {.error = fmt::format("{} {}", Json(key).dump(), complaint)};
}

// Sees the finished settings, so defaults that no key replaced pass through the same tests.
SettingsResult checked(PackageDefine settings) {
    constexpr std::string_view kNoBase = R"(must start with "http://" or "https://" and not end in "/")";
    if (!isBaseAddress(settings.DOMAINNAME)) return refuse("DOMAINNAME", kNoBase);
    if (!std::ranges::all_of(settings.HOSTS, isBaseAddress)) return refuse("HOSTS", kNoBase);
    if (!isWebAddress(settings.appDownloadURL)) {
        return refuse("appDownloadURL", R"(must start with "http://" or "https://")");
    }
    // The assign for numbers lets 0 through, since `DEBUG` may be 0; a side of the screen may not.
    if (settings.config.CONFIG_SCREEN_WIDTH == 0) return refuse("CONFIG_SCREEN_WIDTH", "must not be 0");
    if (settings.config.CONFIG_SCREEN_HEIGHT == 0) return refuse("CONFIG_SCREEN_HEIGHT", "must not be 0");
    return {.settings = std::move(settings)};
}

}  // namespace

std::string PackageDefine::AREA_LIST_URL() const {
    return fmt::format("/arealist_{}_{}.xml", BundleID, AppVersion);
}

std::string PackageDefine::passportUrl(std::string_view path) const {
    return fmt::format("{}/passport/{}", DOMAINNAME, path);
}

// Joined with "+" because fmt::format would take the placeholders' braces for its own. Only
// `gamecode` is filled in here.
std::string PackageDefine::LoginUrl(std::string_view path) const {
    return passportUrl(path) +
           "?password={password}&username={username}&logintype={logintype}&gamecode=" + gamecode +
           "&currenttime={currenttime}&channelid={channelid}";
}

std::string PackageDefine::registerURL() const {
    return passportUrl("user/register.go") +
           "?username={username}&password={password}&channelid={channelid}" + "&gamecode=" + gamecode +
           "&currenttime={currenttime}";
}

std::string PackageDefine::verifyURL() const {
    return passportUrl("user/verifyusername.go") + "?username={username}&channelid={channelid}" +
           "&gamecode=" + gamecode + "&currenttime={currenttime}";
}

// The account is named by {userid} and {token}, while {username} and {password} go into
// `musername` and `mpassword`.
std::string PackageDefine::modifyURL() const {
    return passportUrl("user/multiplemodify.go") + "?gamecode=" + gamecode +
           "&logintype={logintype}&username={userid}&password={token}&musername={username}&mpassword={"
           "password}";
}

// LoginUrl has already opened the query with "?", so the client id follows with "&".
std::string PackageDefine::bindPushClientIdUrl() const {
    return LoginUrl("push/bindpushclientid.go") + "&clientid={clientid}";
}

SettingsResult parseSettings(std::string_view json) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& error) {
        // The message starts with an id in brackets and a space. Were there no space, npos + 1
        // wraps to 0 and the whole message stays.
        const std::string_view reason = error.what();
        return {.error =
                    std::string(reason.substr(reason.find(' ') + 1))};  // Without the library's error id.
    }
    // Without this test an empty array would have no items to refuse and would pass as all
    // defaults.
    if (!document.is_object()) return {.error = "the settings must be a JSON object"};

    PackageDefine settings;
    const auto fields = fieldsByKey(settings);
    // The library keeps an object's keys sorted, so of several wrong keys the first by name is
    // reported, not the first in the text.
    for (const auto& item : document.items()) {
        const auto field = fields.find(item.key());
        if (field == fields.end()) return refuse(item.key(), "is not a setting");
        // The type of the stored pointer picks the assign overload, so a new field of a listed
        // type needs only its row in the table.
        const auto complaint =
            std::visit([&](auto* target) { return assign(*target, item.value()); }, field->second);
        if (complaint) return refuse(item.key(), *complaint);
    }
    // `fields` still points into `settings` and must not be used after this move.
    return checked(std::move(settings));
}

SettingsResult loadSettings(const std::filesystem::path& file) {
    const auto json = disk::read(file);
    auto result = json ? parseSettings(*json) : SettingsResult{.error = "cannot be read"};
    // Puts the file's name before either kind of failure, unreadable or refused.
    if (!result.settings) result.error = fmt::format("{}: {}", file.string(), result.error);
    return result;
}

}  // namespace qf
