/*
 * Provides two desktop devices behind one interface: one asks SDL and the system's network links,
 * the other answers at once with fixed replies. Both log an alert first and run its callback
 * before showAlert() returns, so a caller must be ready for the callback inside its own call.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"

namespace qf {
namespace {

constexpr int kDefaultButton = 0;

// Tells whether a link is up, not whether a server can be reached through it.
bool leadsOutside(const ifaddrs& link) {
    // A link may have no address at all, so the pointer is tested before the family is read.
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

void logAlert(const Alert& alert) {
    log::warning("{}: {}", alert.title, alert.message);
}

/// Closing the box, or failing to show it, counts as the default button.
int runMessageBox(const Alert& alert) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const auto& caption : alert.buttons) {
        // Only the first button finds the list still empty, so it alone answers to the return key.
        const Uint32 flags = buttons.empty() ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        // The id is the index that onButton will get. The caption is borrowed, so the alert must
        // stay unchanged while the box is up.
        buttons.push_back({flags, static_cast<int>(buttons.size()), caption.c_str()});
    }
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = static_cast<int>(buttons.size()),
                                 .buttons = buttons.data()};
    int pressed = kDefaultButton;
    SDL_ShowMessageBox(&box, &pressed);
    // A box closed without a choice can leave -1 here, which max() turns into button 0.
    return std::max(pressed, kDefaultButton);
}

class DesktopDevice final : public Device {
public:
    Platform platform() const override { return Platform::Desktop; }

    bool isOnline() const override {
        ifaddrs* links = nullptr;
        // When we cannot tell, trying is better than refusing to start.
        if (getifaddrs(&links) != 0) return true;
        // Frees the list on either way out below, the early return included.
        const ScopeExit release([&] { freeifaddrs(links); });
        for (const auto* link = links; link; link = link->ifa_next) {
            if (leadsOutside(*link)) return true;
        }
        return false;
    }

    void showAlert(const Alert& alert, Callback<void(int)> onButton) override {
        logAlert(alert);
        // The box holds up the calling thread until it is answered, and only then does the
        // callback run.
        onButton(runMessageBox(alert));
    }

    void openUrl(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) log::error("cannot open the browser: {}", SDL_GetError());
    }
};

class UnattendedDevice final : public Device {
public:
    Platform platform() const override { return Platform::Desktop; }
    bool isOnline() const override { return true; }

    void showAlert(const Alert& alert, Callback<void(int)> onButton) override {
        logAlert(alert);
        onButton(kDefaultButton);
    }

    void openUrl(const std::string& url) override {
        // Logs the address without its query. If there is no '?', find() gives npos and substr()
        // keeps the whole text.
        log::info("not opening {}", url.substr(0, url.find('?')));
    }
};

}  // namespace

std::unique_ptr<Device> makeDesktopDevice() {
    return std::make_unique<DesktopDevice>();
}

std::unique_ptr<Device> makeUnattendedDevice() {
    return std::make_unique<UnattendedDevice>();
}

}  // namespace qf
