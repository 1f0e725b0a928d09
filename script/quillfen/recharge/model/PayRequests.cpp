/*
 * Builds the address of a payment request: the first pair follows "?" and later ones "&", so a=1
 * and b=2 give "?a=1&b=2", while an empty query adds nothing.
 */
#include "script/quillfen/recharge/model/PayRequests.h"

#include "script/base/util/StringUtil.h"
#include "script/settings/PackageDefine.h"

namespace qf {

std::string payUrl(std::string_view endpoint, const Query& query) {
    std::string url = l_packageDefine->DOMAINNAME + "/passport/pay/" + std::string{endpoint};
    char separator = '?';
    for (const auto& [key, value] : query) {
        url += separator;
        url.append(key).append("=").append(StringUtil::encodeURI(value));
        separator = '&';
    }
    return url;
}

}  // namespace qf
