/*
 * Runs a sandbox through the calls a client or its host would make and checks the replies, the
 * state file and the log. The tests share a fixture with a clock they move by hand, a temporary
 * folder and at most one sandbox, and a second start on the same state file stands for a restart.
 * Moving the clock does no work by itself: what has fallen due is done by the next update or the
 * next start. Players and their state live inside the sandbox, so a reference to them ends with it
 * at the following start.
 */
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DiskFile.h"
#include "platform/storage/Md5.h"
#include "script/base/util/StringUtil.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Mail.h"
#include "script/network/client2server/Queue.h"
#include "script/network/client2server/Role.h"
#include "script/network/server2client/Notice.h"
#include "script/settings/PackageDefine.h"
#include "tests/support/SandboxClient.h"
#include "tests/support/TempFiles.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/handlers/Army.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Mail.h"
#include "tools/sandbox/handlers/Ship.h"
#include "tools/sandbox/handlers/Vip.h"
#include "tools/wire/Forger.h"
#include "tools/wire/MessageCatalogue.h"

namespace qf::sandbox {
namespace {

using test::SandboxClient;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SandboxTest : public testing::Test {
protected:
    /// Ends the running sandbox, if there is one, and starts another on the same file.
    Sandbox& start(Start from, Features features = allFeatures()) {
        // The old sandbox is destroyed before the next is built, so its last state is on disk by
        // the time the new one reads the file. References taken from the old one dangle from here
        // on.
        return sandbox.emplace(clock, Options{.stateFile = stateFile, .start = from}, std::move(features));
    }

    // The call is a page name with its query, already percent-encoded. A missing answer or one
    // that is not JSON throws, which fails the test at once.
    nlohmann::json passport(const std::string& call) {
        return nlohmann::json::parse(sandbox->get("/passport/user/" + call).value());
    }

    // Game times are in milliseconds and the clock takes seconds. The cast comes before the
    // division so that half a second advances by 0.5 and not by 0.
    void pass(Long millis) {
        clock.advance(static_cast<double>(millis) / kSecond);
        sandbox->update();
    }

    // Declared first and so destroyed last: it also captures what the sandbox logs while it shuts
    // down.
    log::Capture logged;
    VirtualClock clock;
    test::TempDir folder;
    // Built from the folder, so it must stay declared after it. A test may assign another path
    // before it calls start.
    std::filesystem::path stateFile = folder.path() / "state.json";
    // Declared last and so destroyed first, while the clock and the folder it works with still
    // exist.
    std::optional<Sandbox> sandbox;
};

TEST_F(SandboxTest, AnAccountLeadsToARoleAndItsSecretsAreNotKept) {
    SandboxClient client{start(Start::New)};
    // The %26 is an ampersand within the name; a bare one would end the parameter, leaving just
    // "a". A true result here means that the name is still free.
    EXPECT_TRUE(passport("verifyusername.go?username=a%26b")["result"]);
    EXPECT_TRUE(passport("register.go?username=a%26b&password=my+secret")["result"]);
    EXPECT_FALSE(passport("verifyusername.go?username=a%26b")["result"]);
    EXPECT_FALSE(passport("register.go?username=a%26b&password=other")["result"]);
    // A lone byte 0xFF is not valid UTF-8, so it cannot be part of a name.
    EXPECT_FALSE(passport("register.go?username=%ff&password=other")["result"]);
    EXPECT_FALSE(passport("clientlogin.go?username=a%26b&password=other")["result"]);
    // The password was registered with a plus sign and is given here with %20. Both decode to a
    // space, so the two must match.
    const std::string info = passport("clientlogin.go?username=a%26b&password=my%20secret")["info"];
    // The info is the name, the token and the name again, parted by commas, so the token is field
    // 1.
    const std::string token = StringUtil::split(info, ',').at(1);
    EXPECT_EQ(info, "a&b," + token + ",a&b");

    // A wrong token leaves the link signed out, and a request for a role on such a link gets no
    // answer at all, not even a refusal.
    client.send(CG_LOGIN_MESSAGE, {2, "a&b", "other"});
    EXPECT_EQ(client.last(GC_LOGIN_MESSAGE).act, 0);
    client.send(CG_ROLE_CREATE_REV, {"Ada", "1", "Port"});
    EXPECT_THAT(client.connection().outbox, IsEmpty());

    client.send(CG_LOGIN_MESSAGE, {2, "a&b", token});
    EXPECT_EQ(client.last(GC_LOGIN_MESSAGE).act, 1);
    // The accepted name has to come last: it creates the role, while a refusal leaves the link
    // free to ask again.
    for (const auto& [name, result] : {std::pair{"Sable Kesh", NameResult::Taken},
                                       {" ", NameResult::BadLength},
                                       {"a|b", NameResult::BadCharacter},
                                       {"Ada", NameResult::Ok}}) {
        client.send(CG_ROLE_CREATE_REV, {name, "1", "Port"});
        EXPECT_EQ(client.last(GC_CREATE_ROLE_SEND).status, toInt(result)) << name;
    }

    sandbox->flush();
    // File and log are joined so that one check covers both. Finding "Ada" proves that the state
    // was written; without it, the two absences would also hold for an empty file.
    const std::string kept = disk::read(stateFile).value() + logged.text();
    EXPECT_THAT(kept, testing::AllOf(HasSubstr("Ada"), Not(HasSubstr("my secret")), Not(HasSubstr(token))));
}

TEST_F(SandboxTest, ProgressSurvivesARestartAndWorkGoesOnMeanwhile) {
    Player& before = SandboxClient{start(Start::Veteran)}.enterGame();
    // Copied, as is the building taken from it, because the player they come from is gone after
    // the restart.
    const auto buildings = before.state<BuildingsState>().buildings;
    const WireBuilding rising = *findBy(buildings, &WireBuilding::state, 2);
    // Spends the whole stock, so that whatever is found after the restart must have been produced
    // in between.
    ASSERT_TRUE(pay(before, {.resourceA = before.state<Wallet>().resourceA}));
    // 2^53 + 1 is 9007199254740993, the first whole number a double cannot hold. Had the gold
    // passed through a double on its way to disk and back, it would end in 992.
    before.state<Wallet>().gold = (Long{1} << 53) + 1;

    // The kind of start does not replace a player who is already in the file: the gold set above
    // outlasts this New start and the Veteran one below.
    EXPECT_EQ(SandboxClient{start(Start::New)}.enterGame().identity.roleName, "ada");

    // No update follows, so the month passes as time in which no sandbox was at work.
    clock.advance(30 * 24 * 3600);
    SandboxClient client{start(Start::Veteran)};
    Player& after = client.enterGame();
    // The building was finished before the client signed in, so its new level is part of the state
    // and no separate message announces it.
    EXPECT_THAT(client.received(GC_BUILDINGUPDATE), IsEmpty());
    EXPECT_EQ(findBy(after.state<BuildingsState>().buildings, &WireBuilding::indexId, rising.indexId)->level,
              rising.level + 1);
    EXPECT_EQ(after.state<Wallet>().gold, (Long{1} << 53) + 1);

    EXPECT_GT(after.state<Wallet>().resourceA, 0);

    // A day is enough to fill the stores. The further hour must then add nothing, which shows that
    // production stops at the limit instead of running on.
    pass(kDay);
    const Long stored = after.state<Wallet>().resourceA;
    pass(kHour);
    EXPECT_EQ(after.state<Wallet>().resourceA, stored) << "the stores are full";
}

TEST_F(SandboxTest, AChangeIsOnDiskWithinASecondAndWhatIsOnDiskIsAWholeState) {
    const auto onDisk = [&](std::string_view text) {
        // The writer has a thread of its own.
        for (int tries = 0; tries < 200; ++tries) {
            // A file that is missing or cannot be read counts as not holding the text. The search
            // gives up after 200 tries of 10 ms, about two seconds of real time, and an expected
            // absence takes all of it.
            if (disk::read(stateFile).value_or("").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        return false;
    };
    Sandbox& running = start(Start::Veteran);
    SandboxClient{running}.enterGame("bo");
    SandboxClient client{running};
    Player& player = client.enterGame("ada");
    // Gets everything so far onto the disk, so that the gold set next is a change of its own with
    // a full interval ahead of it.
    running.flush();
    ASSERT_TRUE(onDisk("\"bo\""));

    player.state<Wallet>().gold = 7'654'321;
    client.send(CG_GETBUILDING);
    // Two halves make one save interval. After the first the change must still be in memory alone,
    // and after the second it must be in the file.
    pass(Sandbox::kSaveEvery / 2);
    EXPECT_FALSE(onDisk("7654321")) << "saved at every request";
    pass(Sandbox::kSaveEvery / 2);
    EXPECT_TRUE(onDisk("7654321"));

    // As a kill would leave it, with the sandbox still running: a state that starts, offline players and all.
    const std::filesystem::path left = folder.path() / "left.json";
    // Copied while the sandbox runs, so the copy holds what the periodic save wrote and nothing
    // that an orderly end would add.
    std::filesystem::copy_file(stateFile, left);
    VirtualClock otherClock;
    // Has its own clock and file, because the first sandbox is still running and still owns the
    // original.
    Sandbox after{otherClock, Options{.stateFile = left, .start = Start::Veteran}};
    SandboxClient again{after};
    EXPECT_EQ(again.enterGame("ada").state<Wallet>().gold, 7'654'321);
    EXPECT_EQ(SandboxClient{after}.enterGame("bo").identity.roleName, "Aster Vane");
    EXPECT_THAT(logged.text(), Not(HasSubstr("starts afresh")));
}

TEST_F(SandboxTest, ADamagedStateFileIsSetAside) {
    // Valid JSON of the wrong shape, a number where a list belongs, so the damage shows only once
    // the fields are read.
    folder.write("state.json", R"({"accounts": 3})");
    SandboxClient{start(Start::New)}.enterGame();
    sandbox->flush();
    EXPECT_THAT(logged.text(), HasSubstr("is set aside"));
    // Two entries: the damaged file under its new name and the fresh state. A single one would
    // mean that the damaged file was lost.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 2);
}

/// Works in another folder for as long as it lives.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    // A copy would switch the folder back a second time, at whatever moment it happened to end.
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    ~InFolder() { std::filesystem::current_path(before_); }

private:
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change.
    std::filesystem::path before_ = std::filesystem::current_path();
};

TEST_F(SandboxTest, TheStateIsKeptWhereverItsPathPoints) {
    // A local, so it ends before the fixture's folder does, and that folder is no longer the
    // working one when it is removed.
    const InFolder working{folder.path()};
    // As the command line gives them: a bare name was once never written, for want of a folder to make.
    const std::pair<std::filesystem::path, std::filesystem::path> paths[] = {
        {"bare.json", "bare.json"},
        {"./dotted.json", "dotted.json"},
        {"new/folders/nested.json", "new/folders/nested.json"},
        {"new/../up.json", "up.json"},
        {folder.path() / "absolute.json", "absolute.json"},
    };
    for (const auto& [given, kept] : paths) {
        stateFile = given;
        SandboxClient{start(Start::New)}.enterGame();
        // Ending the sandbox writes its last state, so the file must exist right after this line.
        sandbox.reset();
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.path() / kept)) << given;
        // Starting again on the same path must find the account made above, which shows that the
        // path is read the way it is written.
        EXPECT_EQ(start(Start::New).accounts().accounts.size(), 1) << given;
    }
    EXPECT_THAT(logged.text(), Not(HasSubstr("cannot write")));
}

TEST_F(SandboxTest, AStateFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    // A folder in its place cannot be read even by root, who reads any file whatever its mode.
    std::filesystem::create_directory(stateFile);
    // Gives the folder some content, so that the checks below can tell an untouched folder from
    // one that was replaced.
    folder.write("state.json/inside", "kept");
    EXPECT_THROW(start(Start::New), std::runtime_error);
    EXPECT_EQ(disk::read(stateFile / "inside"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
}

TEST_F(SandboxTest, AStateWhoseNumbersCannotGoOnIsRefusedAndKept) {
    // The doubled braces are fmt's escape for a literal one, and the two raw strings join into a
    // single line of JSON.
    const auto role = [](std::string_view id) {
        return fmt::format(R"([{{"account":"ada","start":0,"roleId":{},"roleName":"Ada","img":"1",)"
                           R"("cityName":"Port","createTime":1}}])",
                           id);
    };
    const auto state = [](std::string_view lastId, std::string_view players = "[]", int port = 0) {
        return fmt::format(R"({{"httpPort":{},"gamePort":0,"lastId":{},"accounts":[],"players":{}}})", port,
                           lastId, players);
    };
    const struct {
        std::string_view name;
        std::string text;
        std::string_view reason;
    } cases[] = {
        {"a last id near the top", state("9223372036854775600"), "lastId 9223372036854775600"},
        {"a last id just past the room", state("4611686018427387905"), "would overflow"},
        {"a negative last id", state("-5"), "lastId -5"},
        {"a role above the last id", state("10000001", role("10000002")), "the id 10000002"},
        {"a role of no id", state("10000001", role("0")), "the id 0"},
        {"a port past the last", state("10000001", "[]", 70000), "a port of 70000"},
    };
    // New ids follow the last id, so a role above it would in time share its id with another: with
    // 10000001 as the last, the next role would be 10000002 as well. The id that is just past the
    // room is 2^62 + 1.
    for (const auto& [name, text, reason] : cases) {
        SCOPED_TRACE(name);
        folder.write("state.json", text);
        try {
            start(Start::New);
            // Reached only if the start did not throw. The failure is recorded without an
            // exception, so the catch below does not swallow it.
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(reason), HasSubstr("state.json is kept")));
        }
        // The refused file keeps its exact text and, as the count below shows, has no second file
        // beside it.
        EXPECT_EQ(disk::read(stateFile), text);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
    }
    // Within the room, a world goes on.
    folder.write("state.json", state("4611686018427387000"));
    SandboxClient client{start(Start::New)};
    // The next id is the last one plus one. The last id given here is 904 below 2^62, so it is
    // accepted.
    EXPECT_EQ(client.enterGame().identity.roleId, 4611686018427387001);
}

TEST_F(SandboxTest, ASecondSignInSendsTheOlderLinkOfItsRoleAwayWithTheReason) {
    const struct {
        std::string_view name;
        std::string account;
        bool sameLink;
        bool kicked;
    } cases[] = {{"the same account", "ada", false, true},
                 {"another account", "bo", false, false},
                 {"the same link again", "ada", true, false}};
    for (const auto& [name, account, sameLink, kicked] : cases) {
        SCOPED_TRACE(name);
        Sandbox& sandbox = start(Start::Veteran);
        SandboxClient older{sandbox};
        older.enterGame("ada");
        // Stays empty when the older link itself signs in again; a second link is opened just for
        // the other two cases.
        std::optional<SandboxClient> newer;
        (sameLink ? older : newer.emplace(sandbox)).enterGame(account);
        const auto sentAway = older.received(GC_KICKSPERSON);
        EXPECT_EQ(older.connection().closing, kicked);
        if (!kicked) {
            EXPECT_THAT(sentAway, IsEmpty());
            continue;
        }
        ASSERT_EQ(sentAway.size(), 1U);
        EXPECT_EQ(sentAway[0].reason, "Signed in elsewhere.");
        // The newer link exists here, since a case that expects a kick never reuses the older
        // link.
        EXPECT_THAT(newer->received(GC_KICKSPERSON), IsEmpty());
        EXPECT_FALSE(newer->connection().closing);
    }
}

TEST_F(SandboxTest, EveryRequestIsAnsweredWhateverItHolds) {
    for (const Start from : {Start::New, Start::Veteran}) {
        Sandbox unsaved{clock, {.start = from}};
        unsaved.accounts().add("ada", "pw");
        const auto connection = unsaved.game().accept();
        // A link without a sign-in and a role gets no answers, so both come first; otherwise the
        // loop would fail on silence that is correct.
        unsaved.receive(
            connection,
            encodeMessage(CG_LOGIN_MESSAGE.id, RecordView{LoginRevMessage{2, "ada", "pw"}})->bytes());
        unsaved.receive(connection, encodeMessage(CG_ROLE_CREATE_REV.id,
                                                  RecordView{CreateRoleRevMessage{"Ada", "1", "Port"}})
                                        ->bytes());
        wire::Forger forger{1};
        for (const wire::MessageKind& kind : wire::allMessages()) {
            // Kinds that are not requests run no rounds. Each request kind gets five forged
            // frames, all on the same link and role, so later frames meet whatever the earlier
            // ones changed.
            for (int round = 0; kind.isRequest && round < 5; ++round) {
                // Cleared each time, or an earlier answer would pass for the answer to this frame.
                connection->outbox.clear();
                unsaved.receive(connection, forger.frame(kind));
                ASSERT_THAT(connection->outbox, Not(IsEmpty())) << kind.constant;
            }
        }
    }
}

TEST_F(SandboxTest, ARequestWithoutAHandlerIsListedAndOneWithTwoIsAMistake) {
    // Even with no features a client can enter the game, so signing in and creating a role do not
    // depend on a registered handler.
    SandboxClient client{start(Start::New, Features{})};
    client.enterGame();
    client.send(CG_GETBUILDING);
    EXPECT_FALSE(client.last(GC_COMMON_RESULT_MSG).succeeded());
    // The list must hold exactly this name, which also shows that entering the game sent nothing
    // unhandled.
    EXPECT_THAT(sandbox->game().unhandledRequests(), ElementsAre("CG_GETBUILDING"));

    // The full set already handles this request, and adding a second handler throws instead of
    // replacing the first.
    EXPECT_THROW(allFeatures().on(CG_GETBUILDING, [](Player&) {}), std::logic_error);
}

TEST_F(SandboxTest, APriceIsPaidWholeOrNotAtAll) {
    SandboxClient client{start(Start::Veteran)};
    Player& player = client.enterGame();
    const Goods owned = player.state<Wallet>();
    const int cards = owned.countOf(ChangeNamesMessage::kRenameItem);
    // Three prices that must fail: one payable in resourceA but one gold too dear, one with a
    // negative amount, and one that lists the same card twice. With 3 cards the last asks for 3
    // and then 1, each affordable alone but 4 in total.
    for (const Goods& price :
         {Goods{.resourceA = 1, .gold = owned.gold + 1}, Goods{.fuel = -1},
          Goods{.items = {{ChangeNamesMessage::kRenameItem, cards}, {ChangeNamesMessage::kRenameItem, 1}}}}) {
        EXPECT_FALSE(pay(player, price));
    }
    // No stock update was sent, so the affordable part of a refused price was not taken either.
    EXPECT_THAT(client.received(GC_UPDATERES), IsEmpty());

    EXPECT_TRUE(pay(player, {.fuel = 1, .gold = 2, .items = {{ChangeNamesMessage::kRenameItem, cards}}}));
    EXPECT_EQ(wire::toJson(client.last(GC_UPDATERES)), wire::toJson(UpdateResMessage{7, owned.fuel - 1}));
    EXPECT_EQ(client.last(GC_UPDATE_ROLEINFO_STONE).stone, owned.gold - 2);
    // Spending the very last card is allowed, and the client is told of a count of 0 instead of
    // the item vanishing from the list.
    EXPECT_EQ(client.last(GC_UPDATE_ITEM).UpdateItemList.at(0).num, 0);
}

TEST_F(SandboxTest, RenamingCostsACard) {
    SandboxClient client{start(Start::New)};
    Player& player = client.enterGame();
    client.send(CG_CHANGE_NAMES, {"Grace", "2", "Newport"});
    // A new role owns no card, so the request is refused with code 5; the same request succeeds
    // once a card is granted.
    EXPECT_EQ(client.last(GC_COMMON_RESULT_MSG).result, "5");

    grant(player, {.items = {{ChangeNamesMessage::kRenameItem, 1}}});
    client.send(CG_CHANGE_NAMES, {"Grace", "2", "Newport"});
    EXPECT_TRUE(client.last(GC_COMMON_RESULT_MSG).succeeded());
    EXPECT_EQ(client.last(GC_ROLEINFO_SEND).roleName, "Grace");
    EXPECT_EQ(client.last(GC_CHANGECITYNAME).cityName, "Newport");
    EXPECT_EQ(player.state<Wallet>().countOf(ChangeNamesMessage::kRenameItem), 0);
}

TEST_F(SandboxTest, EveryLetterInAMailboxComesFromACommanderWhomAReplyFinds) {
    for (const auto& [from, account] : {std::pair{Start::New, "ada"}, {Start::Veteran, "bo"}}) {
        SandboxClient client{start(from)};
        const std::vector<WireMail> mails = client.enterGame(account).state<MailState>().mails;
        int letters = 0;
        for (const WireMail& mail : mails) {
            if (mail.mailType != toInt(MailType::Letter) && mail.mailType != toInt(MailType::Saved)) continue;
            ++letters;
            // A reply names the sender as the mailbox shows it, without an alliance's tag.
            const std::string& name = mail.sendName;
            // For "(ABC)Ada" the tag ends at 4 and the sender is "Ada". A name that lacks either
            // bracket is used whole.
            const std::size_t tagEnd = name.find(')');
            const std::string sender =
                name.starts_with('(') && tagEnd != std::string::npos ? name.substr(tagEnd + 1) : name;
            client.send(CG_SEARCHMAILTARGET, {sender});
            EXPECT_EQ(client.last(GC_SEARCHMAILTARGET).result, SearchMailTargetBackMessage::kFound)
                << mail.title << " from " << name;
        }
        // A veteran must have at least one letter, or the loop above would have checked nothing. A
        // new role must have none.
        EXPECT_EQ(letters > 0, from == Start::Veteran);
    }
}

TEST_F(SandboxTest, AJobEndsInItsTimeOrWithinAVipsFreeMinutes) {
    SandboxClient client{start(Start::Veteran)};
    Player& player = client.enterGame();
    QueueSlot& build = *findBy(player.state<Queues>().slots, &QueueSlot::type, QueueType::Build);
    // With no slot free, every building slot is busy, so the one found above holds a running job.
    ASSERT_EQ(freeSlot(player, QueueType::Build), nullptr);

    client.send(CG_FINISH_QUEUE, {build.id});
    EXPECT_TRUE(build.running);
    // Cuts all but one minute of what is left: with ten minutes to go, it takes off 540 seconds.
    // The same request that was refused above now falls within the free minutes.
    shortenJob(player, build, static_cast<double>(build.endtime - player.now() - kMinute) / kSecond);
    client.send(CG_FINISH_QUEUE, {build.id});
    const auto param = nlohmann::json::parse(client.last(GC_UPDATE_QUEUE).param);
    EXPECT_EQ(param["isFinished"], 1);
    EXPECT_EQ(param["newLv"], client.last(GC_BUILDINGUPDATE).level);

    const QueueSlot& research = *findBy(player.state<Queues>().slots, &QueueSlot::type, QueueType::Science);
    // Stops one second short of the end, where nothing may arrive yet. The next step lands exactly
    // on the end time, which already counts as finished.
    pass(research.endtime - player.now() - kSecond);
    EXPECT_THAT(client.received(GC_UPDATETECH), IsEmpty());
    pass(kSecond);
    EXPECT_THAT(client.received(GC_UPDATETECH), testing::SizeIs(1));
}

TEST_F(SandboxTest, TheVeteransFleetsFitTheirFlagshipsAndTheStock) {
    Player& player = SandboxClient{start(Start::Veteran)}.enterGame();
    const auto& ships = player.state<ShipsState>();
    for (const WireSoldier& stack : ships.stacks)
        EXPECT_GT(stack.num, 0) << stack.templateId;

    ASSERT_THAT(player.state<ArmiesState>().armies, Not(IsEmpty()));
    for (const WireArmy& army : player.state<ArmiesState>().armies) {
        // The army carries its fleet as JSON text inside a string field, and each stack names its
        // design by an id that is text too.
        const auto stacks = wire::fromJson<std::vector<FleetStack>>(army.soldiers).value();
        double tons = 0;
        for (const FleetStack& stack : stacks) {
            const auto* design =
                findBy(ships.designs, &WireSoldierTemplate::id, toLong(stack.templateId).value());
            // The parts give the tonnage of one ship, so it is multiplied by the number in the
            // stack: three ships of 20 tons take 60 of the flagship's room.
            tons += partsTotal(player.sheets, design->parts, "Tonnage") * stack.num;
        }
        EXPECT_GT(tons, 0);
        EXPECT_LE(tons, tonnageOf(player.sheets,
                                  *findBy(player.state<HeroesState>().heroes, &WireHero::id, army.heroId)));
    }
}

TEST_F(SandboxTest, TheUpdateThatTheAreaListNamesIsWhole) {
    start(Start::New);
    // Read with the client's own parser, so the test follows the same addresses that a client
    // would.
    const auto settings = parseSettings(clientSettings(sandbox->ports)).settings.value();
    const std::string areas = sandbox->get(settings.AREA_LIST_URL()).value();
    // Splitting at the quotes makes the value field 1: resversion="12" gives 12. If the attribute
    // is missing, substr throws and the test fails.
    const std::string version = StringUtil::split(areas.substr(areas.find("resversion=")), '"').at(1);
    // It has to differ from the version the client already has, or there would be no update to
    // fetch.
    EXPECT_NE(version, settings.CurrentResVersion);

    const std::string base = "/res/" + version + '/';
    // Records are parted by carriage returns, and each is a path and its MD5 digest joined by an
    // at sign.
    const auto records = StringUtil::split(sandbox->get(base + "md5.txt").value(), '\r');
    ASSERT_THAT(records, Not(IsEmpty()));
    for (const std::string& record : records) {
        const auto pathAndDigest = StringUtil::split(record, '@');
        const std::string sheet = sandbox->get(base + pathAndDigest.at(0)).value();
        EXPECT_EQ(md5Hex(sheet), pathAndDigest.at(1));
        EXPECT_GT(Sheet::parse(sheet)->rows().size(), 1U);
    }
    // A path that climbs out of the version's folder yields nothing.
    EXPECT_FALSE(sandbox->get(base + "../../language/LangAuto.txt"));
}

}  // namespace
}  // namespace qf::sandbox
