/*
 * Plays notices one after another across a clipped strip. RunAni() picks a notice, lets
 * playMarOneQueeAni() animate it and sets a timer for the next pick from its width, so the chain
 * keeps itself going, also through turns with nothing to show.
 */
#include "script/quillfen/home/logic/MerQueueManager.h"

#include "script/component/SystemConfig.h"
#include "script/component/richLabel/RichLabel.h"
#include "script/component/richLabel/RichMarkup.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Merqueue.h"

namespace qf {
namespace {

/// In units a second.
constexpr double kEntrySpeed = 720;
constexpr double kExitSpeed = 120;
constexpr double kHoldSeconds = 2;

constexpr double kFontSize = 22;
constexpr double kLineHeight = 30;
constexpr double kTopMargin = 7;

/// Always longer than the notice's run, so that two never share the strip.
double secondsToNextPick(double noticeWidth, double stripWidth) {
    // With a notice of 480 in a strip of 600, the wait is (480 + 120) * (1/720 + 1/120) + 2, about
    // 7.8 seconds, against a run of 600/720 + 2 + 480/120, about 6.8. With no notice it is about
    // 3.2 seconds.
    constexpr double kStripShare = 1.0 / 5;
    return (noticeWidth + stripWidth * kStripShare) * (1 / kEntrySpeed + 1 / kExitSpeed) + kHoldSeconds;
}

}  // namespace

MerQueueManager::MerQueueManager(Node& textPanel) : textPanel_(textPanel) {
    // Must precede RunAni(), which reads size(). The panel needs a parent by now, as RunAni()
    // shows or hides it.
    createClip();
    RunAni();
}

void MerQueueManager::createClip() {
    setAnchor(textPanel_.anchor());
    setPosition(textPanel_.position());
    setSize(textPanel_.size());
    // The notice starts just past the right edge and leaves past the left one; clipping hides it
    // out there.
    setClipping(true);
}

void MerQueueManager::RunAni() {
    auto notice = l_profile->merqueue->playNextNotice();
    // One that would show nothing leaves the strip hidden for its turn.
    if (notice && !showsAnything(notice->text)) notice.reset();
    textPanel_.parent()->setVisible(notice.has_value());

    double noticeWidth = 0;
    if (notice) noticeWidth = playMarOneQueeAni(*notice);
    after(secondsToNextPick(noticeWidth, size().width), [this] { RunAni(); });
}

double MerQueueManager::playMarOneQueeAni(const NoticeRecord& notice) {
    RichLabel& label = addChild(createFontNode(notice));
    const double stripWidth = size().width;
    const double width = label.getLabelSize().width;
    label.setPosition({stripWidth, size().height - kTopMargin});
    // In from the right until its left edge meets the strip's, a pause, then out by its own width.
    label.run(act::sequence(act::moveBy(stripWidth / kEntrySpeed, {-stripWidth, 0}), act::delay(kHoldSeconds),
                            act::moveBy(width / kExitSpeed, {-width, 0}), act::remove()));
    return width;
}

std::unique_ptr<RichLabel> MerQueueManager::createFontNode(const NoticeRecord& notice) {
    auto label = std::make_unique<RichLabel>(RichLabel::Params{.fontSize = kFontSize,
                                                               .fontColor = SystemConfig::WHITE_COLOR3B,
                                                               .dimensions = {0, kLineHeight},
                                                               .text = notice.text});
    label->setName("notice");
    return label;
}

}  // namespace qf
