#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qf {

using Query = std::vector<std::pair<std::string_view, std::string>>;

/// An address under the account server's "/passport/pay/": keys in the order given, each value encoded, so
/// that no name, receipt or reply can change the query. The endpoint is taken as it stands.
[[nodiscard]] std::string payUrl(std::string_view endpoint, const Query& query);

/// What a purchase sends and how long it waits: restarted after this many progress reports.
enum class RestartAfter { Notice = 3000, Report = 1000 };

}  // namespace qf
