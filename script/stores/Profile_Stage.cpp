/*
 * Keeps one map from chapter id to chapter record: the handler registered in the constructor
 * empties and refills it on each status message, and a lookup returns a copy that later lists
 * leave unchanged.
 */
#include "script/stores/Profile_Stage.h"

namespace qf {

Profile_Stage::Profile_Stage() {
    listen(GC_GETCHAPTERTSTATUS, &Profile_Stage::setPointStatusBack);
}

std::optional<WireChapterStatus> Profile_Stage::getPointStatusById(int chapterId) const {
    const auto found = chapters_.find(chapterId);
    if (found == chapters_.end()) return std::nullopt;
    return found->second;
}

void Profile_Stage::setPointStatusBack(const GetChaptertStatusBackMessage& message) {
    chapters_.clear();
    for (const WireChapterStatus& chapter : message.starList)
        chapters_.insert_or_assign(chapter.chapterId, chapter);
}

}  // namespace qf
