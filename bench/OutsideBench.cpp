// What the client keeps of what a server sends without end: scouting warnings, mails, jobs, fleets, items,
// buildings, missions, flagships, ship designs, ships in fleets, alliance fleets, players in the four friend
// lists, chat lines and buffs with new ids, marquee notices and a login notice. `keptKB` is what the heap
// holds after the messages beyond what it held before them, `nodes` what the scene holds then, and `updateMs`
// what one more update of a held record costs, its redraw included. Peak memory is read from outside, from
// the process:
//
//     /usr/bin/time -v build/release/bin/quillfen-bench --benchmark_filter='warningsKept/100000'

#include <array>
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "bench/Heap.h"
#include "script/framework/TagEnum.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/server2client/Army.h"
#include "script/network/server2client/Chat.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Friend.h"
#include "script/network/server2client/Hero.h"
#include "script/network/server2client/LeagueWar.h"
#include "script/network/server2client/Mission.h"
#include "script/network/server2client/Notice.h"
#include "script/network/server2client/Queue.h"
#include "script/network/server2client/Role.h"
#include "script/network/server2client/Ship.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/basegain/Modules.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/queue/logic/QueueLogic.h"
#include "script/quillfen/ship/logic/ShipyardInfoLogic.h"
#include "script/quillfen/task/Modules.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Buff.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Chat.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Friend.h"
#include "script/stores/Profile_Item.h"
#include "script/stores/Profile_Mail.h"
#include "script/stores/Profile_Merqueue.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Task.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/Profile_World.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

