/*
 * Fetches the area list and then each area's server list, strictly in sequence, and answers
 * questions about what has arrived. requestAreaList starts the chain; fetch hands a parsed
 * document to readAreaList or readServerList, and both go on to fetchNextList until every area has
 * its list. The area list is kept in l_packageDefine and the server lists in lists_, whose
 * positions match the areas' positions. fetching_ is true while the chain runs, so a second
 * request in that time does nothing.
 */
#include "script/quillfen/login/model/ServerLists.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/quillfen/login/model/RememberedServer.h"
#include "script/settings/PackageDefine.h"

namespace qf {
namespace {

ListedServer readServer(const XmlNode& element, const Area& area) {
    // An element does not name its own area, so the area's id is written into the choice here. A
    // port that is missing or no whole number becomes 0.
    return {.choice = {.serverName = element.attribute("name"),
                       .serverIp = element.attribute("ip"),
                       .port = toWholeNumber(element.attribute("port")).value_or(0),
                       .serverId = element.attribute("id"),
                       .report = element.attribute("report"),
                       .AreaId = area.id},
            .defaultMark = element.attribute("default")};
}

/// The remembered server if there is one, and otherwise a default one.
bool isWanted(const ListedServer& server, const ServerChoice& remembered) {
    // With "A" and id 5 remembered, a server "A" with id 3 is refused and one with id 5 is taken.
    // The default mark counts only when no id or no name is remembered.
    const bool remembers = !remembered.serverId.empty();
    if (remembers && server.choice.serverName == remembered.serverName) {
        return server.choice.serverId == remembered.serverId;
    }
    return (!remembers || remembered.serverName.empty()) && server.defaultMark == "1";
}

}  // namespace

std::vector<Area> listedAreas() {
    // Built anew from the parsed list on every call, so the result is a copy that the caller may
    // keep. The address is the text of an entry's first child element, and is empty for an entry
    // without one.
    std::vector<Area> areas;
    if (!l_packageDefine->AREA_LIST) return areas;
    for (const XmlNode* entry : l_packageDefine->AREA_LIST->elements()) {
        const auto parts = entry->elements();
        areas.push_back({.id = entry->attribute("id"),
                         .name = entry->attribute("name"),
                         .isDefault = toNumber(entry->attribute("default")) == 1,
                         .listUrl = parts.empty() ? "" : parts.front()->innerText()});
    }
    return areas;
}

void ServerLists::requestAreaList() {
    if (std::exchange(fetching_, true)) return;
    // With the areas known, the chain resumes at the first list that is missing: after a stop with
    // two of three lists held, only the third is fetched.
    if (!listedAreas().empty()) return fetchNextList();
    // The positions in lists_ belong to one area list, so they must not outlive it when a new one
    // is fetched.
    lists_.clear();
    fetch(l_packageDefine->HOST() + l_packageDefine->AREA_LIST_URL(), &ServerLists::readAreaList);
}

std::span<const ListedServer> ServerLists::serversOf(std::size_t area) const {
    if (area >= lists_.size()) return {};
    return lists_[area];
}

std::optional<ServerChoice> ServerLists::defaultServer() const {
    std::optional<ServerChoice> found;
    const std::vector<Area> areas = listedAreas();
    for (std::size_t area = 0; area < areas.size(); ++area) {
        for (const ListedServer& server : serversOf(area)) {
            // The loop does not stop at a match, so a later default server replaces an earlier
            // one.
            if (areas[area].isDefault && toNumber(server.defaultMark) == 1) found = server.choice;
        }
    }
    return found;
}

void ServerLists::fetch(const std::string& url, Reader read) {
    const auto onEvent = [this, url, read](const HttpEvent& event) {
        // Progress events come before the outcome and carry no complete document.
        if (event.progress()) return;
        if (!event.ok()) {
            // A failed download is asked for again with the same address and reader. A document
            // that arrives but cannot be parsed is not; it ends the chain through giveUp.
            l_scheduler->after(0, {this, [this, url, read] { fetch(url, read); }});
            return;
        }
        const auto parsed = XmlUtil::collect(event.body);
        parsed.document ? (this->*read)(*parsed.document) : giveUp(parsed.error);
    };
    l_http->get(url, {this, onEvent});
}

void ServerLists::fetchNextList() {
    // The number of lists held is also the position of the next area to fetch. With one list held,
    // areas[1] is next.
    if (const std::vector<Area> areas = listedAreas(); lists_.size() < areas.size()) {
        return fetch(areas[lists_.size()].listUrl, &ServerLists::readServerList);
    }
    fetching_ = false;
    l_framework->emit(g_signal_ServerListButton_Enabled);
    announceServer();
}

void ServerLists::readAreaList(const XmlNode& document) {
    const auto areas = std::ranges::find(document.children, "areas", &XmlNode::label);
    if (areas == document.children.end()) return giveUp("it names no areas");
    l_packageDefine->AREA_LIST = *areas;
    fetchNextList();
}

void ServerLists::readServerList(const XmlNode& document) {
    const auto roots = document.elements();
    if (roots.empty()) return giveUp("it holds no element");
    // This must come before emplace_back, which raises the size and would make it point at the
    // following area. A document without a root has returned by then, so its area still counts as
    // missing.
    const Area area = listedAreas().at(lists_.size());
    auto& servers = lists_.emplace_back();
    for (const XmlNode* element : roots.front()->elements()) {
        servers.push_back(readServer(*element, area));
    }
    fetchNextList();
}

void ServerLists::giveUp(std::string_view reason) {
    log::error("a list of servers cannot be read: {}", reason);
    // The lists read so far are kept, and clearing the flag lets a later requestAreaList go on
    // from them.
    fetching_ = false;
}

void ServerLists::announceServer() const {
    const ServerChoice remembered = rememberedServer();
    for (const ListedServer& server : serversOf(0)) {
        if (!isWanted(server, remembered)) continue;
        l_framework->emit(g_signal_Change_Current_Server, server.choice);
        return;
    }
}

}  // namespace qf
