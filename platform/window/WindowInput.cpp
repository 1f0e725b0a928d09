/*
 * Translates SDL events into calls on the director's input router and on the keyboard target it
 * holds. Positions pass through the letterbox as fractions of the window, so mouse and finger
 * reach the router in the same scene coordinates. In each frame the window hands over its events
 * first, then has the held moves sent, and after the engine's step lets text input follow the
 * focus.
 */
#include "platform/window/WindowInput.h"

#include <SDL.h>

#include "platform/core/CHandle.h"
#include "platform/scene/Director.h"

namespace qf {
namespace {

// Finger ids are masked to be non-negative below, so -1 cannot collide with one.
constexpr int kMouseFinger = -1;

constexpr std::array<std::pair<SDL_Keycode, Key>, 10> kEditingKeys{{
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
}};

bool pastes(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

// Everything but a press or a finger motion counts as Ended, so mouse motion must not come through
// here; its caller passes Moved itself.
TouchPhase phaseOf(Uint32 eventType) {
    if (eventType == SDL_FINGERDOWN || eventType == SDL_MOUSEBUTTONDOWN) return TouchPhase::Began;
    return eventType == SDL_FINGERMOTION ? TouchPhase::Moved : TouchPhase::Ended;
}

/// In the units of the mouse, which need not be pixels. Never empty.
Size sizeOf(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

}  // namespace

void WindowInput::handle(const SDL_Event& event, const Letterbox& box) {
    InputRouter& input = l_director->input();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return touch(kMouseFinger, phaseOf(event.type), mousePoint(event.button.x, event.button.y, box));
        case SDL_MOUSEMOTION:
            // Motion without the left button held is mere hovering, which a finger has no
            // counterpart for.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
            return touch(kMouseFinger, TouchPhase::Moved, mousePoint(event.motion.x, event.motion.y, box));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return touch(static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32), phaseOf(event.type),
                         box.toScene({event.tfinger.x, event.tfinger.y}));
        case SDL_MOUSEWHEEL:
            if (event.wheel.preciseY == 0) return;
            return input.wheel(mousePoint(event.wheel.mouseX, event.wheel.mouseY, box), event.wheel.preciseY);
        case SDL_KEYDOWN:
            // While an input method composes, the keys are its own.
            if (!composing_) press(event.key.keysym, event.key.repeat != 0);
            return;
        case SDL_TEXTEDITING:
            // An empty text means the composition is over, which gives the keys back to press.
            composing_ = event.edit.text[0] != '\0';
            if (KeyboardTarget* keyboard = input.keyboard()) keyboard->onComposition(event.edit.text);
            return;
        case SDL_TEXTINPUT:
            composing_ = false;
            if (KeyboardTarget* keyboard = input.keyboard()) keyboard->onTextInput(event.text.text);
            return;
        default: return;
    }
}

// Divides by the window's size in mouse units: x 200 in a window 400 wide becomes 0.5, the form in
// which SDL reports fingers.
Vec2 WindowInput::mousePoint(int x, int y, const Letterbox& box) const {
    const auto [width, height] = sizeOf(window_);
    return box.toScene({x / width, y / height});
}

void WindowInput::touch(int id, TouchPhase phase, Vec2 point) {
    if (phase == TouchPhase::Moved) {
        // A newer move replaces the held one of the same finger, so moves_ has at most one entry
        // per id.
        std::erase_if(moves_, [id](const auto& move) { return move.first == id; });
        moves_.emplace_back(id, point);
        return;
    }
    // Held moves go out before a press or release, or a finger would seem to move after it was
    // lifted.
    sendMoves();
    const bool onTheBars = !Rect::of(l_director->screenSize()).contains(point);
    // A press on the bars is dropped, but a release there still passes, so that a drag begun on
    // the screen can end.
    if (phase != TouchPhase::Began || !onTheBars) l_director->input().touch(id, phase, point);
}

void WindowInput::sendMoves() {
    while (!moves_.empty()) {
        const auto [id, point] = moves_.back();
        // Removed before it is handed on, so a move whose handler throws is not sent again.
        moves_.pop_back();
        l_director->input().touch(id, TouchPhase::Moved, point);
    }
}

void WindowInput::press(const SDL_Keysym& key, bool repeated) {
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        // Holding the key down goes back once, not at every repeat.
        if (!repeated) l_director->input().backKey();
        return;
    }
    KeyboardTarget* keyboard = l_director->input().keyboard();
    if (!keyboard) return;
    if (pastes(key)) {
        const CHandle<char, SDL_free> text{SDL_GetClipboardText()};
        if (text) keyboard->onTextInput(text.get());
    } else if (const auto found =
                   std::ranges::find(kEditingKeys, key.sym, &std::pair<SDL_Keycode, Key>::first);
               found != kEditingKeys.end()) {
        keyboard->onKey(found->second);
    }
}

void WindowInput::followFocus(const Letterbox& box) {
    const Node* field = l_director->input().focus();
    // Nothing to do while SDL's text input is already on with a focus, or off without one.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // A composition cut short by the change would otherwise go on swallowing key presses.
    composing_ = false;
    if (!field) return SDL_StopTextInput();

    const auto [width, height] = sizeOf(window_);
    const Rect bounds = field->sceneBounds();
    // The scene's y grows upwards and the window's downwards, so the top edge gives the origin and
    // the bottom right corner a positive extent.
    const Vec2 topLeft = box.toFractions({bounds.x, bounds.top()});
    const Vec2 extent = box.toFractions({bounds.right(), bounds.y}) - topLeft;
    const SDL_Rect area{static_cast<int>(topLeft.x * width), static_cast<int>(topLeft.y * height),
                        static_cast<int>(extent.x * width), static_cast<int>(extent.y * height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

}  // namespace qf
