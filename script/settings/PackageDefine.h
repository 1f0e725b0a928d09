#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/settings/Config.h"
#include "script/settings/util/XmlUtil.h"

namespace qf {

/// The values of `g_channelid`.
namespace Channel {
inline constexpr std::string_view kNone = "1000";
inline constexpr std::string_view kAppStore = "1012";
inline constexpr std::string_view kQq = "1013";
inline constexpr std::string_view kWeChat = "1014";
inline constexpr std::string_view kUc = "1015";
inline constexpr std::string_view kXiaomi = "1016";
inline constexpr std::string_view kOppo = "1017";
inline constexpr std::string_view kQihoo360 = "1018";
inline constexpr std::string_view kHuawei = "1019";
inline constexpr std::string_view kVivo = "1020";
}  // namespace Channel

/// The download folder, below the writable path.
inline constexpr std::string_view DOWNLOAD_PATH = "cached_res/";

/// Preference keys: the installed resource version, and the state of the second resource pack.
inline constexpr std::string_view kResVersionKey = "resversion";
inline constexpr std::string_view kSecondResKey = "SecondRes";

/// The resource version of a development install, which does without the SDKs and the push service.
inline constexpr std::string_view kDevelopmentVersion = "0.0.0.0";

/// The start-up settings. A settings file uses the fields' names as its keys; docs/servers.md explains each.
struct PackageDefine {
    Config config;

    bool IS_DOWNLOAD_PACKAGE = true;
    /// The account server, and the hosts of the area list; none ends in "/".
    std::string DOMAINNAME = "https://account.quillfen.example";
    std::vector<std::string> HOSTS{"https://areas.quillfen.example"};
    /// Where a player with an outdated app is sent.
    std::string appDownloadURL = "https://quillfen.example/download";

    std::string gamecode = "vrn";
    std::string AppVersion = "2.0.0";
    std::string CurrentResVersion = "1.4.5.6";
    std::string BundleID = "example.quillfen.client";
    std::string g_language = "chs";
    /// The login screens change these two.
    std::string AreaId = "1";
    std::string g_channelid{Channel::kAppStore};

    /// These describe the package to its stores and analytics services. The client itself reads none.
    std::string channel = "appstore";
    std::string chargeType = "2";
    std::string mtaappkey = "QUILLFEN0000";
    std::string gatConversionId = "000000000";
    std::string gatLabel = "Quillfen00000000000";
    std::string gatValue = "0";
    std::string webURL = "https://quillfen.example";
    std::string updataURL;

    /// The area list's `areas` and `resources` elements, once it has arrived.
    std::optional<XmlNode> AREA_LIST;
    std::optional<XmlNode> RESOURCE;

    [[nodiscard]] const std::string& HOST() const { return HOSTS.front(); }
    /// What follows a host in the area list's address.
    [[nodiscard]] std::string AREA_LIST_URL() const;

    /// The address of `path` on the account server.
    [[nodiscard]] std::string passportUrl(std::string_view path) const;

    /// Address templates, whose placeholders in braces the caller fills. Channels log in at paths of their
    /// own.
    [[nodiscard]] std::string LoginUrl(std::string_view path = "user/clientlogin.go") const;
    [[nodiscard]] std::string registerURL() const;
    [[nodiscard]] std::string verifyURL() const;
    [[nodiscard]] std::string modifyURL() const;
    [[nodiscard]] std::string bindPushClientIdUrl() const;

    [[nodiscard]] bool isTencentChannel() const {
        return g_channelid == Channel::kQq || g_channelid == Channel::kWeChat;
    }
};

inline PackageDefine* l_packageDefine = nullptr;

/// The settings, or else one line that says what is wrong and names the key.
struct SettingsResult {
    std::optional<PackageDefine> settings;
    std::string error;
};

/// Reads a JSON object. A key that is left out keeps its default; an unknown one is an error.
[[nodiscard]] SettingsResult parseSettings(std::string_view json);
[[nodiscard]] SettingsResult loadSettings(const std::filesystem::path& file);

}  // namespace qf
