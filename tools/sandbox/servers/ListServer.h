#pragma once

#include <map>
#include <string>

#include "platform/storage/Files.h"
#include "tools/sandbox/core/WebRequest.h"

namespace qf::sandbox {

inline constexpr const char* kLoopback = "127.0.0.1";

/// Where the sandbox tells the client that it is. In-process, any numbers do.
/// The highest TCP port.
inline constexpr int kHighestPort = 65535;

struct Ports {
    int http = 0;
    int game = 0;

    [[nodiscard]] std::string webBase() const;
};

/// Serves what is read before anyone logs in: the area list, the server lists, the notice and the update.
class ListServer {
public:
    /// The update is made from sheets in `content`.
    explicit ListServer(const Files& content);

    [[nodiscard]] WebAnswer serve(const WebRequest& request, const Ports& ports) const;

private:
    [[nodiscard]] std::string areaList(const Ports& ports) const;

    /// By path below the version's folder, "md5.txt" among them.
    std::map<std::string, std::string> update_;
    std::string resVersion_;
};

/// The client's settings file for a sandbox at these ports.
[[nodiscard]] std::string clientSettings(const Ports& ports);

}  // namespace qf::sandbox
