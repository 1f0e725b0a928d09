// The rows of a report's body and of its rounds.
#include "script/base/language/Lang.h"
#include "script/base/util/AllianceTag.h"
#include "script/base/util/StringUtil.h"
#include "script/quillfen/mail/logic/Mail_Content_11Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_1Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_3Logic.h"
#include "script/quillfen/mail/logic/Mail_Content_4Logic.h"

namespace qf {
namespace {

constexpr std::string_view kReaderBand = "image/panel/huawen_di_2.png";
constexpr std::string_view kOtherBand = "image/panel/huawen_di_hong.png";
constexpr Color kLossRed = Color::rgb(0xff0000);

/// Puts a value just after its text.
void follow(Text& value, const Text& text) {
    // The width is measured at this moment, so the text must already hold its final words. A text
    // at x 30 that is 120 wide puts the value at 150.
    value.setX(text.position().x + text.textSize().width);
}

// An absent text hides the label, while an empty one leaves it visible but blank. A hidden label
// keeps its former words until another text comes.
void showText(Text& label, const std::optional<std::string>& text) {
    label.setVisible(text.has_value());
    if (text) label.setText(*text);
}

}  // namespace

void Mail_Content_1Logic::updateView(const LineRowArgs& line) {
    // Only Other takes the second band; Reader and Values share the first.
    view->Image_band->setImage(line.ADType == LineStyle::Other ? kOtherBand : kReaderBand);
    if (line.ADType == LineStyle::Reader || line.ADType == LineStyle::Other) {
        showText(*view->Text_1, line.text1);
        showText(*view->Text_2, line.text2);
        // These two styles carry words alone, so both value labels are hidden whatever value1 and
        // value2 hold.
        view->Text_value_1->setVisible(false);
        view->Text_value_2->setVisible(false);
        return;
    }
    view->Text_1->setText(line.text1.value_or(""));
    view->Text_value_1->setText(line.value1.value_or(""));
    view->Text_2->setText(line.text2.value_or(""));
    view->Text_value_2->setText(line.value2.value_or(""));
    // Must come after Text_1 has its words, since their width sets the place. The second value is
    // not moved and keeps its x.
    follow(*view->Text_value_1, *view->Text_1);
}

void Mail_Content_3Logic::updateView(const VersusArgs& sides) {
    const auto name = [](const MailReportSide& side) { return taggedName(side.union_, side.name); };
    const auto place = [](const MailReportSide& side) {
        return l_lang->getClientText("ZUOBIAO_NAME") + StringUtil::coordinates(side.x, side.y, side.z);
    };
    const std::string nowhere = l_lang->getClientText("ZUOBIAO_NAME") + l_lang->getClientText("PUBLIC_COLON");
    // A side that is absent gets a blank name and the coordinates 0, 0, 0, so both places are
    // written on every update.
    view->Text_selfName->setText(sides.self ? name(*sides.self) : "");
    view->Text_selfPlace->setText(sides.self ? place(*sides.self)
                                             : nowhere + StringUtil::coordinates(0, 0, 0));
    view->Text_enemyName->setText(sides.enemy ? name(*sides.enemy) : "");
    view->Text_enemyPlace->setText(sides.enemy ? place(*sides.enemy)
                                               : nowhere + StringUtil::coordinates(0, 0, 0));
}

void Mail_Content_4Logic::updateView(const LossRowArgs& row) {
    // A row in the Values style matches neither test and keeps the band image it already has.
    if (row.ADType == LineStyle::Reader) view->Image_band->setImage(kReaderBand);
    if (row.ADType == LineStyle::Other) view->Image_band->setImage(kOtherBand);
    const auto names = view->all_Text_name();
    const auto nums = view->all_Text_num();
    // Stops at the shorter of labels and entries, so entries past the last label are not shown.
    // nums is indexed under the bound of names, so the control must give at least as many of them.
    for (std::size_t k = 0; k < names.size() && k < row.entries.size(); ++k) {
        names[k]->setVisible(true);
        names[k]->setText(row.entries[k].name + ":");
        nums[k]->setVisible(true);
        nums[k]->setText(" -" + row.entries[k].num);
        nums[k]->setColor(kLossRed);
        follow(*nums[k], *names[k]);
    }
}

void Mail_Content_11Logic::updateView(const LostShipRowArgs& row) {
    const auto show = [&](Text& name, Text& num, const std::optional<LostShip>& ship) {
        if (ship) {
            name.setText(ship->name + l_lang->getClientText("PUBLIC_COLON") + " ");
            num.setText(" -" + ship->num);
            follow(num, name);
            return;
        }
        num.setVisible(false);
        // The row with index 1 puts a word in an empty slot, so a column without ships still says
        // something. On other rows an empty slot is hidden whole.
        if (row.index == 1) {
            name.setText(l_lang->getClientText("NULL_CONTEXT_TEXT"));
        } else {
            name.setVisible(false);
        }
    };
    show(*view->Text_name_1, *view->Text_num_1, row.date1);
    show(*view->Text_name_2, *view->Text_num_2, row.date2);
}

}  // namespace qf
