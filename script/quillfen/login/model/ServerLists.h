#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "script/stores/signal/Signal_Login.h"

namespace qf {

struct XmlNode;

struct Area {
    std::string id;
    std::string name;
    bool isDefault = false;
    /// The address of its server list.
    std::string listUrl;
};

struct ListedServer {
    ServerChoice choice;
    /// The `default` attribute as it was written.
    std::string defaultMark;
};

/// The entries of the area list, in order; none until it has arrived.
[[nodiscard]] std::vector<Area> listedAreas();

/// The game servers of every area. The lists are fetched one after another, once in a run.
class ServerLists : public Owner {
public:
    /// Fetches what is not held yet. Then, or at once if all is held, emits g_signal_ServerListButton_Enabled
    /// and announces the first area's default or remembered server.
    void requestAreaList();

    /// By the area's position, from 0. Empty while its list is not held.
    [[nodiscard]] std::span<const ListedServer> serversOf(std::size_t area) const;

    /// The last default server of the last default area that has one.
    [[nodiscard]] std::optional<ServerChoice> defaultServer() const;

private:
    using Reader = void (ServerLists::*)(const XmlNode& document);

    /// Asks again and again until the document arrives.
    void fetch(const std::string& url, Reader read);
    void fetchNextList();
    void readAreaList(const XmlNode& document);
    void readServerList(const XmlNode& document);
    void giveUp(std::string_view reason);
    void announceServer() const;

    std::vector<std::vector<ListedServer>> lists_;
    bool fetching_ = false;
};

}  // namespace qf
