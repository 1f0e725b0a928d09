/*
 * Starts the game client on the fake engine with a fake server, then finds, reads and taps nodes
 * by path. Construction order matters: the engine base comes first, then the settings, the client
 * and the server. On destruction, the missing entries that the test did not allow make it fail.
 */
#include "tests/support/TestClient.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <gmock/gmock.h>

#include "platform/widget/TextHolder.h"
#include "script/framework/BaseScene.h"
#include "script/framework/Framework.h"
#include "script/game/StoreHooks.h"
#include "tools/drive/Screen.h"

namespace qf::test {
namespace {

// Runs while `settings` is initialised, so the device already reports the platform when `client`
// is constructed.
PackageDefine install(FakeDevice& device, Platform platform, std::string_view channel) {
    device.platformName = platform;
    return {.g_channelid = std::string{channel}};
}

bool showsWords(const Node& node, std::string_view words) {
    // A hidden node hides its whole subtree, so its children are not searched.
    if (!node.visible()) return false;
    const auto* holder = dynamic_cast<const TextHolder*>(&node);
    if (holder && holder->text().find(words) != std::string::npos) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return showsWords(*child, words); });
}

}  // namespace

TestClient::TestClient(Size screenSize) : TestClient(Platform::Desktop, Channel::kAppStore, screenSize) {}

TestClient::TestClient(Platform platform, std::string_view channel, Size screenSize)
    : TestEngine(screenSize),
      settings(l_packageDefine, install(device, platform, channel)),
      server(*l_scheduler, *l_framework) {
    // The server's sender stands in for the client's own, and tells the player what that one would.
    installStoreHooks(client);
    l_director->replaceScene(std::make_unique<BaseScene>(kGameLayers));
    frames();
}

TestClient::~TestClient() {
    std::vector<std::string> unexpected;
    // set_difference needs both ranges sorted; the std::set of allowed entries is.
    std::ranges::set_difference(l_missing->entries(), allowedMissing_, std::back_inserter(unexpected));
    EXPECT_THAT(unexpected, testing::IsEmpty());
}

Node* TestClient::shown(std::string_view path) const {
    const std::vector<Node*> found = drive::findShown(path);
    return found.empty() ? nullptr : found.front();
}

std::string TestClient::textOf(std::string_view path) const {
    const Node* node = shown(path);
    // For a node that is not shown, the reason is returned as the text, so a failed comparison
    // prints it.
    return node ? drive::textOf(*node) : drive::whyNotShown(path);
}

bool TestClient::sees(std::string_view words) const {
    return showsWords(scene(), words);
}

void TestClient::tap(std::string_view path) {
    const Node* node = shown(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(node, nullptr) << path << " is not shown";
    tap(*node);
}

}  // namespace qf::test
