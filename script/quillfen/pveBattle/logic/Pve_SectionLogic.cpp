/*
 * Shows the campaign's chapters as pages and opens the map of the one on show. initStage builds a
 * page for each chapter in the sheet, and the server's answer, through updateChapter, fills in
 * locks and stars and turns to the furthest open chapter. The answer and the pages may come in
 * either order, so early_ keeps an answer that finds no pages yet. Each turn ends in
 * onStageChange, which sets currentId_, the arrows and the texts.
 */
#include "script/quillfen/pveBattle/logic/Pve_SectionLogic.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Campaign.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/pveBattle/logic/Pve_Section_ItemLogic.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

namespace {

/// A chapter counts as cleared at this many stars, however many stages it has.
constexpr int kClearedStars = 36;
constexpr int kStarsPerStage = 3;

}  // namespace

void Pve_SectionLogic::setView() {
    // With an inner size equal to its own, the view has nothing to scroll.
    view->ScrollView_1->setInnerSize(view->ScrollView_1->size());
}

void Pve_SectionLogic::addCallBack() {
    view->PageView_1->setPageListener({this, [this] { onStageChange(); }});
}

void Pve_SectionLogic::requestMsg() {
    l_msgSender->sendMessage(CG_GETCHAPTERTSTATUS, {});
}

void Pve_SectionLogic::addSlot() {
    // The chapter's pop-up asks too, as it goes back to this.
    hear(CG_GETCHAPTERTSTATUS, &Pve_SectionLogic::updateChapter);
}

void Pve_SectionLogic::updateView(const Long& armyId) {
    // Paired with the signal in destoryModule, which brings the queue list back when this module
    // goes.
    l_framework->emit(g_signal_HIDDEN_QUEUE_LIST);
    if (const auto army = l_profile->army->getArmyDateWithId(armyId)) {
        view->text_2->setText(fleetName(army->name));
        view->text_4->setText(StringUtil::format(army->Combat_Power));
    }
    initStage();
}

void Pve_SectionLogic::destoryModule() {
    l_framework->emit(g_signal_SHOW_QUEUE_LIST);
}

void Pve_SectionLogic::initStage() {
    chapterIds_ = l_cfg2profile->stage_main_stage.sortedIds();
    view->PageView_1->removeAllChildren();
    // items_ and chapterIds_ share their indexes, so they are refilled together.
    items_.clear();
    for (std::size_t index = 0; index < chapterIds_.size(); ++index) {
        auto& page = view->PageView_1->add<Node>();
        // Until the server answers, the first chapter is drawn open and the rest locked.
        auto& item = addView<Pve_Section_ItemControl>(
            page, {.chapterId = chapterIds_[index], .status = index == 0 ? 1 : 0});
        items_.emplace_back(item.logic);
    }
    // Must be set before the early answer is replayed, or updateChapter would only put it aside
    // again.
    built_ = true;
    turnTo(0);
    // An answer that came before the pages is shown now, as if it had come after them.
    if (auto early = std::exchange(early_, std::nullopt)) updateChapter(*early);
}

void Pve_SectionLogic::updateChapter(const GetChaptertStatusBackMessage& answer) {
    // The records are replaced as a whole, so a chapter missing from the new answer cannot be
    // entered, though its page keeps its last look.
    records_.emplace();
    for (const auto& record : answer.starList)
        (*records_)[record.chapterId] = record;
    if (!built_) {
        early_ = answer;
        return;
    }
    showRecords();
    int open = 0;
    for (const auto& record : answer.starList)
        open += record.chaptertStatus == 1 ? 1 : 0;
    // Takes the open chapters to be the first ones: with 3 open, it turns to page 2, counted from
    // 0. With none open, or more than there are pages, the page stays and only its texts are
    // renewed.
    if (open >= 1 && static_cast<std::size_t>(open) <= items_.size()) {
        turnTo(static_cast<std::size_t>(open - 1));
    } else {
        onStageChange();
    }
}

void Pve_SectionLogic::showRecords() {
    for (std::size_t index = 0; index < chapterIds_.size(); ++index) {
        const auto found = records_->find(chapterIds_[index]);
        if (found == records_->end() || !items_[index]) continue;
        const WireChapterStatus& record = found->second;
        items_[index]->updateView(
            {.chapterId = record.chapterId, .status = record.chaptertStatus, .stars = record.startCount});
    }
}

void Pve_SectionLogic::turnTo(std::size_t page) {
    // The view tells of a change of page only; the texts follow every turn, to the page shown as well.
    if (page == view->PageView_1->currentPage()) return onStageChange();
    view->PageView_1->scrollToPage(page);
}

void Pve_SectionLogic::onStageChange() {
    // Every page is asked, not only the one on show; each item decides for itself whether its
    // burst is due.
    for (const auto& item : items_)
        if (item) item->showEffect();
    const int count = static_cast<int>(chapterIds_.size());
    if (count == 0) {
        view->Button_zuo->setVisible(false);
        view->Button_you->setVisible(false);
        return;
    }
    // Pages count from 0 and index from 1. Of 5 chapters, page 0 gives index 1, which hides the
    // left arrow, and page 4 gives index 5, which hides the right one.
    const int index = std::clamp(static_cast<int>(view->PageView_1->currentPage()) + 1, 1, count);
    view->Button_zuo->setVisible(index > 1);
    view->Button_you->setVisible(index < count);
    currentId_ = chapterIds_[static_cast<std::size_t>(index - 1)];
    int schedule = 0;
    int stars = 0;
    // Before the first answer, or for a chapter it did not list, progress and stars read 0.
    if (records_) {
        if (const auto found = records_->find(*currentId_); found != records_->end()) {
            schedule = found->second.schedule;
            stars = found->second.startCount;
        }
    }
    const auto& chapters = l_cfg2profile->stage_main_stage;
    const int stages = chapters.getSubStageNum<int>(*currentId_);
    view->text_5->setText(std::string(chapters.getStageDes(*currentId_)));
    view->Text_name->setText(std::string(chapters.getStageName(*currentId_)));
    view->Text_number->setText(fmt::format("{}/{}", schedule, stages));
    view->Text_starnumber->setText(fmt::format("{}/{}", stars, stages * kStarsPerStage));
    view->Image_clear->setVisible(stars >= kClearedStars);
}

void Pve_SectionLogic::onPageView_1Click() {
    // A chapter opens only if the last answer listed it, so a tap before that answer does nothing.
    if (!records_ || !currentId_ || !records_->contains(*currentId_)) return;
    l_command->createModule(modules::Pve_Level_Pop, {.armyId = argu(), .chapterId = *currentId_});
}

void Pve_SectionLogic::onButton_zuoClick() {
    const std::size_t page = view->PageView_1->currentPage();
    if (page > 0) turnTo(page - 1);
}

void Pve_SectionLogic::onButton_youClick() {
    const std::size_t page = view->PageView_1->currentPage();
    // Adding to the page, rather than taking 1 from the size, keeps the unsigned test right for an
    // empty list.
    if (page + 1 < chapterIds_.size()) turnTo(page + 1);
}

void Pve_SectionLogic::onButton_3Click() {
    closeAll();
}

}  // namespace qf
