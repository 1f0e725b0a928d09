/*
 * Fetches the area list over HTTP and stores it in the settings, moving to the next host after
 * each failure. A request ends either in the callback or in a retry, which waits a thirtieth of a
 * second and asks again, so one request is under way at a time.
 */
#include "script/update/AreaListLoader.h"

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

constexpr double kRequestDelay = 1.0 / 30;
constexpr int kMaxProgressEvents = 300;

/// True when the settings now hold enough to go on.
bool storeAreaList(const XmlNode& document) {
    auto& settings = *l_packageDefine;
    for (const auto* element : document.elements()) {
        if (element->label == "areas") settings.AREA_LIST = *element;
        if (element->label == "resources") settings.RESOURCE = *element;
    }
    // Judges what the settings hold by now, not this answer alone, so parts from two answers add
    // up. Resources without areas are enough only for a download package.
    return settings.AREA_LIST || (settings.IS_DOWNLOAD_PACKAGE && settings.RESOURCE);
}

}  // namespace

void AreaListLoader::start(Callback<void()> onArrived) {
    onArrived_ = std::move(onArrived);
    requestSoon();
}

void AreaListLoader::requestSoon() {
    l_scheduler->after(kRequestDelay, {this, &AreaListLoader::initAreaList});
}

void AreaListLoader::initAreaList() {
    const auto& hosts = l_packageDefine->HOSTS;
    progressEvents_ = 0;
    // With three hosts, attempts 0, 1, 2 and 3 ask hosts 0, 1, 2 and 0.
    request_ = l_http->get(hosts[attempts_++ % hosts.size()] + l_packageDefine->AREA_LIST_URL(),
                           {this, &AreaListLoader::onEvent});
}

void AreaListLoader::onEvent(const HttpEvent& event) {
    if (event.progress()) {
        if (++progressEvents_ > kMaxProgressEvents) retry("no answer");
        return;
    }
    if (event.failed()) return retry(event.error);
    if (!event.ok()) return retry(fmt::format("status {}", event.status));
    const auto parsed = XmlUtil::collect(event.body);
    if (!parsed.document) return retry(parsed.error);
    if (!storeAreaList(*parsed.document)) return retry("it names no areas");
    onArrived_();
}

void AreaListLoader::retry(std::string_view reason) {
    // Once for each host: whoever set the addresses needs to know, and thirty lines a second help nobody.
    if (const auto& hosts = l_packageDefine->HOSTS; attempts_ <= hosts.size()) {
        log::warning("no area list from {} ({}); trying again", hosts[attempts_ - 1], reason);
    }
    // A request given up for its progress events is still running, and its late answer must not
    // arrive beside the new one's.
    request_.cancel();
    requestSoon();
}

}  // namespace qf
