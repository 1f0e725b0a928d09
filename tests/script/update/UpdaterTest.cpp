/*
 * Runs the updater against an HTTP server on the loopback, with a virtual clock in place of real
 * time. A test describes the shipped files with package() and the newer ones with publish(), then
 * calls run(), which builds a new client and a new updater but keeps the files and preferences on
 * disk. A second run() in one test therefore acts as the next start of the program. The recorded
 * events and requests cover the latest run alone, while served files, statuses and captured log
 * text carry over.
 */
#include <mutex>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/storage/Md5.h"
#include "platform/storage/Preferences.h"
#include "script/settings/PackageDefine.h"
#include "script/update/Updater.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Kind = UpdateEvent::Kind;

// Gives one line of a list. The closing carriage return lets records be joined by plain appending,
// as package() and publish() do.
std::string record(std::string_view path, std::string_view body) {
    return fmt::format("{}@{}\r", path, md5Hex(body));
}

/// An installation at version "1" and a real server that holds version "2".
class UpdaterTest : public testing::Test, public Owner {
protected:
    // The server is a member, so it already runs when this body asks for its address. Version "2"
    // in the element against "1" in the settings is what makes findUpdateNeed() ask for the main
    // pack.
    UpdaterTest() {
        // The download folder goes in before "res", and the tests rely on that order: a downloaded
        // file hides the packaged one of the same path.
        files->addSearchPath(files->writablePath() / DOWNLOAD_PATH);
        files->addSearchPath("res");
        settings->CurrentResVersion = "1";
        settings->RESOURCE =
            XmlUtil::collect(
                fmt::format(R"(<resources resversion="2" appversion="2.0.0">{}</resources>)", server.url()))
                .document->children[0];
    }

    void package(const std::string& path, std::string_view body) {
        root.write("package/res/" + path, body);
        packagedList += record(path, body);
        // Rewrites the whole list on each call, so the package on disk is consistent after any
        // number of calls.
        root.write("package/res/md5.txt", packagedList);
    }

    // The body replaces an earlier one but the record is appended. To publish a changed body for a
    // known path, erase "md5.txt" first, or the list holds two records for it. Setting
    // served[path] directly leaves the old digest in place, which is how a test makes a body that
    // does not match.
    void publish(const std::string& path, const std::string& body) {
        served[path] = body;
        served["md5.txt"] += record(path, body);
    }

    /// Starts the client's update afresh and runs it to its success, or kills it after `frames`.
    void run(int frames = 3000) {
        // The default of 3000 frames is 50 s of virtual time. When no update is needed neither
        // call below is made, and the loop uses up its frames without a success.
        events.clear();
        requests.clear();
        const auto http = makeHttpClient(clock);
        const Alias<HttpClient> httpAlias{l_http, *http};
        const Updater::Handler handler{this, [this](const UpdateEvent& event) { events.push_back(event); }};
        // Declared after the client and its alias, so it is destroyed before them. Leaving this
        // function early in an update is what stands for killing the program.
        Updater updater{mostFileBytes};
        const auto need = findUpdateNeed();
        if (need == UpdateNeed::MainPack) updater.update(handler);
        if (need == UpdateNeed::SecondPack) updater.updateSecond(handler);
        for (; frames > 0 && count(Kind::Success) == 0; --frames) {
            clock.advance(1.0 / 60);
            scheduler->update();
            // Waits in real time until the client is idle, while the virtual clock stands still. A
            // transfer thus ends in the frame that began it, and counts of frames in the tests do
            // not depend on the speed of the network.
            ASSERT_TRUE(eventually([&] { return http->poll(), !http->busy(); }));
        }
    }

    long count(Kind kind) const { return std::ranges::count(events, kind, &UpdateEvent::kind); }
    std::string installed() { return preferences->getString(kResVersionKey); }
    // A list that does not exist yet is parsed as empty text.
    UpdateList localList() {
        return UpdateList::parse(files->readWritable("cached_res/md5.txt").value_or(""));
    }

    // The order of these members matters: the folder and the clock must exist before the services
    // that are built from them.
    TempDir root;
    VirtualClock clock;
    FakeDevice device;
    Alias<Device> deviceAlias{l_device, device};
    Published<Scheduler> scheduler{l_scheduler, clock};
    Published<Files> files{l_files, root.path() / "package", root.path() / "data"};
    Published<Preferences> preferences{l_preferences, root.path() / "data"};
    Published<PackageDefine> settings{l_packageDefine};
    log::Capture logged;
    // Handed to the updater by run(), so a test that lowers it must do so before that call.
    std::size_t mostFileBytes = HttpClient::kMostBodyBytes;
    std::string packagedList;
    std::vector<UpdateEvent> events;

