// The flagship screens with hundreds of flagships and skills, and the frames of their animations.

#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/Fed.h"
#include "platform/core/Log.h"
#include "platform/render/DrawList.h"
#include "platform/widget/ListView.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/Hero.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/flagship/logic/FlagshipInfoLogic.h"
#include "script/quillfen/flagship/logic/FlagshipLogic.h"
#include "script/quillfen/flagship/logic/FlagshipUpPanelLogic.h"
#include "script/quillfen/flagship/logic/Flagship_UpMaterialLogic.h"
#include "script/quillfen/flagship/logic/Flagship_UpSkillMaterialLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

// Template of flagship 1, the one being raised in both animation benchmarks. The star-up benchmark
// also uses it for the five copies that are consumed.
constexpr int kTarget = 1021;
// Template of the six materials that levelUpFrame feeds to the target.
constexpr int kDrone = 5011;

/// A player with `count` flagships of every sample template in turn, and `skills` kinds of skill to teach.
struct Fleet : test::TestClient {
    // A count of 0 still pushes a list, an empty one; the animation benchmarks start that way and
    // then push a list of their own.
    explicit Fleet(int count) {
        log::setLevel(log::Level::Error);
        const auto templates = l_cfg2profile->hero_Hero.sortedIds();
        ReHeroListMessage list;
        // Ids start at 1, levels run 1 to 10 and flags 1 to 3, each repeating. For n = 12 the
        // entry has id 13, level 3 and flag 1. The template index wraps in the same way, so the
        // sheet must hold at least one flagship.
        for (int n = 0; n < count; ++n) {
            const int id = templates[static_cast<std::size_t>(n) % templates.size()];
            list.heroList.push_back(
                {.id = n + 1, .heroTemplateId = id, .star = 1, .level = n % 10 + 1, .flag = n % 3 + 1});
        }
        server.push(GC_RE_HERO_LIST, list);
        settle();
    }

    std::size_t drawCalls() { return engine.render().batches().size(); }

    /// Runs frames until `rows` reaches `expected`, timing the frames that add one; a second without one
    /// fails the benchmark.
    template <class Rows>
    bool fill(benchmark::State& state, Rows rows, std::size_t expected) {
        // These figures end up in counters only. Callers run this before their benchmark loop, so
        // the filling is no part of the reported time per iteration.
        double worst = 0;
        double total = 0;
        std::size_t building = 0;
        std::size_t mostInAFrame = 0;
        std::size_t calls = 0;
        int idle = 0;
        // `before` is the count at the start of each frame, read again after every pass. If the
        // rows are all there already, the body never runs and the counters come out as 0.
        for (std::size_t before = rows(); rows() < expected; before = rows()) {
            // Counts consecutive frames without growth, since a single new row sets it back to 0.
            // A slow list therefore passes as long as it adds something at least every 60 frames.
            if (idle == 60) {
                return took(state, false, fmt::format("the list stopped at {} of {}", rows(), expected));
            }
            const auto start = std::chrono::steady_clock::now();
            frames();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // Rendering happens after the clock has been read, so it is not in `ms`. Frames that
            // add nothing still count towards this maximum.
            calls = std::max(calls, drawCalls());
            idle = rows() == before ? idle + 1 : 0;
            // Leaves idle frames out of the worst and the mean. If the count goes 0, 4, 4, 8 in
            // frames of 2, 1 and 4 ms, two frames are building, the mean is 3 ms, the worst 4 ms
            // and the most in a frame 4.
            if (rows() == before) continue;
            ++building;
            worst = std::max(worst, ms);
            total += ms;
            mostInAFrame = std::max(mostInAFrame, rows() - before);
        }
        state.counters["worstStepMs"] = worst;
        // The guard covers a list that was full from the start, where no frame was building.
        state.counters["meanStepMs"] = building ? total / static_cast<double>(building) : 0;
        state.counters["cardsInAFrame"] = static_cast<double>(mostInAFrame);
        state.counters["drawCallsFilling"] = static_cast<double>(calls);
        return true;
    }

