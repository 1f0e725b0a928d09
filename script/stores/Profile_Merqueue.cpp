/*
 * Queues the server's broadcasts and hands them out one play at a time. A pick restarts the chosen
 * notice's wait and notes its id, popMerqueue() takes the play from that id, and one shared ticker
 * shortens the waits in between.
 */
#include "script/stores/Profile_Merqueue.h"

#include <algorithm>
#include <ranges>

namespace qf {

Profile_Merqueue::Profile_Merqueue() {
    listen(GC_SENDNOTICE, &Profile_Merqueue::pushMerqueue);
}

void Profile_Merqueue::clear() {
    notices_.clear();
    keepCountingDown();
}

void Profile_Merqueue::pushMerqueue(const SendNoticeByTypeMessage& message) {
    notices_.push_back({.id = ++lastId_,
                        .text = message.disContent,
                        .times = message.playCount,
                        .interval = message.intervalTime,
                        .priority = message.noticeOrder,
                        .tempTime = message.intervalTime});
    if (notices_.size() > kKeptNotices) {
        // Searched from the back, so that among equals the last is met first: with priorities 5,
        // 1, 1 the second 1 goes.
        const auto lowest =
            std::ranges::min_element(notices_ | std::views::reverse, {}, &NoticeRecord::priority);
        notices_.erase(std::next(lowest).base());
    }
    keepCountingDown();
}

std::optional<NoticeRecord> Profile_Merqueue::getMerqueueByIndex(int index) {
    if (index < 1 || index > std::ssize(notices_)) return std::nullopt;

    auto due = std::next(notices_.begin(), index - 1);
    // A notice not yet started plays at once, whatever its interval. One that has started must
    // have waited its interval out, or the search moves on to those behind it.
    if (std::exchange(due->isStart, true)) {
        due = std::find_if(due, notices_.end(), [](const NoticeRecord& each) { return each.tempTime <= 0; });
        if (due == notices_.end()) return std::nullopt;
    }
    due->tempTime = due->interval;
    pickedId_ = due->id;
    return *due;
}

std::optional<NoticeRecord> Profile_Merqueue::playNextNotice() {
    auto notice = getMerqueueByIndex(1);
    if (notice) popMerqueue();
    return notice;
}

void Profile_Merqueue::popMerqueue() {
    // Ids begin at 1 and clear() does not restart them, so a pick that was already popped or has
    // since been dropped matches nothing.
    const auto picked = std::ranges::find(notices_, std::exchange(pickedId_, 0), &NoticeRecord::id);
    if (picked == notices_.end()) return;

    // With times 3 the notice goes to 2, then to 1, and leaves at its third play.
    if (picked->times > 1) {
        --picked->times;
    } else {
        notices_.erase(picked);
    }
    // The sort is stable, so equal priorities keep their order of arrival. A notice just pushed
    // stays at the back until this runs.
    notices_.sort([](const NoticeRecord& a, const NoticeRecord& b) { return a.priority > b.priority; });
}

void Profile_Merqueue::keepCountingDown() {
    if (!countdown_.active()) countdown_ = l_scheduler->every(kTickSeconds, {this, &Profile_Merqueue::tick});
}

void Profile_Merqueue::tick() {
    for (NoticeRecord& notice : notices_) {
        if (notice.isStart && notice.tempTime > 0) --notice.tempTime;
    }
}

}  // namespace qf
