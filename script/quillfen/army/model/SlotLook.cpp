/*
 * Lays an animated sight over a marker and takes it off again, and tells which slots have the
 * second look. The sight is a sibling of the marker and is found by its name, so a parent carries
 * one at a time.
 */
#include "script/quillfen/army/model/SlotLook.h"

#include "platform/armature/Armature.h"

namespace qf {
namespace {

constexpr std::string_view kSight = "zhunxing-texiao";
constexpr std::string_view kSightName = "placeholder";

}  // namespace

void playPlaceholder(Node& marker) {
    Node* parent = marker.parent();
    if (!parent || parent->childByName(kSightName)) return;
    auto& sight = parent->add<Armature>(effectStem(kSight));
    sight.setName(std::string{kSightName});
    sight.setPosition(marker.position());
    // Set before the first movement plays, so that its end leads into the endless one.
    sight.onCompleted({&sight, [&sight](std::string_view movement) {
                           if (movement == "chuxian") sight.play("xunhuan", Repeat::Forever);
                       }});
    sight.play("chuxian", Repeat::Once);
}

void stopPlaceholder(Node& marker) {
    if (Node* parent = marker.parent()) {
        if (Node* sight = parent->childByName(kSightName)) sight->remove();
    }
}

bool secondSlotLine(int index) {
    return index == 1 || index == 3 || index == 4 || index == 6;
}

bool secondSlotFrame(int index) {
    return index == 1 || index == 3 || index == 4;
}

}  // namespace qf
