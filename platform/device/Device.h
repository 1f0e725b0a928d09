#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Owner.h"

namespace qf {

enum class Platform { Desktop, Android, Ios };

/// A box of the operating system, which needs nothing of the game to be shown.
struct Alert {
    std::string title;
    std::string message;
    /// The first is the default.
    std::vector<std::string> buttons;
};

/// Facts about the machine, and what its operating system does for us.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual Platform platform() const = 0;
    [[nodiscard]] virtual bool isOnline() const = 0;

    /// `onButton` gets the index, from 0, of the button pressed. It may run before this call returns.
    virtual void showAlert(const Alert& alert, Callback<void(int)> onButton) = 0;

    virtual void openUrl(const std::string& url) = 0;

    /// Ends the main loop after this frame.
    void exit() { exitRequested_ = true; }
    [[nodiscard]] bool exitRequested() const { return exitRequested_; }

private:
    bool exitRequested_ = false;
};

inline Device* l_device = nullptr;

/// A desktop with a person in front of it: an alert waits for a click.
[[nodiscard]] std::unique_ptr<Device> makeDesktopDevice();

/// For off-screen runs. Never blocks: an alert is logged and answered with its default, an address only
/// logged.
[[nodiscard]] std::unique_ptr<Device> makeUnattendedDevice();

}  // namespace qf
