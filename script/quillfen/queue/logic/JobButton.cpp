/*
 * Turns an action and a look into a picture name and gives the button that picture's _1 and _2
 * images; an empty name hides the button.
 */
#include "script/quillfen/queue/logic/JobButton.h"

#include <fmt/format.h>

#include "platform/widget/Button.h"

namespace qf {
namespace {

std::string_view pictureOf(JobAction action, JobButtonLook look) {
    const bool home = look == JobButtonLook::Home;
    switch (action) {
        case JobAction::AskHelp: return home ? "zhujiemian_bangzhuanniu" : "shengjijianzhu_bangzhu_anniu";
        case JobAction::SpeedUp: return home ? "zhujiemian_jiasuanniu" : "shengjijianzhu_jiasu_anniu";
        case JobAction::FinishFree:
            return home ? "zhujiemian_wanchenganniu" : "shengjijianzhu_wancheng_anniu";
        // Recall has a picture in the Home look only, so a Panel button disappears for it.
        case JobAction::Recall: return home ? "zhujiemian_zhaohuiniu" : "";
        case JobAction::None: break;
    }
    return {};
}

}  // namespace

void showAction(Button& button, JobAction action, JobButtonLook look) {
    const std::string_view picture = pictureOf(action, look);
    button.setVisible(!picture.empty());
    // An empty name would give the path image/panel/_1.png, so the hidden button keeps its former
    // images.
    if (picture.empty()) return;
    button.setImages(fmt::format("image/panel/{}_1.png", picture),
                     fmt::format("image/panel/{}_2.png", picture));
}

}  // namespace qf
