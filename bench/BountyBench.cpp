// The piece bag with hundreds of pieces of maps.

#include <cmath>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "script/component/ScrollPageView.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/bounty/logic/Bounty_MapLogic.h"
#include "script/quillfen/bounty/logic/Map_SPLogic.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// Ids count up from here without gaps, so 40 pieces take 700001 to 700040.
constexpr int kFirstPiece = 700'001;
constexpr double kScrollStep = 7;

/// Pieces of exploration maps, a few of each in the bag.
struct FullPieceBag : test::TestClient {
    // One loop writes both the sheet and the bag message, so each id the server sends has its row
    // in the sheet. Rows are parted by # and fields by @, in the order of the header. The sheet is
    // added before the message that names its ids, and both precede the screen that lists them.
    explicit FullPieceBag(int pieces) {
        log::setLevel(log::Level::Error);
        std::string sheet = "id@Item_Branch@Item_Desc@Item_Icon@Item_Name@Item_Quality@Item_Type";
        ReItemListMessage bag;
        for (int id = kFirstPiece; id < kFirstPiece + pieces; ++id) {
            // The icon number cycles through 1 to 4: id 700001 leaves 1 when divided by 4 and gets
            // icon 2.
            sheet += fmt::format("#{}@2@One of four.@chart_1_piece_{}@Piece {}@3@3", id, id % 4 + 1, id);
            bag.itemList.push_back({id, 3});
        }
        addFile("config/Item_Item_Use.txt", sheet);
        server.push(GC_RE_ITEM_LIST, bag);
        l_command->createModule(modules::Map_SP, {.infoType = PointKind::Exploration});
    }

    // Looked up afresh on each call and dereferenced unchecked, so the module must exist by then;
    // the constructor creates it.
    static ListView& list() { return *l_command->getLogic<Map_SPLogic>(modules::Map_SP)->view->listView_bag; }
    std::size_t drawCalls() { return engine.render().batches().size(); }
};

/// Fills the bag, and reports the most rows that one frame added.
void pieceBagFill(benchmark::State& state) {
    const auto pieces = static_cast<std::size_t>(state.range(0));
    // Four pieces to a row, rounded up: 40 pieces make 43 / 4 = 10 rows, and 41 would make 11.
    const std::size_t rows = (pieces + 3) / 4;
    std::size_t mostInAFrame = 0;
    for (auto _ : state) {
        // Building the client and its sheet is kept out of the time; destroying it at the end of
        // the body is not.
        state.PauseTiming();
        FullPieceBag bag(static_cast<int>(pieces));
        state.ResumeTiming();
        int idle = 0;
        // Counting starts from 0 rather than from the rows present, so rows built before the first
        // frame are credited to that frame.
        for (std::size_t before = 0; FullPieceBag::list().itemCount() < rows;
             before = FullPieceBag::list().itemCount()) {
            bag.frames();
            mostInAFrame = std::max(mostInAFrame, FullPieceBag::list().itemCount() - before);
            // One new row sets the count back to 0, so only 60 frames in a row without growth end
            // the loop. Without this limit a list that stopped short would keep it running
            // forever.
            idle = FullPieceBag::list().itemCount() == before ? idle + 1 : 0;
            if (idle == 60) break;
        }
        // The loop also ends when there are more rows than expected, so the test is for equality
        // and catches both too few and too many.
        if (!took(state, FullPieceBag::list().itemCount() == rows,
                  fmt::format("the bag stopped at {} rows of {}", FullPieceBag::list().itemCount(), rows)))
            break;
    }
    state.counters["rowsInAFrame"] = static_cast<double>(mostInAFrame);
}
BENCHMARK(pieceBagFill)->Arg(40)->Arg(400)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A frame while the filled bag scrolls through all its rows.
void pieceBagScroll(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    FullPieceBag bag(pieces);
    // Time for one row a frame at 60 frames a second, and a second to spare: 400 pieces are 100
    // rows, about 2.7 seconds.
    bag.wait(pieces / 4.0 / 60 + 1);
    ListView& list = FullPieceBag::list();
    const auto rows = static_cast<std::size_t>(pieces + 3) / 4;
    if (!took(state, list.itemCount() == rows,
              fmt::format("the bag holds {} rows of {}", list.itemCount(), rows)))
        return;
    // At least 1, since a list that fits its view would give fmod a divisor of 0 and a NaN offset.
    const double range = std::max(list.innerSize().height - list.size().height, 1.0);
    std::size_t drawCalls = 0;
    for (auto _ : state) {
        // Wraps to the top instead of stopping at the end: with a range of 100, an offset of 95
        // becomes 102 and then 2.
        list.scrollTo({0, std::fmod(list.scrollOffset().y + kScrollStep, range)});
        bag.frames();
        drawCalls = std::max(drawCalls, bag.drawCalls());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(pieceBagScroll)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond);

/// Maps of one kind, each held, in the carousel.
struct FullCarousel : test::TestClient {
    explicit FullCarousel(int maps) {
        log::setLevel(log::Level::Error);
        std::string sheet = "id@Item_Branch@Item_Desc@Item_Icon@Item_Name@Item_Quality@Item_Type";
        ReItemListMessage bag;
        for (int id = kFirstPiece; id < kFirstPiece + maps; ++id) {
            sheet += fmt::format("#{}@4@A chart.@chart_{}@Chart {}@3@3", id, id % 2 + 1, id);
            bag.itemList.push_back({id, 1});
        }
        addFile("config/Item_Item_Use.txt", sheet);
        server.push(GC_RE_ITEM_LIST, bag);
        l_command->createModule(modules::Bounty_Map, {.infoType = PointKind::Exploration});
        wait(1);
        // Searches the direct children only; if several match, the last one is kept.
        for (const auto& child :
             l_command->getLogic<Bounty_MapLogic>(modules::Bounty_Map)->view->mapList->children()) {
            if (auto* found = dynamic_cast<ScrollPageView*>(child.get())) carousel = found;
        }
    }

    // Not owned: the map list holds the node. Stays null when no child matches, so test it before
    // use.
    ScrollPageView* carousel = nullptr;
    std::size_t drawCalls() { return engine.render().batches().size(); }
};

/// A frame while the carousel turns a page, over every page in turn.
void mapCarouselPage(benchmark::State& state) {
    const int maps = static_cast<int>(state.range(0));
    FullCarousel carousel(maps);
    // The null test must come first, as the page count is read through the pointer.
    if (!took(state, carousel.carousel && carousel.carousel->getPageCount() == maps,
              "the carousel does not hold every map"))
        return;
    std::size_t drawCalls = 0;
    int page = 1;
    for (auto _ : state) {
        // Pages count from 1. With 10 maps the first turn goes to page 2, and page 10 is followed
        // by 10 % 10 + 1 = 1.
        page = page % maps + 1;
        carousel.carousel->gotoPage(page);
        carousel.frames();
        drawCalls = std::max(drawCalls, carousel.drawCalls());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
}
BENCHMARK(mapCarouselPage)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