/// Pushed warnings of `range(1)` bytes each, with the radar's list asked for first.
void warningsKept(benchmark::State& state) {
    const std::string words(static_cast<std::size_t>(state.range(1)), 'w');
    for (auto _ : state) {
        test::TestClient client;
        l_profile->world->askForDetectMsg();
        client.server.push(GC_GETDETECTMSG, {});
        const double before = kilobytesInUse();
        for (int i = 0; i < state.range(0); ++i) {
            client.server.push(GC_UPDATEDETECTMSG, {.msg = fmt::format("{}{}|{}", words, i, i % 2 + 1)});
        }
        state.counters["keptKB"] = kilobytesInUse() - before;
        state.counters["kept"] = static_cast<double>(l_profile->world->getDetectMsg().size());
    }
}
BENCHMARK(warningsKept)
    ->Args({1000, 16})
    ->Args({100000, 16})
    ->Args({20000, 2000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Pages of ten mails with new ids into the open mailbox, each page older than the last.
void mailsKept(benchmark::State& state) {
    constexpr int kPage = 10;
    for (auto _ : state) {
        test::TestClient client;
        l_command->createModule(modules::MailPanel);
        client.settle();
        const double before = kilobytesInUse();
        for (int page = 0; page < state.range(0) / kPage; ++page) {
            GetMailListBackMessage answer{.pageNo = page + 1, .totalPageNo = 1000, .totalMailNum = 100000};
            for (int i = 0; i < kPage; ++i) {
                const int n = page * kPage + i;
                answer.mailList.push_back({.mailId = 1000 + n,
                                           .sendName = "(LNT)Ann",
                                           .mailType = 1,
                                           .title = "A letter",
                                           .context = "Raiders near the beacon, two wings of them.",
                                           .createTime = 10'000'000 - n});
            }
            client.server.push(GC_GETMAILLIST, answer);
            client.frames();
        }
        client.wait(state.range(0) / 30.0 + 1);
        state.counters["keptKB"] = kilobytesInUse() - before;
        const std::size_t kept = l_profile->mail->mailsOf(kInboxTab)->size();
        state.counters["kept"] = static_cast<double>(kept);
        state.counters["nodes"] = drive::countNodes(client.scene());
        took(state, kept <= kKeptMails, fmt::format("{} mails kept where a tab keeps {}", kept, kKeptMails));
    }
}
BENCHMARK(mailsKept)->Arg(700)->Arg(7000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Milliseconds that `work` and the frame after it take.
template <class Work>
double millisecondsOf(test::TestClient& client, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    client.frames();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Feeds `state.range(0)` new ids, `feed(id)` pushing the message of one, into a store whose screen is open,
/// and counts what the store `kept()` then; more than `most`, which the rules allow, fails the benchmark.
/// `updateMs` is what the message of a held id costs, its redraw included.
template <class Feed, class Kept>
void feedNewIds(benchmark::State& state, test::TestClient& client, Feed feed, Kept kept, std::size_t most,
                const Node& screen) {
    client.settle();
    const double before = kilobytesInUse();
    const auto start = std::chrono::steady_clock::now();
    for (Long id = 1; id <= state.range(0); ++id) {
        feed(id);
    }
    client.frames();
    state.counters["feedMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // What the stand-in server heard is no memory of the client's.
    client.server.clearSent();
    state.counters["keptKB"] = kilobytesInUse() - before;
    state.counters["kept"] = static_cast<double>(kept());
    state.counters["nodes"] = drive::countNodes(screen);
    state.counters["updateMs"] = millisecondsOf(client, [&] { feed(1); });
    took(state, kept() <= most, fmt::format("{} kept where the rules allow {}", kept(), most));
}

/// Running build jobs of new ids, pushed one by one under the home's job strip unfolded.
void jobsKept(benchmark::State& state) {
    static constexpr Long kNow = 1'000'000'000;
    const auto job = [](Long id, QueueType type = QueueType::Build) {
        return WireQueue{
            id, toInt(type), kNow + 3'600'000,
            fmt::format(R"({{"isFinished":0,"starttime":{},"endtime":{},"type":1,"buildingId":2,)"
                        R"("nowLv":1,"newLv":2,"indexId":7}})",
                        kNow, kNow + 3'600'000)};
    };
    for (auto _ : state) {
        test::TestClient client;
        client.server.push(GC_ROLEINFO_SEND, {.curTimestamp = kNow});
        auto [node, strip] = makeView<QueueControl>();
        node->setPosition({3, 500});
        l_command->addViewToLayer(std::move(node), LayerTag::uiTag);
        client.server.push(GC_RE_QUEUE_LIST, ReQueueListMessage{{job(1), job(2, QueueType::Science)}});
        client.frames();
        strip.logic->onImage_buttonbgClick();
        client.frames();
        if (!took(state, strip.listView_queue->itemCount() == 2, "the strip did not unfold")) break;
        const double before = kilobytesInUse();
        const auto start = std::chrono::steady_clock::now();
        for (Long id = 3; id <= state.range(0); ++id) {
            client.server.push(GC_UPDATE_QUEUE, job(id));
        }
        client.frames();
        state.counters["feedMs"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["keptKB"] = kilobytesInUse() - before;
        const std::size_t kept = l_profile->queue->getQueueList().size();
        std::size_t most = 0;
        for (int type = 0; type < 2000; ++type)
            most += Profile_Queue::slotsOf(QueueType{type});
        took(state, kept <= most, fmt::format("{} jobs kept where the queues have {} slots", kept, most));
        state.counters["kept"] = static_cast<double>(kept);
        state.counters["rows"] = static_cast<double>(strip.listView_queue->itemCount());
        state.counters["nodes"] = drive::countNodes(strip.node());
        state.counters["updateMs"] =
            millisecondsOf(client, [&] { client.server.push(GC_UPDATE_QUEUE, job(1)); });
    }
}
BENCHMARK(jobsKept)->Arg(200)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Fleets of new ids, one update each, into the open fleet list.
void fleetsKept(benchmark::State& state) {
    const auto fleet = [](Long id) {
        return WireArmy{
            .id = id, .heroId = 1, .soldiers = "[]", .flag = 1, .name = "Vanguard", .createArmyTime = id};
    };
    for (auto _ : state) {
        test::TestClient client;
        client.server.push(GC_RE_ARMY_LIST, {{fleet(1)}});
        l_command->createModule(modules::Army);
        feedNewIds(
            state, client, [&](Long id) { client.server.push(GC_ARMY_UPDATE, fleet(id)); },
            [] { return l_profile->army->getArmyList().size(); }, Profile_Army::mostFleets(),
            l_command->getModuleByName(modules::Army)->node());
    }
}
BENCHMARK(fleetsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Rows of a sheet: the most records of it that a store may keep.
std::size_t rowsOf(const SheetAccessor& sheet) {
    return sheet.getKeyList().size();
}

/// Items of ids that no item sheet lists, with the bag open.
void itemsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        client.server.push(GC_RE_ITEM_LIST, {});
        l_command->createModule(modules::Bag, 3);
        const std::size_t most =
            rowsOf(l_cfg2profile->item_Item_Use) + rowsOf(l_cfg2profile->item_Item_Equip);
        feedNewIds(
            state, client,
            [&](Long id) {
                client.server.push(GC_UPDATE_ITEM, {{{static_cast<int>(700'000 + id), 2}}});
            },
            [] { return l_profile->item->getItemList().size(); }, most,
            l_command->getModuleByName(modules::Bag)->node());
    }
}
BENCHMARK(itemsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Buildings on plots that the city does not have, of every kind in turn.
void buildingsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        client.server.push(GC_GETBUILDING, {});
        const auto& kinds = l_cfg2profile->building_Building;
        const std::size_t most = rowsOf(l_cfg2profile->building_Location_Building_Location) * rowsOf(kinds);
        const auto kindIds = kinds.sortedIds();
        feedNewIds(
            state, client,
            [&](Long id) {
                const int kind = kindIds[static_cast<std::size_t>(id) % kindIds.size()];
                client.server.push(GC_BUILDINGUPDATE, {static_cast<int>(100 + id), kind, 1, 1});
            },
            [] { return l_profile->building->getBuildingList().size(); }, most, client.scene());
    }
}
BENCHMARK(buildingsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Missions of ids that no mission sheet lists, of the three kinds in turn, with the missions open.
void missionsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        l_command->createModule(modules::Task, TaskType::Main);
        const std::size_t most = rowsOf(l_cfg2profile->quest_daily_quest) +
                                 rowsOf(l_cfg2profile->quest_main_quest) +
                                 rowsOf(l_cfg2profile->quest_time_quest);
        feedNewIds(
            state, client,
            [&](Long id) {
                client.server.push(GC_MISSION_TRIGGER, {{.missionId = static_cast<int>(900'000 + id)},
                                                        static_cast<int>(id % 3 + 1)});
            },
            [] {
                std::size_t held = 0;
                for (const TaskType kind : {TaskType::Daily, TaskType::Main, TaskType::Time})
                    held += l_profile->task->getTaskListByType(kind).size();
                return held;
            },
            most, l_command->getModuleByName(modules::Task)->node());
    }
}
BENCHMARK(missionsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Flagships of new ids, with the flagships open.
void flagshipsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        const int kind = l_cfg2profile->hero_Hero.sortedIds().front();
        client.server.push(GC_RE_HERO_LIST, {});
        l_command->createModule(modules::Flagship);
        feedNewIds(
            state, client,
            [&](Long id) {
                client.server.push(GC_HERO_UPDATE, {{.id = id, .heroTemplateId = kind, .level = 1}});
            },
            [] { return l_profile->flagShip->getHeroList().size(); }, Profile_FlagShip::kMostFlagships,
            l_command->getModuleByName(modules::Flagship)->node());
    }
}
BENCHMARK(flagshipsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The light yard's corvette tab open, over designs of the first class.
struct OpenYard {
    explicit OpenYard(test::TestClient& client) {
        BuildingData building;
        building.buildingId = toInt(BuildingType::LightShipyard);
        yard = &addView<ShipyardInfoControl>(client.scene(), building);
    }
    ShipyardInfoControl* yard = nullptr;
};

WireSoldierTemplate corvette(Long id) {
    return {.id = id,
            .templateId = 40'101,
            .templateType = 1,
            .templateName = "Dart",
            .isActive = 1,
            .shipType = 1,
            .parts = std::string{l_cfg2profile->ship_Parts_Ship_Templet.getParts(40'101)}};
}

/// Designs of new ids, each of the first class, with the yard open.
void designsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        const OpenYard open(client);
        feedNewIds(
            state, client, [&](Long id) { client.server.push(GC_SOLDIER_TEMPLATE_UPDATE, corvette(id)); },
            [] { return l_profile->ship->getTemplateList(ShipType::Type1).size(); },
            Profile_Ship::kMostDesigns, open.yard->node());
    }
}
BENCHMARK(designsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Stacks in fleets of new ids, all of one design, with the yard open.
void stacksKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        const OpenYard open(client);
        client.server.push(GC_SOLDIER_TEMPLATE_UPDATE, corvette(1));
        const auto design = l_profile->ship->getTemplate(ShipType::Type1, 1);
        feedNewIds(
            state, client,
            [&](Long id) {
                client.server.push(GC_SOLDIER_UPDATE,
                                   {.id = id, .templateId = 1, .shipType = 1, .num = 3, .flag = 2});
            },
            [&] { return design->ship.inUse.size(); }, mostStacksInFleets(ShipType::Type1),
            open.yard->node());
    }
}
BENCHMARK(stacksKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Alliance fleets of new ids, one update each, with the alliance's fleet list open.
void allianceFleetsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        client.server.push(GC_GET_LEAGUEARMY_LIST, {});
        l_command->createModule(modules::Army, KJ_TYPE::Alliance);
        feedNewIds(
            state, client,
            [&](Long id) {
                client.server.push(GC_GET_LEAGUEARMY, {.id = id,
                                                       .heroId = 1,
                                                       .soldiers = "[]",
                                                       .flag = 1,
                                                       .name = "Aegis",
                                                       .createArmyTime = id});
            },
            [] { return l_profile->unionShip->getLeagueArmyList().size(); },
            Profile_UnionShip::mostLeagueFleets(), l_command->getModuleByName(modules::Army)->node());
    }
}
BENCHMARK(allianceFleetsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Players of new ids added one by one to the list of `range(1)`, shown on its tab of the friend screen.
void friendsKept(benchmark::State& state) {
    const FriendType kind{static_cast<int>(state.range(1))};
    constexpr std::array kTabs{"button_resource", "button_queue", "button_ship", "button_other"};
    for (auto _ : state) {
        test::TestClient client;
        l_command->createModule(modules::Friends_List);
        client.settle();
        client.tap(kTabs.at(static_cast<std::size_t>(toInt(kind) - 1)));
        client.server.push(GC_GETFRIENDLIST, {.friType = toInt(kind)});
        feedNewIds(
            state, client,
            [&](Long id) {
                UpdateFriendMessage added;
                added.roleId = 50'000'000 + id;
                added.roleName = fmt::format("Ann {}", id);
                added.friType = toInt(kind);
                added.udpateType = kFriendAdded;
                client.server.push(GC_UPDATEFRIEND, added);
            },
            [&] { return l_profile->friend_->getFriendList(kind).size(); }, mostListed(kind),
            l_command->getModuleByName(modules::Friends_List)->node());
        // The rows are added over frames.
        client.wait(10);
        state.counters["nodes10s"] =
            drive::countNodes(l_command->getModuleByName(modules::Friends_List)->node());
    }
}
BENCHMARK(friendsKept)
    ->ArgsProduct({{2000, 20000}, {1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Lines from senders of new ids into the open world channel.
void chatKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        l_command->createModule(modules::Friends_Chat, {.channel = ChatType::World});
        client.server.push(GC_GETCHATLIST, {.chatType = toInt(ChatType::World)});
        feedNewIds(
            state, client,
            [&](Long id) {
                UpdateChatMessage line;
                line.chatType = toInt(ChatType::World);
                line.chatRoleId = 50'000'000 + id;
                line.chatRoleName = "Ann";
                line.isSelf = 2;
                line.content = "Raiders near the beacon, two wings of them.";
                client.server.push(GC_UPDATECHAT, line);
            },
            [] { return l_profile->chat->getChatListByType(ChatType::World).size(); }, kMostChatLines,
            l_command->getModuleByName(modules::Friends_Chat)->node());
    }
}
BENCHMARK(chatKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Running buffs of new effects, with the base's buffs open.
void buffsKept(benchmark::State& state) {
    for (auto _ : state) {
        test::TestClient client;
        client.server.push(GC_GETBUFFLIST, {});
        l_command->createModule(modules::BaseGain);
        feedNewIds(
            state, client,
            [&](Long id) {
                client.server.push(GC_UPDATEBUFF, {.id = id,
                                                   .buffId = static_cast<int>(id),
                                                   .buffValue = 500,
                                                   .buffEndTime = 4'000'000'000'000});
            },
            [] { return l_profile->buff->getBuffList().size(); }, rowsOf(l_cfg2profile->effect_Effect),
            l_command->getModuleByName(modules::BaseGain)->node());
    }
}
BENCHMARK(buffsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Marquee notices of 2 kB each.
void noticesKept(benchmark::State& state) {
    const std::string words(2048, 'n');
    for (auto _ : state) {
        test::TestClient client;
        const double before = kilobytesInUse();
        for (int i = 0; i < state.range(0); ++i) {
            client.server.push(GC_SENDNOTICE, {.playCount = 3, .intervalTime = 10, .disContent = words});
        }
        state.counters["keptKB"] = kilobytesInUse() - before;
        const std::size_t kept = l_profile->merqueue->MerqueueCount();
        state.counters["kept"] = static_cast<double>(kept);
        took(state, kept <= Profile_Merqueue::kKeptNotices,
             fmt::format("{} notices kept where the marquee keeps {}", kept, Profile_Merqueue::kKeptNotices));
    }
}
BENCHMARK(noticesKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A login notice of `range(0)` kB of coloured text, as the notice host serves it.
void noticeShown(benchmark::State& state) {
    const std::string open = "[fontColor=E6F0FF]";
    const std::string close = "[/fontColor]";
    std::string body = open;
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 10;
    for (std::size_t i = 0; body.size() + close.size() < bytes; ++i)
        body += i % 40 == 39 ? '#' : 'a';
    body += close;
    for (auto _ : state) {
        test::TestClient client;
        client.http.answer("/update_notice_", body);
        const double before = kilobytesInUse();
        showLoginScene();
        client.frames(4);
        state.counters["keptKB"] = kilobytesInUse() - before;
        state.counters["shown"] = client.shown("Notice") ? 1 : 0;
        state.counters["nodes"] = drive::countNodes(client.scene());
    }
}
BENCHMARK(noticeShown)->Arg(2)->Arg(8)->Arg(9)->Arg(2048)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
