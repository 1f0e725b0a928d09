/*
 * Builds the documents that a client reads before login: areas, servers, a notice and a small
 * content update. The constructor prepares the update once, with its checksum list and a version
 * derived from it; serve() then matches paths and writes the XML on request. The ports come with
 * each call because they can be set after this object is built. The area list leads the client on,
 * as it holds the addresses of the server lists and of the update folder.
 */
#include "tools/sandbox/servers/ListServer.h"

#include <array>

#include <fmt/core.h>

#include "platform/storage/Md5.h"
#include "script/settings/PackageDefine.h"

namespace qf::sandbox {
namespace {

struct ListedServer {
    int id;
    int area;
    const char* name;
};

// An area's id is its position here plus one, and ListedServer::area refers to that id.
constexpr std::array kAreas{"Inner Reach", "Far Drift"};

/// All are the one game server. The first is the default, and so is its area.
constexpr std::array kServers{ListedServer{1, 1, "S1 Halcyon"}, ListedServer{2, 1, "S2 Perihelion"},
                              ListedServer{3, 1, "S3 Lodestar"}, ListedServer{4, 2, "S4 Nightfall"},
                              ListedServer{5, 2, "S5 Outrider"}};

constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// A rich label would break its lines inside words, so they are broken here, with "#".
constexpr std::string_view kNotice =
    "[fontColor=38D0FF]Welcome, Commander.##[/fontColor]"
    "[fontColor=E6F0FF]You are playing on the sandbox:#a small galaxy that runs on this#computer alone.##"
    "Your progress is kept between visits,#and construction carries on while#you are away.##[/fontColor]"
    "[fontColor=FFC247]Your neighbors are scripted, and#nothing here costs real money.##[/fontColor]"
    "[fontColor=8FA6C6]Quick start needs no password.#It makes an account for you.[/fontColor]";

/// The update adds one suggestion to each sheet of names.
constexpr std::array<std::array<const char*, 3>, 3> kAddedNames{{
    {"config/Name_maker_city.txt", "name", "Sandhaven"},
    {"config/Name_maker_firstname.txt", "firstname", "Dune"},
    {"config/Name_maker_name.txt", "name", "walker"},
}};
constexpr int kAddedRow = 9001;

// Area 1 lists servers 1 to 3, with default="1" on the first; area 2 lists 4 and 5, both with
// default="0". Every entry has the same address and port.
std::string serverList(int area, const Ports& ports) {
    std::string xml = fmt::format("{}<servers>\n", kXmlDeclaration);
    for (const ListedServer& server : kServers) {
        if (server.area != area) continue;
        xml += fmt::format(
            "  <server id=\"{}\" name=\"{}\" ip=\"{}\" port=\"{}\" report=\"{}/report/\" "
            "default=\"{:d}\"/>\n",
            server.id, server.name, kLoopback, ports.game, ports.webBase(), server.id == kServers[0].id);
    }
    return xml + "</servers>\n";
}

std::string serverListPath(int area) {
    return fmt::format("/servers_{}.xml", area);
}

}  // namespace

std::string Ports::webBase() const {
    // There is no slash at the end, so whatever is appended must start with one.
    return fmt::format("http://{}:{}", kLoopback, http);
}

ListServer::ListServer(const Files& content) {
    std::string list;
    for (const auto& [path, column, name] : kAddedNames) {
        // Rows are parted by "#" and columns by "@". A missing sheet becomes a bare header, so the
        // city sheet would read "id@name#9001@Sandhaven".
        std::string sheet = content.read(path).value_or(fmt::format("id@{}", column));
        // A sheet that already ends in "#" gets no second one, which would leave an empty row.
        sheet += fmt::format("{}{}@{}", sheet.ends_with('#') ? "" : "#", kAddedRow, name);
        // The checksum must cover the added row, and must be taken before the sheet is moved away
        // below.
        list += fmt::format("{}@{}\r", path, md5Hex(sheet));
        update_[path] = std::move(sheet);
    }
    // The version follows the files, so that an old download never hides newer packaged ones.
    constexpr std::size_t kVersionDigits = 4;
    // Four hex digits give 0 to 65535: a checksum list whose hash starts with "00ff" yields
    // 1.5.0.255.
    resVersion_ = fmt::format("1.5.0.{}", std::stoi(md5Hex(list).substr(0, kVersionDigits), nullptr, 16));
    update_["md5.txt"] = std::move(list);
}

WebAnswer ListServer::serve(const WebRequest& request, const Ports& ports) const {
    const std::string& path = request.path;
    if (path.starts_with("/arealist_")) return areaList(ports);
    if (path.starts_with("/update_notice_")) return std::string{kNotice};
    for (int area = 1; area <= std::ssize(kAreas); ++area) {
        if (path == serverListPath(area)) return serverList(area, ports);
    }
    for (const auto& [file, bytes] : update_) {
        // The path must carry the current version, so a request for another version's file finds
        // nothing.
        if (path == fmt::format("/res/{}/{}", resVersion_, file)) return bytes;
    }
    return std::nullopt;
}

std::string ListServer::areaList(const Ports& ports) const {
    std::string xml = fmt::format("{}<areas>\n", kXmlDeclaration);
    // `area` counts along from 1 to match the ids used by serverListPath().
    for (int area = 1; const char* name : kAreas) {
        xml += fmt::format("  <area id=\"{}\" name=\"{}\" default=\"{:d}\"><list>{}{}</list></area>\n", area,
                           name, area == kServers[0].area, ports.webBase(), serverListPath(area));
        ++area;
    }
    return xml + fmt::format("</areas>\n<resources resversion=\"{}\" appversion=\"{}\">{}/res</resources>\n",
                             resVersion_, PackageDefine{}.AppVersion, ports.webBase());
}

std::string clientSettings(const Ports& ports) {
    // Doubled braces come out as single ones, and {0} puts the same base address in both places.
    return fmt::format(R"({{
  "DOMAINNAME": "{0}",
  "HOSTS": ["{0}"],
  "g_language": "en"
}}
)",
                       ports.webBase());
}

}  // namespace qf::sandbox
