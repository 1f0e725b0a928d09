// What the client keeps of what a server sends without end: scouting warnings, mails with new ids, and a
// login notice. `keptKB` is what the heap holds after the messages beyond what it held before them, and
// `nodes` what the scene holds then. Peak memory is read from outside, from the process:
//
//     /usr/bin/time -v build/release/bin/quillfen-bench --benchmark_filter='warningsKept/100000'

#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Heap.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/login/model/LoginFlow.h"
#include "script/quillfen/mail/Modules.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Mail.h"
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