    std::map<std::string, std::string> served;
    /// Statuses that a path answers with, one for each request, before it is served.
    std::map<std::string, std::deque<int>> hiccups;
    /// Paths whose body always ends before the length that was announced.
    std::set<std::string> cut;
    std::vector<std::string> requests;

private:
    // The first rule that fits decides: a cut body, then a queued status, then the served body,
    // then 404. A path in `cut` uses up none of its queued statuses.
    void serve(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex_);
        // Takes off the version folder by its length, so "/3/" works as well as "/2/".
        const auto path = requests.emplace_back(request.path.substr(std::string_view("/2/").size()));
        if (cut.contains(path)) {
            // Announces 100 bytes, sends 4 and then reports failure, so the client sees a body
            // that breaks off.
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("half", 4);
                                              return false;
                                          });
        } else if (auto& statuses = hiccups[path]; !statuses.empty()) {
            response.status = statuses.front();
            statuses.pop_front();
        } else if (served.contains(path)) {
            response.body = served[path];
        } else {
            response.status = 404;
        }
    }

    // Lets one request at a time read the maps and add to the record of requests.
    std::mutex mutex_;
    // Stays the last member so that it is destroyed first, before the mutex and the maps that its
    // handler uses.
    LoopbackServer server{[this](const auto& request, auto& response) { serve(request, response); }};
};

// Of the four valid records one matches the package, which leaves three files to fetch.
TEST_F(UpdaterTest, FetchesWhatDiffersRetryingUntilItArrives) {
    package("same.txt", "same");
    package("config/old.txt", "old");
    publish("same.txt", "same");
    publish("config/old.txt", "new");
    // Characters with a meaning in a URL must reach the server as part of the path. A bare "?"
    // would turn the rest of the name into a query.
    publish("image/a b#?%2F+.png", "odd");
    served["abc"] = "abc";
    // Adds a line without a digest, an empty line, and a record with an upper-case digest, text
    // after a second "@" and no closing carriage return. Of these only the last must count.
    served["md5.txt"] += "no digest\r\rabc@900150983CD24FB0D6963F7D28E17F72@further text";
    // The list is asked for again even after a 404. For a file, 304 and 206 count as failures to
    // retry, since neither brings the whole body.
    hiccups = {{"md5.txt", {404, 503}}, {"abc", {304, 206}}};
    run();

    EXPECT_EQ(count(Kind::State), 3);
    EXPECT_EQ(count(Kind::Progress), 3);
    EXPECT_EQ(std::ranges::count(requests, "same.txt"), 0);
    EXPECT_EQ(files->read("config/old.txt"), "new");
    EXPECT_EQ(files->read("image/a b#?%2F+.png"), "odd");
    EXPECT_EQ(localList().digests.size(), 4);
    // A second Preferences object on the same folder shows that the version has reached the disk.
    EXPECT_EQ(Preferences(root.path() / "data").getString(kResVersionKey), "2");
    EXPECT_EQ(findUpdateNeed(), UpdateNeed::None);
}

TEST_F(UpdaterTest, WithNothingToFetchItSucceedsAtOnce) {
    package("a", "a");
    publish("a", "a");
    // Four frames are about 0.07 s, well before the second that passes ahead of a download.
    run(4);
    EXPECT_EQ(count(Kind::DownloadStart), 0);
    EXPECT_EQ(installed(), "2");
}

TEST_F(UpdaterTest, AbsentAndCutFilesLeaveTheOldOnesAndAreFetchedByTheNextStart) {
    for (const auto* path : {"absent", "cut", "good"}) {
        package(path, "old");
        publish(path, "new content");
    }
    // One 404 makes the updater give this file up for the run. The status is then used up, so the
    // next run gets the body.
    hiccups["absent"] = {404};
    // This answer is complete as HTTP, and only its digest shows that the content is wrong.
    served["cut"] = "new con";
    run();
    EXPECT_EQ(count(Kind::Success), 1);
    EXPECT_EQ(files->read("absent"), "old");
    EXPECT_EQ(files->read("cut"), "old");
    // The run succeeds so that the game can start, but the version stays "1", which makes the next
    // start look for the two files again.
    EXPECT_EQ(installed(), "1");

    served["cut"] = "new content";
    run();
    // "good" is missing here because the first run stored it and its record.
    EXPECT_THAT(requests, UnorderedElementsAre("md5.txt", "absent", "cut"));
    EXPECT_EQ(installed(), "2");
}

