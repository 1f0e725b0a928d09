#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Owner.h"

namespace qf {

class IControl;
class Node;

/// Panels are screens that pop in and stack: a new one hides the current one, and going back reveals it
/// again. Closing a panel by name does not touch the stack; its back button calls popPanel as well.
class PanelStack {
public:
    /// Fits the view to a height (by default that of a main panel) and pops it in with its centre at `cy` (by
    /// default so that it hangs from the top of the screen). Unless it is a dialog, it then becomes current.
    /// A view without a list keeps its size and is centred.
    void setPanelSize(IControl& view, std::optional<double> panelHeight = {}, std::optional<double> cy = {});

    /// Only fits the view to the height, as for a page inside another screen.
    void fitToHeight(IControl& view, double height);

    /// Fits a panel that is open already to another height, with its centre at `cy`, as the window changes
    /// shape: at once, and without popping it in again.
    static void refit(IControl& view, double height, double cy);

    /// Hides an open panel and stacks it; a closed one is dropped.
    void pushPnale(IControl* panel);

    /// Forgets the current panel without closing it, and reveals the last stacked one that is still open.
    IControl* popPanel();

    /// Closes the stacked panels and the current one. False when there was nothing to close.
    bool closeAllPanel();

    /// The current panel; null when there is none or it has been closed.
    [[nodiscard]] IControl* panel() const;
    /// For a screen that opens with an animation of its own.
    void setPanel(IControl& view);

private:
    /// Keeps the name, by which panels are closed, beyond the life of the control.
    struct Entry {
        explicit Entry(IControl& view);
        [[nodiscard]] IControl* open() const;

        std::string name;
        Weak<IControl> control;
    };

    [[nodiscard]] bool canResize(const IControl& view) const;
    void finishPopIn(IControl& view);

    std::optional<Entry> panel_;
    std::vector<Entry> panels_;
};

/// Takes `changehieght` off the parent's height, and moves down the children that come before `changeView`.
void relayout(Node& parent, const Node& changeView, double changehieght);

}  // namespace qf
