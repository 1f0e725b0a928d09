#pragma once

#include <list>
#include <optional>
#include <string>

#include "platform/core/Scheduler.h"
#include "script/network/server2client/Notice.h"
#include "script/stores/Store.h"

namespace qf {

/// A broadcast that waits for its turn on the marquee.
struct NoticeRecord {
    int id = 0;
    std::string text;  ///< In the markup of RichLabel.
    int times = 0;     ///< Plays left.
    int interval = 0;  ///< Ticks between two plays.
    int priority = 0;  ///< Higher plays first.
    bool isStart = false;
    int tempTime = 0;  ///< Ticks still to wait. They count down only once it has started.
};

/// The server's broadcasts, and which of them is due. A notice starts when it is the head of the queue, so
/// one with an interval waits behind the head.
///
/// It keeps kKeptNotices: the strip shows one notice at a time, for two seconds and more each, so a hundred
/// are minutes of marquee. Beyond them the notice of the lowest priority that came last is dropped, which
/// may be the new one.
class Profile_Merqueue final : public Store {
public:
    static constexpr double kTickSeconds = 1.2;
    static constexpr std::size_t kKeptNotices = 100;

    Profile_Merqueue();
    void clear() override;

    /// Picks the first due notice from that position on, counted from 1, and begins its next wait.
    [[nodiscard]] std::optional<NoticeRecord> getMerqueueByIndex(int index);
    /// Takes one play from the notice picked last, and sorts the queue by priority.
    void popMerqueue();
    /// The marquee's turn: picks the first due notice and takes one play from it; nothing when none is due.
    [[nodiscard]] std::optional<NoticeRecord> playNextNotice();
    [[nodiscard]] std::size_t MerqueueCount() const { return notices_.size(); }

private:
    void pushMerqueue(const SendNoticeByTypeMessage& message);
    void keepCountingDown();
    void tick();

    std::list<NoticeRecord> notices_;
    int lastId_ = 0;
    int pickedId_ = 0;  ///< 0 for none.
    Timer countdown_;
};

}  // namespace qf
