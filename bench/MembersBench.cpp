// The alliance's member list with one post that holds many members, as a hostile server may send.

#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/League.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/logic/Alliance_MembersLogic.h"
#include "script/quillfen/union/logic/Alliance_Rank1_ItemLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

std::vector<WireLeagueMember> plainMembers(int count) {
    std::vector<WireLeagueMember> members;
    for (int i = 0; i < count; ++i) {
        members.push_back({.roleId = 10'000 + i,
                           .roleName = "Member " + std::to_string(i),
                           .roleImg = "1",
                           .totalFight = 40'000 + i,
                           .lastTime = i % 3 == 0 ? 0 : 1'000'000,
                           .leagueJob = 1,
                           .starId = 145'000 + i,
                           .contribution = 1'200 + i});
    }
    return members;
}

/// The list of a leader whose alliance has `count` plain members.
struct MemberList : test::TestClient {
    explicit MemberList(int count) : members(plainMembers(count)) {
        server.push(GC_GETLEAGUEINFO, {.isHaveLeague = 1, .leagueId = 801});
        server.push(GC_GETROLELEAGUEINFO, {.leagueJob = 5});
        l_command->createModule(modules::Alliance_Members);
        settle();
    }

    /// The screen asks for the members again and hears the answer, its rows built, and the frame that lays
    /// them out and draws them. The answer comes to the sender as a decoded one does (a frame of the protocol
    /// holds fewer than 700 members, so it is not encoded): the screen takes only the answer to its own
    /// request.
    void receive() { answer(members); }
    void answer(const std::vector<WireLeagueMember>& list) {
        screen().requestMsg();
        l_msgSender->receiveMessage(GC_GETLEAGUEMEMBER, {list});
        frame();
    }

    /// Two frames, for the list's own layout 1/60 s after the group's, and the draw list of the last.
    void frame() {
        frames(2);
        benchmark::DoNotOptimize(engine.render().batches().size());
    }

    /// Whether the group holds a row for every member; if not, the benchmark fails.
    bool fed(benchmark::State& state) const {
        const std::size_t rows = group().rows().size();
        if (rows == members.size()) return true;
        state.SkipWithError(fmt::format("the group took {} rows of {}", rows, members.size()).c_str());
        return false;
    }

    static Alliance_MembersLogic& screen() {
        return *l_command->getLogic<Alliance_MembersLogic>(modules::Alliance_Members);
    }
    static Alliance_Rank1_ItemLogic& group() { return screen().group(1); }
    const Node& header() const { return *group().view->image_bg; }

    std::vector<WireLeagueMember> members;
};

/// The answer that fills the group, on a list that has shown such an answer before. Each answer must build
/// its rows, and the empty one between them take them away, or the run fails.
void membersAnswer(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    MemberList list(static_cast<int>(count));
    const auto empty = [&list] {
        list.answer({});
        list.server.clearSent();
    };
    list.receive();
    empty();
    for (auto _ : state) {
        list.receive();
        state.PauseTiming();
        const std::size_t built = list.group().rows().size();
        empty();
        const std::size_t left = list.group().rows().size();
        if (built != count || left != 0) {
            state.SkipWithError(
                fmt::format("the list took {} rows of {}, and kept {} of none", built, count, left).c_str());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(membersAnswer)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

/// A tap on the header of the folded group: its rows laid out, shown and drawn.
void membersGroupOpen(benchmark::State& state) {
    MemberList list(static_cast<int>(state.range(0)));
    list.receive();
    if (!list.fed(state)) return;
    std::optional<bool> timedFrom;
    for (auto _ : state) {
        state.PauseTiming();
        // The tap of the iteration before opened or closed the group, and this one does the other.
        if (timedFrom && list.group().isOpen() == *timedFrom) {
            state.SkipWithError("a tap on the header left the group as it was");
            break;
        }
        list.tap(list.header());
        list.frames(2);
        timedFrom = list.group().isOpen();
        state.ResumeTiming();
        list.tap(list.header());
        list.frame();
    }
    state.counters["open"] = list.group().isOpen() ? 1 : 0;
}
BENCHMARK(membersGroupOpen)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// A tap on the first row: its bar opens or closes, the rows below move, and the list lays itself out.
void membersRowTap(benchmark::State& state) {
    MemberList list(static_cast<int>(state.range(0)));
    list.receive();
    if (!list.fed(state)) return;
    const Node& card = *list.group().rows().front()->view->image_bg;
    for (auto _ : state) {
        list.tap(card);
        list.frame();
    }
    state.counters["drawCalls"] = static_cast<double>(list.engine.render().batches().size());
    state.counters["vertices"] = static_cast<double>(list.engine.render().vertices().size());
}
BENCHMARK(membersRowTap)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
