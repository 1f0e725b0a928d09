#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"

namespace qf::test {

/// A device whose facts the test sets. An alert stays up until the test calls `pressAlertButton`.
class FakeDevice final : public Device {
public:
    [[nodiscard]] Platform platform() const override { return platformName; }
    [[nodiscard]] bool isOnline() const override { return online; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

    void showAlert(const Alert& alert, Callback<void(int)> onButton) override {
        alerts.push_back(alert);
        pressAlertButton = std::move(onButton);
    }

    Platform platformName = Platform::Desktop;
    bool online = true;
    std::vector<Alert> alerts;
    Callback<void(int)> pressAlertButton;
    std::vector<std::string> openedUrls;
};

/// Records every call. The test answers one through its `handler`.
class FakeBridge final : public NativeBridge {
public:
    BridgeResult callAndroid(const AndroidCall& call) override {
        androidCalls.push_back(call);
        return results[call.method];
    }

    BridgeResult callIos(const IosCall& call) override {
        iosCalls.push_back(call);
        return results[call.method];
    }

    /// By method name; any other succeeds with the empty text.
    std::map<std::string, BridgeResult> results;
    std::vector<AndroidCall> androidCalls;
    std::vector<IosCall> iosCalls;
};

}  // namespace qf::test
