#pragma once

#include <map>
#include <string>
#include <string_view>

// What goes to the account server and what comes back. Most of it is secret: never log or show an address.
namespace qf {

namespace LoginType {
inline constexpr int kTyped = 1;
inline constexpr int kSdk = 2;
inline constexpr int kIos = 18;
inline constexpr int kQq = 19;
inline constexpr int kWeChat = 20;
}  // namespace LoginType

/// iOS has one login type for all its accounts; elsewhere it is `usual`.
[[nodiscard]] int loginTypeHere(int usual);

/// The device's time in whole seconds since 1970.
[[nodiscard]] std::string currentTimeText();

struct AccountAnswer {
    bool result = false;
    /// After a login, the account info string. After a refusal, what to tell the player.
    std::string info;
    /// The id, name and avatar address of a 360 account, joined by ",".
    std::string infoFor360;
    /// The body was no answer at all, such as a proxy's error page.
    bool unreadable = false;
};

[[nodiscard]] AccountAnswer readAccountAnswer(std::string_view body);

using UrlValues = std::map<std::string, std::string, std::less<>>;

/// Puts each value, encoded, in place of its "{name}". What has been put in is not looked at again.
[[nodiscard]] std::string fillUrl(std::string_view urlTemplate, const UrlValues& values);

/// What the QQ and WeChat SDKs hand over as one text.
struct TencentToken {
    /// From the parts in this order, joined by "~".
    explicit TencentToken(std::string_view token);

    [[nodiscard]] std::string toJson() const;

    std::string openkey;
    std::string openid;
    std::string pf;
    std::string pfkey;
    std::string pay_token;
};

}  // namespace qf
