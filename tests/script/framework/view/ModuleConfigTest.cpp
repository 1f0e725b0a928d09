#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/MissingContent.h"
#include "platform/scene/Node.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/framework/control/BaseControl.h"
#include "script/framework/view/BgEnum.h"
#include "script/framework/view/ModuleConfig.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

/// Every registered screen, opened by name as a tool opens it, with its argument's default, on a client
/// whose stores hold nothing.
class EveryScreen : public testing::Test, public test::TestClient {};

/// The screens that close themselves at once on a client that holds nothing, each with what it lacks. The
/// journeys that lead to them see them where they are placed.
const std::map<std::string, std::string, std::less<>> kClosedForWantOfData{
    {"Loginother", "no account is saved on the device, so it hands over to the login screen"},
    {"Accelerate", "the default argument names no running job to speed up"},
    {"ShipTemplate_Pop", "no design in service is of the waiting design's class"},
    {"Task_Info", "the default argument names no mission"},
    {"Task_JianLi", "the default argument names no mission"},
};

// What it checks comes from each screen's constant, so that a new screen needs nothing here.
TEST_F(EveryScreen, OpensWhereItsConstantPlacesIt) {
    int opened = 0;
    std::set<std::string, std::less<>> closed;
    for (const ModuleInfo& row : ModuleConfigAuto()) {
        if (!row.isScreen) continue;
        l_command->createModuleByName(row.name);
        settle();
        if (const BaseControl* control = l_command->getModuleByName(row.name)) {
            ++opened;
            EXPECT_EQ(control->node().parent()->tag(), toInt(row.layerTag)) << row.name;
            EXPECT_EQ(static_cast<bool>(control->_sys_bg), getBgByType(row.bgType).has_value()) << row.name;
            EXPECT_EQ(control->panelType, row.panelType) << row.name;
        } else {
            closed.emplace(row.name);
        }
        l_command->destoryModuleAll();
        settle();
    }
    EXPECT_GT(opened, 0);
    for (const std::string& name : closed) {
        const auto why = kClosedForWantOfData.find(name);
        if (why == kClosedForWantOfData.end()) {
            ADD_FAILURE() << name << " closed at once, and the list of screens that do says nothing of it";
        } else {
            std::cout << "[ skipped  ] " << name << ": " << why->second << '\n';
        }
    }
    for (const auto& [name, why] : kClosedForWantOfData)
        EXPECT_TRUE(closed.contains(name)) << name << " opens now: take it off the list";
    // What a screen lacks with nothing to show is for the journeys that open every screen to find.
    for (const std::string& entry : l_missing->entries())
        allowMissing(entry);
}

/// Each screen's title as docs/screen-index.md gives it, by the screen's name.
std::map<std::string, std::string, std::less<>> indexedTitles() {
    std::map<std::string, std::string, std::less<>> titles;
    std::ifstream index{SCREEN_INDEX};
    for (std::string line; std::getline(index, line) && line != "## Parts";) {
        // | `Name` | title | what the player sees | ...
        if (!line.starts_with("| `")) continue;
        const auto nameEnd = line.find("` | ");
        const auto titleEnd = line.find(" | ", nameEnd + 4);
        if (nameEnd == std::string::npos || titleEnd == std::string::npos) continue;
        titles.emplace(line.substr(3, nameEnd - 3), line.substr(nameEnd + 4, titleEnd - nameEnd - 4));
    }
    return titles;
}

/// The texts in view on a screen.
void shownTexts(const Node& node, std::set<std::string, std::less<>>& texts) {
    if (!node.visible()) return;
    if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty())
        texts.insert(text->text());
    for (const auto& child : node.children())
        shownTexts(*child, texts);
}

/// The texts that a title may be: "Form a fleet or Fleet on duty" is either.
std::vector<std::string> alternatives(std::string_view title) {
    std::vector<std::string> texts;
    for (std::size_t at = 0;;) {
        const auto next = title.find(" or ", at);
        texts.emplace_back(title.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) return texts;
        at = next + 4;
    }
}

// The index reads a title from the layouts and the logic's code; what the screens show is the proof. A title
// phrased for the reader (with a placeholder for a value, after "no title:", or with a clause after a comma)
// is not text to find.
TEST_F(EveryScreen, ShowsTheTitleThatTheIndexGivesIt) {
    const auto titles = indexedTitles();
    ASSERT_FALSE(titles.empty()) << SCREEN_INDEX << " has no screens";
    int checked = 0;
    for (const ModuleInfo& row : ModuleConfigAuto()) {
        if (!row.isScreen) continue;
        const auto title = titles.find(row.name);
        ASSERT_NE(title, titles.end()) << row.name << " has no row in the index";
        if (title->second.find_first_of("{:,") != std::string::npos) continue;
        l_command->createModuleByName(row.name);
        settle();
        if (const BaseControl* control = l_command->getModuleByName(row.name)) {
            ++checked;
            std::set<std::string, std::less<>> shown;
            shownTexts(control->node(), shown);
            const auto texts = alternatives(title->second);
            EXPECT_TRUE(
                std::ranges::any_of(texts, [&](const std::string& text) { return shown.contains(text); }))
                << row.name << " shows none of \"" << title->second
                << "\", which the index gives as its title";
        }
        l_command->destoryModuleAll();
        settle();
    }
    EXPECT_GT(checked, 0);
    for (const std::string& entry : l_missing->entries())
        allowMissing(entry);
}

TEST(ModuleConfig, AModuleIsFoundByItsName) {
    const std::vector<ModuleInfo> rows = ModuleConfigAuto();
    const ModuleConfig registry{rows};
    ASSERT_NE(registry.find("Remove"), nullptr);
    EXPECT_EQ(registry.find("Remove")->viewPath, "image/Remove.csb");
    EXPECT_FALSE(registry.find("BuildInfoItem")->isScreen) << "a row is a part";
    EXPECT_EQ(registry.find("Remov"), nullptr);
    EXPECT_EQ(registry.names().size(), rows.size());
}

}  // namespace
}  // namespace qf
