#include "script/quillfen/mail/logic/Mail_ParagraphLogic.h"

namespace qf {
namespace {

/// The paragraph's margins, left and right; a remark keeps only half of them.
constexpr double kMargin = 20;
constexpr double kPadding = 16;

}  // namespace

void Mail_ParagraphLogic::updateView(const ParagraphArgs& paragraph) {
    Text& text = *view->Text_paragraph;
    const double width = node().size().width;
    const double margin = paragraph.remark ? kMargin / 2 : kMargin;
    text.setWrapWidth(width - 2 * margin);
    text.setHorizontalAlign(paragraph.remark ? HorizontalAlign::Center : HorizontalAlign::Left);
    text.setText(paragraph.text);
    const double height = text.textSize().height + kPadding;
    node().setHeight(height);
    text.setAnchor({0, 1});
    text.setPosition({margin, height - kPadding / 2});
}

}  // namespace qf