    /// Times frames of a list that scrolls back and forth.
    void scroll(benchmark::State& state, ListView& list) {
        std::size_t calls = 0;
        double offset = 0;
        // At least 1, so that the fmod below never divides by zero when the content fits in the
        // view.
        const double range = std::max(list.innerSize().height - list.size().height, 1.0);
        for (auto _ : state) {
            // Wraps instead of turning round: over a range of 100 the offset goes 7, 14 and so on
            // to 98, then to 5.
            offset = std::fmod(offset + 7, range);
            list.scrollTo({0, -offset});
            frames();
            // Renders within the timed loop, so each iteration covers the frame and its draw list.
            calls = std::max(calls, drawCalls());
        }
        state.counters["drawCalls"] = static_cast<double>(calls);
    }
};

// The items of these lists are rows, and the cards are their children. Counting the cards lets
// fill compare with the number of flagships or skills asked for, whatever a row holds: 200 skills
// at four to a row are 50 items but 200 cards.
std::size_t cards(ListView& list) {
    std::size_t count = 0;
    for (const auto& row : list.items()) {
        count += row->children().size();
    }
    return count;
}

/// The flagship building's own panel, whose cards fill one a step, then a frame as it scrolls.
void flagshipPanel(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Fleet fleet(count);
    l_command->createModule(modules::Flagship);
    // Cards built in these two frames are missing from fill's figures, which start from the count
    // it finds.
    fleet.frames(2);
    ListView& list =
        *l_command->getLogic<FlagshipLogic>(modules::Flagship)->view->info->logic->view->listView_flagShip;
    // Scrolls only a full list. On failure fill has already marked the state as failed, and the
    // benchmark loop is not entered.
    if (fleet.fill(
            state, [&] { return cards(list); }, static_cast<std::size_t>(count)))
        fleet.scroll(state, list);
}
BENCHMARK(flagshipPanel)->Arg(200)->Unit(benchmark::kMicrosecond);

/// The picker of every flagship, as a change of target lists them.
void flagshipPicker(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Fleet fleet(count);
    l_command->createModule(modules::Flagship_UpMaterial, {.listAll = true, .max = 1});
    fleet.frames(2);
    ListView& list =
        *l_command->getLogic<Flagship_UpMaterialLogic>(modules::Flagship_UpMaterial)->view->listView_bag;
    if (fleet.fill(
            state, [&] { return cards(list); }, static_cast<std::size_t>(count)))
        fleet.scroll(state, list);
}
BENCHMARK(flagshipPicker)->Arg(200)->Unit(benchmark::kMicrosecond);

/// The skill picker with that many kinds of held skill, four to a row.
void skillPicker(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    // One flagship is enough: it gets id 1, which the picker's heroId refers to.
    Fleet fleet(1);
    l_command->createModule(modules::Flagship_UpSkillMaterial, {.heroId = 1, .index = 1});
    fleet.frames(2);
    GetAllRoleSkillsBackMessage held;
    const auto skills = l_cfg2profile->skill_Skill.sortedIds();
    // The kinds stay distinct only while the sheet has at least `count` skills; beyond that the
    // index wraps to the first id again.
    for (int n = 0; n < count; ++n) {
        held.skillList.push_back(
            {.num = n + 1, .skillId = skills[static_cast<std::size_t>(n) % skills.size()]});
    }
    // Sent once the picker is open, and with no settling afterwards, so that fill sees the cards
    // arrive frame by frame.
    fleet.server.push(GC_GETALLROLESKILLS, held);
    ListView& list = *l_command->getLogic<Flagship_UpSkillMaterialLogic>(modules::Flagship_UpSkillMaterial)
                          ->view->listView_bag;
    if (fleet.fill(
            state, [&] { return cards(list); }, static_cast<std::size_t>(count)))
        fleet.scroll(state, list);
}
BENCHMARK(skillPicker)->Arg(200)->Unit(benchmark::kMicrosecond);

