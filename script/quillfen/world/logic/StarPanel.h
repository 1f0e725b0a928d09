#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/core/Shared.h"
#include "script/framework/control/BaseLogic.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/World.h"
#include "script/quillfen/world/model/Places.h"
#include "script/stores/GalaxyRecord.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {

/// What the panels of a star share. The panel draws the star it was opened with, and again whenever the
/// server says anything of a star, for the store's record may have changed or been replaced; the marks that
/// the map attached to the record it was given are kept. The queue strip is out of the way while it is open.
template <class Control>
class StarPanel : public Logic<Control, Shared<StarRecord>> {
public:
    void updateView(const Shared<StarRecord>& star) override {
        if (!star) return;
        marks_ = star->marks;
        redraw(star);
    }

    void addSlot() override {
        this->hear(CG_GETSTARINFO, [this] { reread(); });
    }

    void destoryModule() override { l_framework->emit(g_signal_SHOW_QUEUE_LIST); }

protected:
    /// Draws the panel for its star, which is never null.
    virtual void draw(const StarRecord& star) = 0;

    /// The star that is drawn; null before the first.
    [[nodiscard]] const Shared<StarRecord>& star() const { return star_; }

    [[nodiscard]] std::string placeOf(const StarRecord& star) const {
        const auto place = placeIn(star.galaxyId, star.posZ);
        return place ? placeText(*place) : std::string{};
    }

    static void hideQueue() { l_framework->emit(g_signal_HIDDEN_QUEUE_LIST); }

    static void setShown(std::initializer_list<Node*> nodes, bool shown) {
        for (Node* each : nodes)
            each->setVisible(shown);
    }

private:
    void redraw(Shared<StarRecord> star) {
        star_ = std::move(star);
        draw(*star_);
    }

    void reread() {
        if (!star_) return;
        const auto stored = l_profile->world->getStarInfo(star_->galaxyId, star_->starId);
        if (!stored) return;
        auto copy = std::make_shared<StarRecord>(*stored);
        if (!copy->marks.playerMine) copy->marks.playerMine = marks_.playerMine;
        if (!copy->marks.mineInfo) copy->marks.mineInfo = marks_.mineInfo;
        if (!copy->marks.mainGalaxyInfo) copy->marks.mainGalaxyInfo = marks_.mainGalaxyInfo;
        redraw(std::move(copy));
    }

    Shared<StarRecord> star_;
    StarMarks marks_;
};

}  // namespace qf
