#pragma once

#include "platform/scene/Node.h"

namespace qf {

class RichLabel;
struct NoticeRecord;

/// Runs the store's notices through the marquee, one at a time. Add it to the strip that holds `textPanel`:
/// it shows that strip only while a notice plays.
class MerQueueManager final : public Node {
public:
    explicit MerQueueManager(Node& textPanel);

private:
    void createClip();
    void RunAni();
    /// Returns the notice's width.
    double playMarOneQueeAni(const NoticeRecord& notice);
    [[nodiscard]] static std::unique_ptr<RichLabel> createFontNode(const NoticeRecord& notice);

    Node& textPanel_;
};

}  // namespace qf