TEST_F(UpdaterTest, HostilePathsAreNeitherFetchedNorWritten) {
    // The server would deliver these bodies if asked, so the absence of requests shows that the
    // client itself turned the paths down.
    const std::string hostile[] = {"../preferences.json",
                                   "a/../../x",
                                   (root.path() / "x").string(),
                                   "./a",
                                   "a//b",
                                   "a/",
                                   "",
                                   "..",
                                   "a\\b",
                                   "\nline",
                                   std::string("a\0b", 3)};
    for (const auto& path : hostile)
        publish(path, "evil");
    publish("good", "good");
    // A bad record in the stored list must vanish too, not just one from the server.
    files->write("cached_res/md5.txt", record("../x", "evil"));
    run();

    EXPECT_THAT(requests, ElementsAre("md5.txt", "good"));
    EXPECT_EQ(events.back().kind, Kind::Success);
    // Refused paths count as done, 11 of them and the good one making 12; otherwise the progress
    // would stop short of its end.
    EXPECT_EQ(events.back().done, std::ssize(hostile) + 1);
    EXPECT_EQ(files->readWritable("cached_res/md5.txt"), "\rgood@" + md5Hex("good"));
    EXPECT_EQ(installed(), "1");
}

TEST_F(UpdaterTest, AFileOrFolderInTheWayBlocksNoOtherFileNorTheNextList) {
    publish("config", "a file of the first version");
    run();
    ASSERT_EQ(installed(), "2");

    // The next version has a folder of that name, and a file where this one has a folder.
    settings->RESOURCE->xarg["resversion"] = "3";
    served.clear();
    // A folder with the name of a published file, so the downloaded body cannot be put in its
    // place.
    std::filesystem::create_directories(files->writablePath() / DOWNLOAD_PATH / "image/x");
    // Common file systems take names of up to 255 bytes, so this one cannot be created.
    const std::string tooLong(256, 'n');
    for (const auto& path :
         {std::string{"config/a.txt"}, std::string{"image/x"}, tooLong, std::string{"good"}})
        publish(path, "new");
    run(200);

    ASSERT_EQ(count(Kind::Success), 1);
    EXPECT_EQ(files->read("config/a.txt"), "new");
    EXPECT_EQ(files->read("good"), "new");
    EXPECT_FALSE(localList().digests.contains("config"));
    // A file that arrives but cannot be stored is not downloaded again in the same run.
    EXPECT_EQ(std::ranges::count(requests, "image/x"), 1);
    EXPECT_EQ(std::ranges::count(requests, tooLong), 1);
    EXPECT_EQ(installed(), "2");

    // Starts a list without the two paths that cannot be stored, and so the version can at last be
    // saved.
    served.erase("md5.txt");
    for (const auto& path : {"config/a.txt", "good", "config/b.txt"})
        publish(path, "new");
    run(200);
    EXPECT_EQ(files->read("config/b.txt"), "new");
    EXPECT_EQ(installed(), "3");
}

TEST_F(UpdaterTest, AFileCutShortIsAskedForLessAndLessOftenAndOneTooLongIsGivenUp) {
    mostFileBytes = 200;
    for (const auto* path : {"cut", "long", "good"})
        package(path, "old");
    publish("cut", "cut short");
    // One byte above the limit of 200 set for this test.
    publish("long", std::string(201, 'x'));
    publish("good", "good");
    cut = {"cut"};
    // The first attempt comes at about 1 s, and the next after pauses of 1, 2, 4, 8, 16, 32 and 64 s.
    run(100 * 60);

    EXPECT_EQ(count(Kind::Success), 0);
    EXPECT_GT(count(Kind::Waiting), 0);
    EXPECT_EQ(files->read("good"), "good");
    // The attempts fall at about 1, 2, 4, 8, 16, 32 and 64 s. The eighth would come at 128 s,
    // after the 100 s of this run.
    EXPECT_EQ(std::ranges::count(requests, "cut"), 7);
    EXPECT_EQ(std::ranges::count(requests, "long"), 1);
    const auto lines = [&](std::string_view words) {
        int count = 0;
        for (auto at = logged.text().find(words); at != std::string::npos;
             at = logged.text().find(words, at + 1))
            ++count;
        return count;
    };
    // Seven failures in a row leave one line in the log.
    EXPECT_EQ(lines("cannot update cut"), 1);
    EXPECT_EQ(lines("cannot update long"), 1);

    cut.clear();
    served["cut"] = "cut short";
    run(65 * 60);
    EXPECT_EQ(count(Kind::Success), 1);
    EXPECT_EQ(files->read("cut"), "cut short");
    // "long" is still given up, so the version is held back although the run succeeds.
    EXPECT_EQ(installed(), "1");
}

