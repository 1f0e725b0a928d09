#pragma once

#include <string_view>

#include "platform/core/Owner.h"
#include "platform/net/HttpClient.h"

namespace qf {

/// Asks the hosts in turn for the area list, without limit, until one gives an answer that will do.
/// It fills `AREA_LIST` and `RESOURCE` of the settings.
class AreaListLoader : public Owner {
public:
    void start(Callback<void()> onArrived);

private:
    void requestSoon();
    void initAreaList();
    void onEvent(const HttpEvent& event);
    void retry(std::string_view reason);

    Callback<void()> onArrived_;
    HttpRequest request_;
    std::size_t attempts_ = 0;
    int progressEvents_ = 0;
};

}  // namespace qf
