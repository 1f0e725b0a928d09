// The social lists, a leaderboard and the chat, filled by hand.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/widget/ListView.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Chat.h"
#include "script/network/server2client/Friend.h"
#include "script/network/server2client/Rank.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/chat/Modules.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/rank/Modules.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr double kScrollStep = 7;
constexpr double kStep = 1.0 / 30;
constexpr Long kNow = 1'790'000'000'000;

/// `count` friends from the `first`: a list that changed has one more at its top, say, and so every row
/// shows another commander than before.
std::vector<WireFriend> friends(int count, int first = 0) {
    std::vector<WireFriend> all;
    for (int i = first; i < first + count; ++i) {
        all.push_back({.roleId = 10'000 + i,
                       .galaxyId = 1450,
                       .roleName = "Commander " + std::to_string(i),
                       .leagueName = "Lantern Compact",
                       .leagueShort = "LNT",
                       .fightPower = 40'000 + i,
                       .posZ = 4});
    }
    return all;
}

/// The same for a board, whose entries from the `first` on hold the places from 1.
GetRankListBackMessage board(int count, int first = 0) {
    GetRankListBackMessage answer{
        .rankType = toInt(RankType::KILL), .rank = 4, .nextRefreshTime = kNow + 3'600'000};
    for (int i = 1; i <= count; ++i) {
        answer.rankList.push_back({.param1 = "ASH",
                                   .param2 = "Ashen Meridian",
                                   .roleId = 10'000 + first + i,
                                   .roleName = "Commander " + std::to_string(first + i),
                                   .rank = i,
                                   .rankValue = 100'000 - first - i});
    }
    return answer;
}

UpdateChatMessage line(ChatType channel, int i) {
    UpdateChatMessage pushed;
    pushed.chatType = toInt(channel);
    pushed.chatRoleId = 900 + i % 7;
    pushed.chatVipLv = i % 4;
    pushed.chatRoleName = "Commander " + std::to_string(i % 7);
    pushed.chatLeagueShort = "LNT";
    pushed.isSelf = 2;
    pushed.time = kNow - 1'000;
    pushed.content =
        "Raiders near the beacon at 48, 13 again, two wings of them with a carrier behind; keep the "
        "fleets at home until they pass.";
    return pushed;
}

/// What a frame of drawing at 640 x 960 writes (its colours), run through before each frame of a cold fill,
/// so that rows do not stay in the cache from one frame to the next as they would not in the game, where
/// every frame is drawn. It lies outside the timed part.
class CacheFlood {
public:
    void run() {
        for (auto& word : words_)
            ++word;
        benchmark::DoNotOptimize(words_.data());
        benchmark::ClobberMemory();
    }

private:
    std::vector<std::uint64_t> words_ = std::vector<std::uint64_t>(640 * 960 * 4 / sizeof(std::uint64_t));
};

/// The seconds that `work` takes.
template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Social : test::TestClient {
    Social() {
        log::setLevel(log::Level::Error);
        server.push(GC_ROLEINFO_SEND, {.curTimestamp = kNow});
    }

    /// Steps through a staggered fill of `rows`, a frame a row, to its end.
    void fill(int rows) {
        for (int i = 0; i <= rows; ++i) {
            clock.advance(kStep);
            frames();
        }
        frames(2);
    }

    /// The same with the cache flooded before every frame; only the frames are timed.
    double coldFill(int rows, CacheFlood& flood) {
        double seconds = 0;
        for (int i = 0; i < rows + 3; ++i) {
            flood.run();
            seconds += secondsOf([&] {
                if (i <= rows) clock.advance(kStep);
                frames();
            });
        }
        return seconds;
    }

    ListView& list(std::string_view path) const { return dynamic_cast<ListView&>(*shown(path)); }

    /// Whether `list` shows `rows` rows and the one that only the latest answer named, or the benchmark
    /// fails.
    bool shows(benchmark::State& state, ListView& list, int rows, const std::string& latest) const {
        return took(state, list.itemCount() == static_cast<std::size_t>(rows) && sees(latest),
                    fmt::format("the list shows {} rows of {}{}", list.itemCount(), rows,
                                sees(latest) ? "" : ", and not " + latest));
    }

    void scrollFrame(ListView& list) {
        const double range = list.innerSize().height - list.size().height;
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        frames();
        benchmark::DoNotOptimize(engine.render().batches().size());
    }
};

/// The friends tab, its `rows` shown.
struct FriendList : Social {
    explicit FriendList(int rows) : rows(rows) {
        // More than a frame of the protocol holds, so the answer goes straight onto the bus.
        l_framework->emit(GC_GETFRIENDLIST, {toInt(FriendType::Friend), friends(rows)});
        l_command->createModule(modules::Friends_List);
        settle();
        fill(rows);
    }
    ListView& rowsList() const { return list("Friends_List/listView_bag"); }
    /// The friend whom only the answer of the `change`th change names: the last.
    static std::string latest(int rows, int change) {
        return "Commander " + std::to_string(change + rows - 1);
    }
    bool shows(benchmark::State& state, int change) {
        return Social::shows(state, rowsList(), rows, latest(rows, change));
    }
    int rows;
};

void friendsScrollFrame(benchmark::State& state) {
    FriendList screen(static_cast<int>(state.range(0)));
    ListView& list = screen.rowsList();
    if (!screen.shows(state, 0)) return;
    for (auto _ : state)
        screen.scrollFrame(list);
    state.counters["rows"] = static_cast<double>(screen.rowsList().itemCount());
}
BENCHMARK(friendsScrollFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The whole fill of the tab anew, as a changed list starts it, from the answer to its last row. Each
/// answer names other commanders in every row than the one before. At 2,000 rows a row costs what it does at
/// 1,000: past the rows whose memory a core keeps at hand, a longer list costs no more a row.
void friendsFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    FriendList screen(rows);
    int changes = 0;
    for (auto _ : state) {
        l_framework->emit(GC_GETFRIENDLIST, {toInt(FriendType::Friend), friends(rows, ++changes)});
        screen.fill(rows);
        state.PauseTiming();
        if (!screen.shows(state, changes)) break;
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(screen.rowsList().itemCount());
    state.counters["placements"] = static_cast<double>(screen.rowsList().placements());
}
BENCHMARK(friendsFill)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A fill timed with the cache flooded before the answer and before every frame of it, as the drawing of the
/// frames between would flood it in the game: `answer` emits the answer that names the `change`th players.
template <class Screen, class Answer>
void coldFills(benchmark::State& state, const Answer& answer) {
    const int rows = static_cast<int>(state.range(0));
    Screen screen(rows);
    CacheFlood flood;
    int changes = 0;
    for (auto _ : state) {
        flood.run();
        double seconds = secondsOf([&] { answer(rows, ++changes); });
        seconds += screen.coldFill(rows, flood);
        state.SetIterationTime(seconds);
        if (!screen.shows(state, changes)) break;
    }
    state.counters["rows"] = static_cast<double>(screen.rowsList().itemCount());
}

/// friendsFill with the cache flooded.
void friendsFillCold(benchmark::State& state) {
    coldFills<FriendList>(state, [](int rows, int change) {
        l_framework->emit(GC_GETFRIENDLIST, {toInt(FriendType::Friend), friends(rows, change)});
    });
}
BENCHMARK(friendsFillCold)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

/// A board of `rows` entries, all of them shown.
struct Board : Social {
    explicit Board(int rows) : rows(rows) {
        l_framework->emit(GC_GET_RANK_LIST, board(rows));
        l_command->createModule(modules::RankList_Info, RankType::KILL);
        settle();
        fill(rows);
    }
    ListView& rowsList() const { return list("RankList_Info/listView_bag"); }
    /// The player whom only the answer of the `change`th change names: the last.
    bool shows(benchmark::State& state, int change) const {
        return Social::shows(state, rowsList(), rows, "Commander " + std::to_string(change + rows));
    }
    int rows;
};

void boardScrollFrame(benchmark::State& state) {
    Board screen(static_cast<int>(state.range(0)));
    ListView& list = screen.rowsList();
    if (!screen.shows(state, 0)) return;
    for (auto _ : state)
        screen.scrollFrame(list);
    state.counters["rows"] = static_cast<double>(screen.rowsList().itemCount());
}
BENCHMARK(boardScrollFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The board built anew from the store, as any answer has it; each ranks other players than the one before.
void boardFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Board screen(rows);
    int changes = 0;
    for (auto _ : state) {
        l_framework->emit(GC_GET_RANK_LIST, board(rows, ++changes));
        screen.fill(rows);
        state.PauseTiming();
        if (!screen.shows(state, changes)) break;
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(screen.rowsList().itemCount());
}
BENCHMARK(boardFill)->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The same, with the cache flooded as in friendsFillCold.
void boardFillCold(benchmark::State& state) {
    coldFills<Board>(state,
                     [](int rows, int change) { l_framework->emit(GC_GET_RANK_LIST, board(rows, change)); });
}
BENCHMARK(boardFillCold)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

/// The world channel shown with `rows` lines of two lines each, which came while it was shown.
struct Chat : Social {
    explicit Chat(int rows) {
        l_command->createModule(modules::Friends_Chat, ChatArgs{.channel = ChatType::World});
        settle();
        for (int i = 0; i < rows; ++i)
            server.push(GC_UPDATECHAT, line(ChatType::World, i));
        settle();
    }
    ListView& rowsList() const { return list("Friends_Chat/listView_bag"); }
};

void chatScrollFrame(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    Chat chat(static_cast<int>(rows));
    ListView& list = chat.rowsList();
    if (!took(state, list.itemCount() == rows,
              fmt::format("the chat shows {} lines of {}", list.itemCount(), rows)))
        return;
    for (auto _ : state)
        chat.scrollFrame(list);
    state.counters["rows"] = static_cast<double>(chat.rowsList().itemCount());
}
BENCHMARK(chatScrollFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

/// Eleven older lines put above `shown` rows, and the frame that lays them out. The store's world channel
/// holds 101 lines that came while the alliance channel was shown; the world tab shows the newest eleven,
/// and each answer about another channel brings eleven older ones.
void chatOlderLines(benchmark::State& state) {
    const auto shown = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Social client;
        l_command->createModule(modules::Friends_Chat, ChatArgs{.channel = ChatType::Alliance});
        client.settle();
        for (int i = 0; i < 101; ++i)
            client.server.push(GC_UPDATECHAT, line(ChatType::World, i));
        client.settle();
        ListView& list = client.list("Friends_Chat/listView_bag");
        const bool fromNone = shown == 0;
        if (!fromNone) {
            client.tap("Friends_Chat/button_resource");
            for (std::size_t before = 0; list.itemCount() < shown; before = list.itemCount()) {
                l_framework->emit(GC_GETCHATLIST, {toInt(ChatType::Private), {}});
                client.frames();
                if (!took(state, list.itemCount() > before, "an answer brought the world tab no older lines"))
                    break;
            }
            if (state.error_occurred()) break;
        }
        const std::size_t before = fromNone ? 0 : list.itemCount();
        state.ResumeTiming();
        if (fromNone) {
            client.tap("Friends_Chat/button_resource");
        } else {
            l_framework->emit(GC_GETCHATLIST, {toInt(ChatType::Private), {}});
        }
        client.frames();
        state.PauseTiming();
        state.counters["rows"] = static_cast<double>(list.itemCount());
        if (!took(state, list.itemCount() == before + 11,
                  fmt::format("the world tab went from {} lines to {}, not {}", before, list.itemCount(),
                              before + 11)))
            break;
        state.ResumeTiming();
    }
}
BENCHMARK(chatOlderLines)->Arg(0)->Arg(88)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace qf
