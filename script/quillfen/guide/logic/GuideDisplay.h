#pragma once

#include "platform/armature/Armature.h"
#include "script/component/richLabel/RichLabel.h"
#include "script/quillfen/guide/logic/GuideMask.h"
#include "script/quillfen/guide/model/GuideScript.h"

namespace qf {

/// Where a pointer stands from the hole's centre, for the offset that it has beside a small hole.
[[nodiscard]] Vec2 pointerOffset(Vec2 usual, Size hole);

/// What the player sees of a tutorial step: the hole over its target, a pointer and the adviser's dialogue.
/// It is a node so that its timers end with the screen.
class GuideDisplay final : public Node {
public:
    /// `onCleared` is called a moment after the pointer or the dialogue box has vanished.
    GuideDisplay(Node& uiLayer, Callback<void()> onCleared);

    /// The step before must have been cleared away.
    void showStep(const GuideStep& step);
    void showNothing();

    /// True while the dialogue appears or types. Typing is cut short by the asking.
    bool interruptSpeech();
    /// Has the pointer vanish, or else the dialogue box. False once both are gone.
    bool clearAway();

    /// The window has changed shape: the mask covers the new screen at once, and the hole, the frame and the
    /// pointer go after their target on the next frame, once every screen has been laid out again.
    void followScreen();

private:
    void closeMask();
    void lookForTarget();
    void markTarget(const Weak<Node>& target);
    void addPointer();
    void followTarget();
    void openDialogue();
    void speak();
    Armature& addEffect(Node& parent, std::string_view name, const Callback<void()>& onAppeared,
                        double clearDelay);

    GuideMask& mask_;
    Node& uiLayer_;
    Callback<void()> onCleared_;
    GuideStep step_;
    Timer lookup_;
    Timer following_;
    /// What the hole is on, while it is on something.
    Weak<Node> marked_;
    Weak<Armature> ringarrow_;
    Weak<Armature> dialogueArmatrue_;
    Weak<RichLabel> dialogue_;
};

}  // namespace qf
