/*
 * Checks how the program's start reads its arguments and how the design size is derived from the
 * window. A parse gives either the launch options or an exit code, and std::get fails a test that
 * meets the wrong one of the two.
 */
#include "src/CommandLine.h"
#include "src/Display.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

// Puts a program name in front, because the first argument is not read as an option.
std::variant<LaunchOptions, int> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "quillfen");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, TakesSettingsFolderAndSize) {
    const TempDir dir;
    dir.write("s.json", R"({"g_language": "en"})");
    const auto settings = dir.path() / "s.json";
    // Neither this folder nor its parent exists beforehand.
    const auto data = dir.path() / "new/data";
    const auto options = std::get<LaunchOptions>(
        parse({"--settings", settings.c_str(), "--data-dir", data.c_str(), "--size", "540x960"}));
    EXPECT_EQ(options.settings.g_language, "en");
    EXPECT_EQ(options.dataFolder, data);
    EXPECT_EQ(options.windowSize.value().height, 960);
}

TEST(CommandLine, AMistakeGivesOneLineAndAFailure) {
    const TempDir dir;
    dir.write("s.json", R"({"HOSTS": 1})");
    const auto file = dir.path() / "s.json";
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--settings", file.c_str()}, "\"HOSTS\""},
        {{"--data-dir", file.c_str()}, "cannot use the folder"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--colour"}, "--colour"},
    };
    for (const auto& [arguments, named] : cases) {
        // Captured anew for each case, so the count of lines below covers one mistake.
        testing::internal::CaptureStderr();
        const auto result = parse(arguments);
        const auto said = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::get<int>(result), 0);
        EXPECT_THAT(said, testing::HasSubstr(named));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    }
}

TEST(Display, TheFreeSideFollowsTheFrame) {
    constexpr Size kPhone{1080, 1920};
    // The width is held at 640: 1080 / 640 = 1.6875, and the height becomes 1920 / 1.6875, about
    // 1138. With a fixed height the scale is 1920 / 960 = 2, which gives a width of 540.
    EXPECT_EQ(designSize({}, kPhone), (Size{640, 1920 / 1.6875}));
    EXPECT_EQ(designSize({.CONFIG_SCREEN_AUTOSCALE = "FIXED_HEIGHT"}, kPhone), (Size{540, 960}));
    EXPECT_EQ(designSize({.CONFIG_SCREEN_AUTOSCALE = "NONE"}, kPhone), (Size{640, 960}));
    // Beyond the shapes that the screens hold, the design stops and the window bands it.
    EXPECT_EQ(designSize({}, {700, 1500}), (Size{640, 1500 / (700 / 640.0)}));
    EXPECT_EQ(designSize({}, {400, 1000}), (Size{640, 1400}));
    EXPECT_EQ(designSize({}, {1200, 900}), (Size{640, 960}));
}

}  // namespace
}  // namespace qf::test