/// Frames while six materials fly into the target and its bar runs up; the feed starts again when it ends.
void levelUpFrame(benchmark::State& state) {
    Fleet fleet(0);
    std::size_t calls = 0;
    // Incremented before use and never reset, so each round's materials have new ids, clear of the
    // target's 1: first 11 to 16, then 17 to 22.
    Long next = 10;
    // The feed below captures this by reference, so it must be set before the first call.
    FlagshipUpPanelLogic* panel = nullptr;
    int level = 1;
    const auto feed = [&] {
        ReHeroListMessage list{{{.id = 1, .heroTemplateId = kTarget, .star = 1, .level = level, .flag = 1}}};
        for (int n = 0; n < 6; ++n) {
            list.heroList.push_back(
                {.id = ++next, .heroTemplateId = kDrone, .star = 1, .level = 1, .flag = 1});
        }
        fleet.server.push(GC_RE_HERO_LIST, list);
        fleet.frames();
        panel->onButton_11Click();
        panel->onButton_UpClick();
        // Read between the click and the answer: a blocked panel shows that the request went out.
        // The check at the end wants it unblocked again with no frame run in between, so the
        // answer has to take effect within the pushes.
        const bool sent = panel->blocked();
        fleet.server.push(GC_COMMON_RESULT_MSG, {CG_HERO_UPGRADE.id, "1"});
        // The target comes back two levels higher, from 1 to 3 in the first round.
        fleet.server.push(GC_HERO_UPDATE,
                          {{.id = 1, .heroTemplateId = kTarget, .star = 1, .level = level + 2, .flag = 1}});
        return took(state, sent && !panel->blocked(), "the feed was not sent, or its answer not heard");
    };
    // The panel opens on flagship 1, so the target has to be in the store first.
    fleet.server.push(GC_RE_HERO_LIST,
                      {{{.id = 1, .heroTemplateId = kTarget, .star = 1, .level = 1, .flag = 1}}});
    l_command->createModule(modules::FlagshipUpPanel, {.heroId = 1});
    fleet.settle();
    panel = l_command->getLogic<FlagshipUpPanelLogic>(modules::FlagshipUpPanel);
    if (!feed()) return;
    int frame = 0;
    for (auto _ : state) {
        fleet.frames();
        calls = std::max(calls, fleet.drawCalls());
        // About seven seconds a round: the flights, the bar and the glow's burst.
        if (++frame % 420 == 0) {
            // The pushes, the extra frame and the clicks of a new round are kept out of the
            // measured time.
            state.PauseTiming();
            // Cycles 1 to 6, with 6 going back to 1. The next feed's list sets the target to this
            // level, whatever the last round raised it to.
            level = level % 6 + 1;
            if (!feed()) break;
            state.ResumeTiming();
        }
    }
    state.counters["drawCalls"] = static_cast<double>(calls);
}
// With the count fixed, each run has the same rounds: one feed before the loop and four within it,
// at frames 420, 840, 1260 and 1680.
BENCHMARK(levelUpFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

/// Frames while five copies fly into the target and the white flash comes and goes.
void starUpFrame(benchmark::State& state) {
    Fleet fleet(0);
    std::size_t calls = 0;
    Long next = 10;
    FlagshipUpPanelLogic* panel = nullptr;
    const auto raise = [&] {
        // Puts the target back at star 1 and level 10, so every round repeats the same star-up and
        // no level needs cycling as in levelUpFrame.
        ReHeroListMessage list{{{.id = 1, .heroTemplateId = kTarget, .star = 1, .level = 10, .flag = 1}}};
        for (int n = 0; n < 5; ++n) {
            list.heroList.push_back(
                {.id = ++next, .heroTemplateId = kTarget, .star = 1, .level = n + 1, .flag = 1});
        }
        fleet.server.push(GC_RE_HERO_LIST, list);
        fleet.frames();
        panel->switchTab(FlagshipUpPanelLogic::Page::StarUp);
        panel->onButton_upClassClick();
        const bool sent = panel->blocked();
        // Only the result is answered here; no update of the target follows it, unlike in the
        // level-up feed.
        fleet.server.push(GC_COMMON_RESULT_MSG, {CG_HERO_STARUP.id, "1"});
        return took(state, sent && !panel->blocked(), "the star-up was not sent, or its answer not heard");
    };
    fleet.server.push(GC_RE_HERO_LIST,
                      {{{.id = 1, .heroTemplateId = kTarget, .star = 1, .level = 10, .flag = 1}}});
    l_command->createModule(modules::FlagshipUpPanel, {.heroId = 1, .type = FlagshipUpArgs::Page::StarUp});
    fleet.settle();
    panel = l_command->getLogic<FlagshipUpPanelLogic>(modules::FlagshipUpPanel);
    if (!raise()) return;
    int frame = 0;
    for (auto _ : state) {
        fleet.frames();
        calls = std::max(calls, fleet.drawCalls());
        if (++frame % 420 == 0) {
            state.PauseTiming();
            // A failed round has already recorded its error, so the loop just ends.
            if (!raise()) break;
            state.ResumeTiming();
        }
    }
    state.counters["drawCalls"] = static_cast<double>(calls);
}
BENCHMARK(starUpFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
