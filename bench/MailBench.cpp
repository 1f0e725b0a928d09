// The mailbox and the round-by-round report, filled by hand.

#include <benchmark/benchmark.h>

#include "platform/widget/ListView.h"
#include "script/mvc/instance/command/Command.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/logic/Mail_InfoLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr double kScrollStep = 7;
constexpr int kPage = 10;

std::vector<WireMail> letters(int from, int count) {
    std::vector<WireMail> mails;
    for (int i = from; i < from + count; ++i) {
        mails.push_back({.mailId = 1000 + i,
                         .sendName = "(LNT)Ann",
                         .mailType = 1,
                         .title = "A letter",
                         .context = "Raiders near the beacon, two wings of them.",
                         .createTime = 1'000'000 - i});
    }
    return mails;
}

/// A mailbox whose inbox holds `rows` mails, all of them shown.
struct Mailbox : test::TestClient {
    explicit Mailbox(int rows) {
        l_command->createModule(modules::MailPanel);
        settle();
        receive(0, rows, rows + kPage);
    }

    void receive(int from, int count, int total) {
        server.push(GC_GETMAILLIST,
                    {.pageNo = 1, .totalPageNo = 1, .totalMailNum = total, .mailList = letters(from, count)});
        clock.advance(count / 30.0 + 1);
        frames();
        frames();
    }

    ListView& list() const { return dynamic_cast<ListView&>(*shown("MailPanel/ListView_Mail")); }
};

/// A frame up to the finished draw list, while a tab of mails scrolls.
void mailScrollFrame(benchmark::State& state) {
    Mailbox mailbox(static_cast<int>(state.range(0)));
    ListView& list = mailbox.list();
    const double range = list.innerSize().height - list.size().height;
    for (auto _ : state) {
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        mailbox.frames();
        benchmark::DoNotOptimize(mailbox.engine.render().batches().size());
    }
    state.counters["rows"] = static_cast<double>(list.itemCount());
}
BENCHMARK(mailScrollFrame)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

/// A page of ten added below `rows` mails: filed by the store and its rows built.
void mailPageAdded(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Mailbox mailbox(rows);
        state.ResumeTiming();
        mailbox.receive(rows, kPage, rows + kPage);
        benchmark::DoNotOptimize(mailbox.list().itemCount());
    }
}
BENCHMARK(mailPageAdded)->Arg(10)->Arg(290)->Unit(benchmark::kMillisecond)->Iterations(20);

/// One round added to a report that already lists `rounds - 1` of them.
void mailRoundAdded(benchmark::State& state) {
    test::TestClient client;
    const std::string round =
        "1=[1#2:5#6]3200(450),2=[3:7]1800;Frigate=2;hp=[1]9800;2=[5:1]2100;Skiff=4,Gunboat=1;hp=[1]7400";
    l_command->createModule(modules::Mail_Info,
                            MailInfoArgs{.roundList = std::vector(state.range(0) - 1, round)});
    client.clock.advance(static_cast<double>(state.range(0)) / 30 + 1);
    client.frames();
    client.frames();
    auto& report = *l_command->getLogic<Mail_InfoLogic>(modules::Mail_Info);
    std::size_t number = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        report.AddOneRoundDate(round, number++);
}
BENCHMARK(mailRoundAdded)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace qf
