// What the client keeps of what a server sends without end: scouting warnings, mails, jobs and fleets with
// new ids, marquee notices and a login notice. `keptKB` is what the heap holds after the messages beyond what
// it held before them, `nodes` what the scene holds then, and `updateMs` what one more update of a held
// record costs, its redraw included. Peak memory is read from outside, from the process:
//
//     /usr/bin/time -v build/release/bin/quillfen-bench --benchmark_filter='warningsKept/100000'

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
#include "script/network/server2client/Notice.h"
#include "script/network/server2client/Queue.h"
#include "script/network/server2client/Role.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/army/Modules.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/queue/logic/QueueLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_Mail.h"
#include "script/stores/Profile_Merqueue.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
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
        state.counters["kept"] = static_cast<double>(l_profile->mail->mailsOf(kInboxTab)->size());
        state.counters["nodes"] = drive::countNodes(client.scene());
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
        state.counters["kept"] = static_cast<double>(l_profile->queue->getQueueList().size());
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
        client.settle();
        const double before = kilobytesInUse();
        const auto start = std::chrono::steady_clock::now();
        for (Long id = 2; id <= state.range(0); ++id) {
            client.server.push(GC_ARMY_UPDATE, fleet(id));
        }
        client.frames();
        state.counters["feedMs"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["keptKB"] = kilobytesInUse() - before;
        state.counters["kept"] = static_cast<double>(l_profile->army->getArmyList().size());
        state.counters["nodes"] = drive::countNodes(l_command->getModuleByName(modules::Army)->node());
        state.counters["updateMs"] =
            millisecondsOf(client, [&] { client.server.push(GC_ARMY_UPDATE, fleet(1)); });
    }
}
BENCHMARK(fleetsKept)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        state.counters["kept"] = static_cast<double>(l_profile->merqueue->MerqueueCount());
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
