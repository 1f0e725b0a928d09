// The mailbox and the round-by-round report, filled by hand.

#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/Fed.h"
#include "bench/Heap.h"
#include "platform/widget/ListView.h"
#include "script/base/GlobalConfig.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/battle/model/ReportAddress.h"
#include "script/quillfen/mail/Modules.h"
#include "script/quillfen/mail/logic/Mail_InfoLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Mail.h"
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
        tab = &dynamic_cast<ListView&>(*shown("MailPanel/ListView_Mail"));
        receive(0, rows, rows + kPage);
    }

    /// The page, and the frames of its staggered fill until the tab shows every mail filed, and two more; a
    /// second without a row ends them.
    void receive(int from, int count, int total) {
        server.push(GC_GETMAILLIST,
                    {.pageNo = 1, .totalPageNo = 1, .totalMailNum = total, .mailList = letters(from, count)});
        const auto rows = static_cast<std::size_t>(from + count);
        for (int idle = 0; list().itemCount() < rows && idle < 60;) {
            const std::size_t before = list().itemCount();
            frames();
            idle = list().itemCount() == before ? idle + 1 : 0;
        }
        frames(2);
    }

    ListView& list() const { return *tab; }

    ListView* tab = nullptr;
};

/// A frame up to the finished draw list, while a tab of mails scrolls.
void mailScrollFrame(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    Mailbox mailbox(static_cast<int>(rows));
    ListView& list = mailbox.list();
    if (!took(state, list.itemCount() == rows,
              fmt::format("the tab shows {} mails of {}", list.itemCount(), rows)))
        return;
    const double range = list.innerSize().height - list.size().height;
    for (auto _ : state) {
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        mailbox.frames();
        benchmark::DoNotOptimize(mailbox.engine.render().batches().size());
    }
    state.counters["rows"] = static_cast<double>(list.itemCount());
}
// A full mailbox is the most that a tab keeps.
BENCHMARK(mailScrollFrame)->Arg(30)->Arg(static_cast<int>(kKeptMails))->Unit(benchmark::kMicrosecond);

/// A page of ten added below `rows` mails: filed by the store and its rows built.
void mailPageAdded(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Mailbox mailbox(rows);
        state.ResumeTiming();
        mailbox.receive(rows, kPage, rows + kPage);
        state.PauseTiming();
        const std::size_t shown = mailbox.list().itemCount();
        if (!took(state, shown == static_cast<std::size_t>(rows + kPage),
                  fmt::format("the tab shows {} mails of {}", shown, rows + kPage)))
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(mailPageAdded)
    ->Arg(10)
    ->Arg(static_cast<int>(kKeptMails) - kPage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// One round added to a report that already lists `rounds - 1` of them.
void mailRoundAdded(benchmark::State& state) {
    test::TestClient client;
    const std::string round =
        "1=[1#2:5#6]3200(450),2=[3:7]1800;Frigate=2;hp=[1]9800;2=[5:1]2100;Skiff=4,Gunboat=1;hp=[1]7400";
    std::string text = "|";
    for (std::int64_t at = 1; at < state.range(0); ++at)
        text += "|" + round;
    l_command->createModule(modules::Mail_Info, MailInfoArgs{.report = readMailReport(text)});
    client.clock.advance(static_cast<double>(state.range(0)) / 30 + 1);
    client.frames();
    client.frames();
    auto& report = *l_command->getLogic<Mail_InfoLogic>(modules::Mail_Info);
    std::size_t number = static_cast<std::size_t>(state.range(0));
    for (auto _ : state)
        report.AddOneRoundDate(round, number++);
}
BENCHMARK(mailRoundAdded)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(200);

/// The forged reports that a hostile report server answers with: a real one, the largest that is read (all
/// round separators), and three rounds that each attack 10,000 targets.
std::string forgedReport(std::int64_t kind) {
    constexpr std::string_view kArmies =
        R"(1,1000#[{"name":"A","templateId":40101,"num":10,"hp":100}]@,Ann,1,2,3;)"
        R"(9011,800#[{"name":"C","templateId":20101,"num":8,"hp":80}]@,Boss,4,5,6|1,403011,10)";
    const std::string round = "1=[40101:20101]300(45);Frigate=2;hp=[1]9800;2=[20101:40101]200;Skiff=4;";
    if (kind == 0) return std::string{kArmies} + "|" + round + "|" + round;
    if (kind == 1) return std::string(kMostReportBytes, '|');
    std::string targets;
    for (int at = 0; at < 10'000; ++at)
        targets += (at == 0 ? "" : "#") + std::to_string(at % 2 == 0 ? 20101 : 9011);
    std::string text{kArmies};
    for (int at = 0; at < 3; ++at)
        text += "|1=[40101:" + targets + "]600;C=" + std::to_string(at) + ";;;A=1;";
    return text;
}

/// A battle mail opened, its forged report downloaded and shown, and its rounds opened and filled for five
/// seconds. `ms` is the time from the answer to then; `keptKB` what the heap holds then beyond what it held
/// before the answer. Peak memory is read from outside, from the process.
void hostileReportShown(benchmark::State& state) {
    const std::string text = forgedReport(state.range(0));
    double keptKB = 0;
    double ms = 0;
    for (auto _ : state) {
        test::TestClient client;
        l_global->server.report = "http://127.0.0.1:9001/report/";
        client.http.hang("battle/forged");
        l_profile->mail->getMailListWithPage(kReportTab);
        client.server.push(GC_GETMAILLIST,
                           {.pageNo = 1,
                            .totalPageNo = 1,
                            .totalMailNum = 1,
                            .mailList = {{.mailId = 1,
                                          .mailType = 4,
                                          .mailBeanId = 16,
                                          .title = "Corvin Hale,51,15,16,ASH",
                                          .context = R"(1|{"battleResult":1,"reportUrl":"battle/forged"})",
                                          .createTime = 30}}});
        client.settle();
        l_command->createModule(modules::Mail_Details, l_profile->mail->getMailInfoByindex(kReportTab, 1));
        client.settle();
        const double before = kilobytesInUse();
        const auto start = std::chrono::steady_clock::now();
        client.http.answer("battle/forged", text);
        client.settle();
        client.tap("Mail_Details/Button_Details");
        client.wait(5);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        keptKB = kilobytesInUse() - before;
    }
    state.counters["ms"] = ms;
    state.counters["keptKB"] = keptKB;
    state.counters["reportKB"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(hostileReportShown)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
