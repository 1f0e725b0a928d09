/*
 * Runs an engine on fakes and a virtual clock. Time moves only through frames(), which wait(),
 * tap() and drag() build on, so a test decides how many frames pass between two touches.
 */
#include "tests/support/TestEngine.h"

#include <stdexcept>

#include "platform/window/Camera.h"

namespace qf::test {
namespace {

constexpr std::string_view kOwnFiles = "files";

int framesIn(double seconds) {
    // Rounds up to whole frames: at 1/60 s each, 0.25 s gives 15. The slack keeps a rounding error
    // just above 15 from adding a sixteenth.
    return static_cast<int>(std::ceil(seconds / Engine::kFrameSeconds - kTimeSlack));
}

}  // namespace

std::filesystem::path galleryFile(std::string_view name) {
    const std::filesystem::path gallery = programFolder().parent_path().parent_path() / "gallery";
    std::filesystem::create_directories(gallery);
    return gallery / name;
}

TestEngine::TestEngine(Size screenSize)
    : engine({clock, *random, device, sockets, http, bridge, audio, credentials}, programFolder(),
             folder.path() / "data", screenSize) {
    // Added before "res", so that a test's own file is found ahead of an exported one.
    l_files->addSearchPath(folder.path() / kOwnFiles);
    l_files->addSearchPath("res");
    l_director->replaceScene(std::make_unique<Scene>());
    l_director->endFrame();
}

void TestEngine::addFile(std::string_view path, std::string_view bytes) const {
    folder.write(std::filesystem::path(kOwnFiles) / path, bytes);
}

void TestEngine::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the step already sees the new time.
        clock.advance(Engine::kFrameSeconds);
        engine.step();
    }
}

void TestEngine::wait(double seconds) {
    frames(framesIn(seconds));
}

void TestEngine::tap(Vec2 point) {
    l_director->input().touch(0, TouchPhase::Began, point);
    l_director->input().touch(0, TouchPhase::Ended, point);
    frames();
}

void TestEngine::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one step, so a drag of no duration still moves and never divides by zero.
    const int steps = std::max(framesIn(seconds), 1);
    l_director->input().touch(0, TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        frames();
        l_director->input().touch(0, TouchPhase::Moved, from + (to - from) * step / steps);
    }
    // No frame runs between the last move and the lift, so the finger does not come to rest first.
    l_director->input().touch(0, TouchPhase::Ended, to);
    frames();
}

void TestEngine::shot(const std::filesystem::path& file, double pixelScale) {
    if (!Camera(engine).shoot(file, pixelScale)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace qf::test
