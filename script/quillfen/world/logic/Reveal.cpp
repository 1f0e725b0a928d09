/*
 * Plays a star panel's opening effects as armatures that are chained by their completion handlers.
 * A base runs under the star, and each reveal plays a frame whose end shows the button and starts
 * a burst on it.
 */
#include "script/quillfen/world/logic/Reveal.h"

#include "platform/armature/Armature.h"

namespace qf {

StarReveal::StarReveal(Owner& owner, Node& star, std::string effect)
    : owner_(&owner), star_(&star), effect_(std::move(effect)) {}

void StarReveal::startBase() {
    auto& base = star_->add<Armature>(effectStem(effect_));
    base.setPosition({star_->size().width / 2, star_->size().height / 2});
    base.onCompleted({owner_, [&base](std::string_view) { base.play("xunhuan-di", Repeat::Forever); }});
    base.play("chuxian-di", Repeat::Once);
}

void StarReveal::reveal(const RevealStep& step, std::function<bool()> stillWanted,
                        std::function<void(Armature&)> dress) {
    auto& frame = star_->add<Armature>(effectStem(effect_));
    frame.setPosition({star_->size().width / 2, star_->size().height / 2});
    frame.setRotation(step.rotation);
    // The step is copied into the handler, but its movement is a string_view, so the text behind
    // it must last until the frame is done, as a literal does. The handler also uses this object,
    // which must stay where it is until then.
    frame.onCompleted(
        {owner_, [this, step, &frame, stillWanted = std::move(stillWanted),
                  dress = std::move(dress)](std::string_view) {
             if (!stillWanted || stillWanted()) {
                 step.backing->setVisible(true);
                 step.button->setVisible(true);
                 auto& burst = step.button->add<Armature>(effectStem(effect_));
                 burst.setPosition({step.button->size().width / 2, step.button->size().height / 2});
                 if (dress) dress(burst);
                 burst.onCompleted({owner_, [&burst](std::string_view) { burst.remove(); }});
                 burst.play(step.movement, Repeat::Once);
             }
             // The frame goes whether or not the button was still wanted, so a dropped reveal
             // leaves nothing on the star.
             frame.remove();
         }});
    frame.play("chuxian-kuang", Repeat::Once);
}

}  // namespace qf
