/*
 * Checks that settings read from JSON replace just the keys given, that addresses are built from
 * the result, and that a bad file yields an error and no settings.
 */
#include "script/settings/PackageDefine.h"

namespace qf::test {
namespace {

TEST(PackageDefine, AFileChangesOnlyItsKeysAndTheAddressesFollow) {
    const auto settings =
        parseSettings(
            R"({"DOMAINNAME": "https://a", "HOSTS": ["http://h:1", "http://h:2"], "BundleID": "b.c", "DEBUG": 1})")
            .settings.value();
    EXPECT_EQ(settings.config.DEBUG, 1);
    // The first of the two hosts is used, and the bundle id goes into the file name; the version
    // is not in the JSON, so it comes from the defaults.
    EXPECT_EQ(settings.HOST() + settings.AREA_LIST_URL(), "http://h:1/arealist_b.c_2.0.0.xml");
    // The names in braces stay as they are, to be filled in later.
    EXPECT_EQ(settings.bindPushClientIdUrl(),
              "https://a/passport/push/bindpushclientid.go?password={password}&username={username}"
              "&logintype={logintype}&gamecode=vrn&currenttime={currenttime}&channelid={channelid}&clientid={"
              "clientid}");
}

TEST(PackageDefine, ABadFileGivesOneLineThatNamesTheKey) {
    // In these raw strings \n is a JSON escape, so that key really holds a line break. The error
    // must write it escaped again to remain on one line.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"HOSTS": []})", "\"HOSTS\""},
        {R"({"HOSTS": ["https://a", 2]})", "\"HOSTS\""},
        {R"({"HOSTS": ["ftp://a"]})", "\"HOSTS\""},
        {R"({"DOMAINNAME": "https://a/"})", "\"DOMAINNAME\""},
        {R"({"g_channelid": 1012})", "\"g_channelid\""},
        {R"({"DEBUG": 1.5})", "\"DEBUG\""},
        {R"({"CONFIG_SCREEN_WIDTH": 0})", "\"CONFIG_SCREEN_WIDTH\""},
        {R"({"HO\nST": "x"})", R"("HO\nST" is not a setting)"},
        {"{\n\"DEBUG\": }", "line 2"},
        {"[]", "JSON object"},
    };
    for (const auto& [json, named] : cases) {
        const auto result = parseSettings(json);
        EXPECT_FALSE(result.settings) << json;
        EXPECT_THAT(result.error, testing::HasSubstr(named));
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
    }
    EXPECT_EQ(loadSettings("absent.json").error, "absent.json: cannot be read");
}

}  // namespace
}  // namespace qf::test
