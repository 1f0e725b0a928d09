#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Touch.h"
#include "platform/window/Letterbox.h"

union SDL_Event;
struct SDL_Keysym;
struct SDL_Window;

namespace qf {

/// Turns SDL's events into touches, wheel turns and typing. The mouse is one finger.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window) : window_(window) {}

    void handle(const SDL_Event& event, const Letterbox& box);
    /// Sends the last move of each finger; however fast it reports, a finger moves once a frame.
    void sendMoves();
    /// Turns the input method on, beside the field, while one takes typing.
    void followFocus(const Letterbox& box);

private:
    void touch(int id, TouchPhase phase, Vec2 point);
    [[nodiscard]] Vec2 mousePoint(int x, int y, const Letterbox& box) const;
    static void press(const SDL_Keysym& key, bool repeated);

    SDL_Window* window_;
    std::vector<std::pair<int, Vec2>> moves_;
    bool composing_ = false;
};

}  // namespace qf
