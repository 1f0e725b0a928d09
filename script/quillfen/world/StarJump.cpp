/*
 * Carries out a jump in steps: aimAt stores the place, validate asks the server about it, and
 * gotoStar moves the map and looks the star up in the store. If the star is there, onArrival gets
 * it; if not, a slot waits for the galaxy's star list, and onStars begins the second try. The
 * steps share their state through Flight, so aimAt has to run before validate or gotoStar.
 */
#include "script/quillfen/world/StarJump.h"

#include <algorithm>
#include <utility>

#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/world/WorldMap.h"
#include "script/sheets/SheetText.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

void alertRefusal(std::string_view key) {
    l_QvTipsLabel->alert(sheetText(key), SHOWTYPE::DOWN);
}

// Null both when the galaxy has no star list and when the list has no star in that slot; gotoStar
// treats the two alike.
Shared<StarRecord> starInSlot(const GalaxyRecord& galaxy, int z) {
    if (!galaxy.starList) return nullptr;
    const auto stars = galaxy.starList->all();
    const auto found = std::ranges::find(stars, z, &StarRecord::posZ);
    return found == stars.end() ? nullptr : *found;
}

/// An empty list names no galaxy, so it counts only for one that is known to be empty.
bool isListOf(const GalaxyRecord& galaxy, const GetGalaxyStarsBackMessage& message) {
    return message.starList.empty() ? galaxy.galaxyType == GalaxyType::Type2
                                    : message.starList.front().galaxyId == galaxy.id;
}

}  // namespace

/// Its slots keep it alive.
class StarJump::Flight : public std::enable_shared_from_this<Flight> {
public:
    Flight(Owner& host, Options options) : host_(&host), options_(std::move(options)) {}

    void aimAt(StarPlace place) {
        stopWaiting();
        place_ = place;
        secondTry_ = false;
    }

    void validate() {
        if (!host_) return;
        l_msgSender->ask(
            host_.get(), CG_VALIDPOSSTAR,
            {.posX = place_.galaxy.x, .posY = place_.galaxy.y, .posZ = place_.z},
            [self = shared_from_this()](const CommonResultMsgMessage& answer) { self->onResult(answer); });
    }

    void gotoStar() {
        // Two checks under way can both lead here, and without this the slot added for the first
        // would be lost when starsSlot_ is overwritten.
        stopWaiting();
        galaxy_ = l_profile->world->getGalaxy(galaxyIdAt(place_.galaxy));
        if (!galaxy_) return alertBadPlace();
        if (options_.onDeparture) options_.onDeparture();
        WorldMap::goToGalaxy(galaxy_->id, options_.centreOnStar ? std::optional{place_.z} : std::nullopt);

        if (const auto star = starInSlot(*galaxy_, place_.z)) return options_.onArrival(star);
        // The second try follows the arrival of the list, so a star that is still missing is taken
        // not to exist, and the jump ends instead of waiting again.
        if (secondTry_) return alertBadPlace();
        starsSlot_ = listen(GC_GETGALAXYSTARS, &Flight::onStars);
    }

private:
    template <class Message>
    SlotId listen(Reply<Message> reply, void (Flight::*handler)(const Message&)) {
        if (!host_) return SlotId::None;
        return l_framework->addSlot2Signal(
            host_.get(), reply,
            [self = shared_from_this(), handler](const Message& message) { (*self.*handler)(message); });
    }

    void stopWaiting() {
        l_framework->removeSlotFromSignal(GC_GETGALAXYSTARS, std::exchange(starsSlot_, SlotId::None));
    }

    /// An answer does not name its place, so each counts for the latest.
    void onResult(const CommonResultMsgMessage& answer) {
        if (!answer.succeeded()) return alertRefusal(options_.refusalKey);
        gotoStar();
    }

    void onStars(const GetGalaxyStarsBackMessage& message) {
        // Lists of other galaxies pass by and the slot keeps waiting. galaxy_ is set by now, as
        // gotoStar adds the slot only after finding the galaxy.
        if (!isListOf(*galaxy_, message)) return;
        stopWaiting();
        secondTry_ = true;
        if (!options_.placeToRepeat) return gotoStar();

        const auto place = options_.placeToRepeat();
        if (!place) return;
        // An unchanged place skips aimAt, which would clear secondTry_ and allow another wait. A
        // changed one, say slot 5 instead of 4, gets a first try of its own.
        if (*place != place_) aimAt(*place);
        validate();
    }

    Weak<Owner> host_;
    Options options_;
    StarPlace place_;
    Shared<GalaxyRecord> galaxy_;
    bool secondTry_ = false;
    SlotId starsSlot_ = SlotId::None;
};

StarJump::StarJump(Owner& host, Options options)
    : flight_(std::make_shared<Flight>(host, std::move(options))) {}

void StarJump::start(StarPlace place) {
    flight_->aimAt(place);
    flight_->validate();
}

void StarJump::startUnchecked(StarPlace place) {
    flight_->aimAt(place);
    flight_->gotoStar();
}

void StarJump::alertBadPlace() {
    alertRefusal(kBadPlaceKey);
}

}  // namespace qf
