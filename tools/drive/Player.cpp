/*
 * Turns what a script wants into touches, sizes and stretches of time on a stage that is made when
 * first needed. Time passes through frame(), wait() and await(), which stop once the game has
 * asked to exit. A tap on a path goes through reach(), which polls the screen by way of await().
 * What uses l_director needs a started game, so touch() asks for the stage first.
 */
#include "tools/drive/Player.h"

#include <cmath>

#include "src/Display.h"
#include "tools/drive/Failure.h"

namespace qf::drive {
namespace {

constexpr double kFrame = Engine::kFrameSeconds;
/// How much of each end of a wait passes in ordinary frames, and how long those between them are.
constexpr double kFineSeconds = 5;
constexpr double kLongFrame = 1;
constexpr int kDragFrames = 15;
constexpr double kRestSeconds = 0.2;
constexpr double kSettleSeconds = 0.6;

}  // namespace

Player::Player(Options options, StageFactory makeStage)
    : options_(std::move(options)), makeStage_(std::move(makeStage)) {}

Options& Player::configure() {
    if (started()) fail("this must come before anything else");
    return options_;
}

Stage& Player::stage() {
    if (!stage_) {
        stage_ = makeStage_(options_);
        camera_.emplace(stage_->engine());
    }
    return *stage_;
}

void Player::restart() {
    Stage& running = stage();
    // The camera was made from the engine that this restart destroys, so it goes first and is made
    // anew afterwards.
    camera_.reset();
    running.restart();
    camera_.emplace(running.engine());
}

bool Player::reopenIfExited() {
    if (!exitAsked()) return false;
    restart();
    ++reopened_;
    return true;
}

void Player::frame() {
    if (exitAsked()) return;
    stage().advance(kFrame);
}

void Player::wait(double seconds) {
    for (double done = 0; done + kTimeSlack < seconds && !exitAsked();) {
        // A wait of 20 seconds passes its first 5 in ordinary frames, about 10 in one-second
        // frames and the last 5 in ordinary ones; below 11 seconds there are no long frames.
        // Against live servers, where options_.settings is set, there are none at all.
        const bool middle =
            done >= kFineSeconds && seconds - done >= kFineSeconds + kLongFrame && !options_.settings;
        const double step = middle ? kLongFrame : kFrame;
        stage().advance(step);
        done += step;
    }
}

void Player::await(const std::function<Problem()>& check, double seconds) {
    stage();
    for (double waited = 0; const Problem problem = check(); waited += kFrame) {
        if (exitAsked()) fail("{}, and the game has closed, as it asked to", *problem);
        if (waited >= seconds) fail("{}", *problem);
        frame();
    }
}

Node& Player::reach(std::string_view path, double seconds) {
    std::vector<Node*> found;
    await(
        [&]() -> Problem {
            // findShown() puts unobstructed nodes first, so an obstructed front means that they
            // all are. No frame runs between the last check and the return, so the pointer is
            // still good.
            found = findShown(path);
            return found.empty() ? whyNotShown(path) : obstruction(*found.front());
        },
        seconds);
    return *found.front();
}

void Player::touch(TouchPhase phase, Vec2 point) {
    stage();
    l_director->input().touch(0, phase, point);
}

void Player::tap(Vec2 point, double holdSeconds) {
    lastTap_ = point;
    touch(TouchPhase::Began, point);
    wait(holdSeconds);
    touch(TouchPhase::Ended, point);
    frame();
}

void Player::drag(Vec2 from, Vec2 to) {
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= kDragFrames; ++step) {
        frame();
        touch(TouchPhase::Moved, from + (to - from) * step / kDragFrames);
    }
    wait(kRestSeconds);
    touch(TouchPhase::Ended, to);
    frame();
}

void Player::resize(Size window) {
    options_.size = window;
    stage().resize(window);
    frame();
}

void Player::dragEdge(Size window, int steps) {
    const Size from = options_.size;
    for (int step = 1; step <= steps; ++step) {
        // Counting from the starting size keeps rounding from adding up: 640 to 960 in 4 steps
        // gives 720, 800, 880 and 960.
        const double done = static_cast<double>(step) / steps;
        resize({std::round(from.width + (window.width - from.width) * done),
                std::round(from.height + (window.height - from.height) * done)});
    }
}

Size Player::uprightWindow(double tallness) const {
    const double designHeight = kShortestScreen + tallness * (kTallestScreen - kShortestScreen);
    const double pixelsPerUnit = options_.size.width / l_director->screenSize().width;
    return {options_.size.width, std::round(designHeight * pixelsPerUnit)};
}

std::filesystem::path Player::shoot(const std::filesystem::path& file) {
    // The wait also starts the stage if need be, so camera_ is set below.
    wait(kSettleSeconds);
    const std::filesystem::path target = options_.gallery / file;
    if (!camera_->shoot(target, options_.size.width / l_director->screenSize().width)) {
        fail("cannot write {}", target.string());
    }
    return target;
}

}  // namespace qf::drive
