/*
 * Lays out the notice as one rich label on a scrolling page and shows it from the top.
 */
#include "script/quillfen/login/logic/NoticeLogic.h"

#include <algorithm>

#include "script/component/SystemConfig.h"
#include "script/component/richLabel/RichLabel.h"

namespace qf {
namespace {

constexpr double kFontSize = 28;
constexpr double kTextWidth = 540;
constexpr double kMargin = 20;
constexpr double kLeastHeight = 600;

}  // namespace

void NoticeLogic::updateView(const NoticeArgs& args) {
    ScrollView& page = *view->ScrollView_1;
    auto& label = page.add<RichLabel>(RichLabel::Params{.fontSize = kFontSize,
                                                        .fontColor = SystemConfig::WHITE_COLOR3B,
                                                        .dimensions = {kTextWidth, 0},
                                                        .text = args.text});
    // The page grows with the text but keeps a least height: a label of 200 gives a page of 600,
    // one of 900 a page of 900.
    const double height = std::max(label.getLabelSize().height, kLeastHeight);
    // Both margins count towards the width, 540 + 2 * 20 = 580.
    page.setInnerSize({kTextWidth + 2 * kMargin, height});
    label.setPosition({kMargin, height});
    page.scrollToTop();
}

}  // namespace qf