TEST_F(UpdaterTest, AListWithNoRecordStartsTheGameButStoresNoVersion) {
    // The second text is what a network's sign-in page might send in place of the list, with a
    // status of success.
    for (const auto* list : {"", "<html>Sign in to this network</html>"}) {
        served["md5.txt"] = list;
        run();
        EXPECT_EQ(count(Kind::Success), 1);
        EXPECT_EQ(installed(), "1");
    }
}

TEST_F(UpdaterTest, KilledAtAnyFrameItLeavesWholeFilesAndTheNextStartFinishes) {
    std::vector<std::string> paths;
    for (int number = 0; number < 8; ++number) {
        package(paths.emplace_back(fmt::format("f{}", number)), "old");
        publish(paths.back(), "new");
    }
    // The downloads begin after a second and take a few frames.
    for (int frames = 62; frames <= 72; ++frames) {
        // Puts back the state before the update, or the files finished in the previous turn would
        // hide what this kill leaves behind.
        std::filesystem::remove_all(files->writablePath() / DOWNLOAD_PATH);
        preferences->setString(kResVersionKey, "1");
        run(frames);
        EXPECT_EQ(installed(), "1");
        for (const auto& path : paths)
            EXPECT_THAT(files->read(path), testing::AnyOf("old", "new"));
        run();
        EXPECT_EQ(installed(), "2");
        for (const auto& path : paths)
            EXPECT_EQ(files->read(path), "new");
    }
}

TEST_F(UpdaterTest, ALongUpdateSavesItsListOnTheWay) {
    for (int number = 0; number < 120; ++number)
        publish(std::to_string(number), "x");
    run(100);
    ASSERT_EQ(count(Kind::Success), 0);
    // The kill comes before the end, yet 101 records are stored, so the next run has 120 - 101 =
    // 19 files left.
    EXPECT_EQ(localList().digests.size(), 101);
    run();
    EXPECT_EQ(count(Kind::Progress), 19);
}

TEST_F(UpdaterTest, AndroidCopiesThePackageOnItsFirstRunInBlocks) {
    device.platformName = Platform::Android;
    for (int number = 0; number < 150; ++number) {
        package(fmt::format("d/{}", number), "packaged");
        publish(fmt::format("d/{}", number), number < 3 ? "changed" : "packaged");
    }
    run(3);
    EXPECT_EQ(count(Kind::Progress), 50);
    // The first block is copied but not yet listed, so a kill here makes the next run copy the
    // package from its beginning.
    EXPECT_THAT(localList().digests, IsEmpty());

    std::filesystem::remove(root.path() / "package/res/d/99");
    run();
    // 150 files to copy and 3 changed ones to download.
    EXPECT_EQ(events.back().total, 153);
    EXPECT_EQ(files->readWritable("cached_res/d/0"), "changed");
    EXPECT_EQ(files->readWritable("cached_res/d/3"), "packaged");
    // The file removed from the package could not be copied, so the version waits until the next
    // run has fetched it from the server.
    EXPECT_EQ(installed(), "1");

    run();
    EXPECT_THAT(requests, ElementsAre("md5.txt", "d/99"));
    EXPECT_EQ(installed(), "2");
}

TEST_F(UpdaterTest, TheSecondPackIsFetchedWhenAskedFor) {
    // With the main pack up to date, the differing version of the second pack decides. Its list
    // has a name of its own, "md51.txt".
    preferences->setString(kResVersionKey, "2");
    preferences->setString(kSecondResKey, "1");
    served = {{"md51.txt", record("extra", "x")}, {"extra", "x"}};
    run();
    EXPECT_EQ(files->read("extra"), "x");
    EXPECT_EQ(preferences->getString(kSecondResKey), "2");
}

TEST_F(UpdaterTest, AnyDifferenceOfVersionCountsAndTheAppsComesFirst) {
    settings->CurrentResVersion = "2";
    EXPECT_EQ(findUpdateNeed(), UpdateNeed::None);
    // findUpdateNeed() does more than answer: it has stored the version of the package as the
    // installed one.
    EXPECT_EQ(installed(), "2");
    // "3" is higher than the server's "2" and still calls for an update, because versions are
    // compared for being different and not for their order.
    preferences->setString(kResVersionKey, "3");
    EXPECT_EQ(findUpdateNeed(), UpdateNeed::MainPack);
    // "2.0" and "2.0.0" differ as text, which is enough. The resource version differs as well, but
    // the new app wins.
    settings->AppVersion = "2.0";
    EXPECT_EQ(findUpdateNeed(), UpdateNeed::NewApp);
    settings->IS_DOWNLOAD_PACKAGE = false;
    EXPECT_EQ(findUpdateNeed(), UpdateNeed::None);
}

}  // namespace
}  // namespace qf::test
