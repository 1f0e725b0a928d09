#include "script/network/client2server/Campaign.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/sandbox/core/Features.h"

namespace qf::sandbox {
namespace {

constexpr int kDifficulties = 3;
constexpr int kFirstChapter = 1001;

enum Flag : char { Locked = '0', Open = '1', Passed = '2' };

/// One stage that the player has reached, with a flag for each difficulty.
struct StageProgress {
    int pointId{};
    std::string flags;
    WIRE_FIELDS(pointId, flags)
};

/// The chapter's three boxes, "1" where claimed.
struct BoxProgress {
    int chapterId{};
    std::string claimed;
    WIRE_FIELDS(chapterId, claimed)
};

struct CampaignState {
    static constexpr auto kKey = "campaign";
    std::vector<StageProgress> stages;
    std::vector<BoxProgress> boxes;
    WIRE_FIELDS(stages, boxes)

    void seedNew(Player& /*player*/) { stages = {{kFirstChapter * 100 + 1, "100"}}; }

    /// The first chapter passed on every difficulty with its first box claimed, the second half-way, the
    /// third still locked.
    void seedVeteran(Player& /*player*/) {
        stages.clear();
        for (int stage = 1; stage <= 12; ++stage)
            stages.push_back({kFirstChapter * 100 + stage, "222"});
        for (const auto& [stage, flags] :
             {std::pair{1, "222"}, {2, "221"}, {3, "210"}, {4, "200"}, {5, "100"}})
            stages.push_back({(kFirstChapter + 1) * 100 + stage, flags});
        boxes = {{kFirstChapter, "100"}};
    }

    [[nodiscard]] const StageProgress* find(int pointId) const {
        const auto found = std::ranges::find(stages, pointId, &StageProgress::pointId);
        return found == stages.end() ? nullptr : &*found;
    }
};

[[nodiscard]] int starsOf(const StageProgress& stage) {
    return static_cast<int>(std::ranges::count(stage.flags, Passed));
}

[[nodiscard]] std::vector<const StageProgress*> stagesOf(const CampaignState& state, int chapterId) {
    std::vector<const StageProgress*> found;
    for (const auto& stage : state.stages)
        if (stage.pointId / 100 == chapterId) found.push_back(&stage);
    std::ranges::sort(found, {}, &StageProgress::pointId);
    return found;
}

/// A chapter counts as passed once its last stage is, on the first difficulty.
[[nodiscard]] bool chapterPassed(Player& player, const CampaignState& state, int chapterId) {
    const int last = player.sheets.stage_main_stage.getSubStageNum<int>(chapterId);
    const StageProgress* stage = state.find(chapterId * 100 + last);
    return last > 0 && stage && stage->flags.front() == Passed;
}

GetChaptertStatusBackMessage chapterStatus(Player& player) {
    const auto& state = player.state<CampaignState>();
    GetChaptertStatusBackMessage answer;
    bool open = true;
    for (const int chapter : player.sheets.stage_main_stage.sortedIds()) {
        WireChapterStatus record{.chapterId = chapter, .chaptertStatus = open ? 1 : 0};
        for (const StageProgress* stage : stagesOf(state, chapter)) {
            record.schedule += starsOf(*stage) > 0 ? 1 : 0;
            record.startCount += starsOf(*stage);
        }
        answer.starList.push_back(record);
        open = open && chapterPassed(player, state, chapter);
    }
    return answer;
}

[[nodiscard]] std::string joined(std::string_view flags) {
    std::string text;
    for (const char flag : flags) {
        if (!text.empty()) text += '|';
        text += flag;
    }
    return text;
}

GetPointStatusBackMessage pointStatus(Player& player, const GetPointStatusMessage& request) {
    const auto& state = player.state<CampaignState>();
    GetPointStatusBackMessage answer;
    for (const StageProgress* stage : stagesOf(state, request.chapterId)) {
        answer.starList.push_back({.pointId = stage->pointId,
                                   .pointStatus = joined(stage->flags),
                                   .starCount = starsOf(*stage),
                                   .chapterId = request.chapterId});
    }
    const auto boxes = std::ranges::find(state.boxes, request.chapterId, &BoxProgress::chapterId);
    answer.chaptertStarStatus =
        joined(boxes == state.boxes.end() ? std::string(kDifficulties, '0') : boxes->claimed);
    return answer;
}

}  // namespace

void addCampaign(Features& features) {
    features.keep<CampaignState>();
    features.on(CG_GETCHAPTERTSTATUS, GC_GETCHAPTERTSTATUS, chapterStatus);
    features.on(CG_GETPOINTSTATUS, GC_GETPOINTSTATUS, pointStatus);
}

}  // namespace qf::sandbox
