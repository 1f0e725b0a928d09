#pragma once

#include "platform/scene/Director.h"

namespace qf::test {

/// One finger on the running scene, for gestures that are checked midway or made with several.
class Finger {
public:
    explicit Finger(Vec2 point, int id = 0) : id_(id), point_(point) { send(TouchPhase::Began); }

    void moveBy(Vec2 step) {
        point_ += step;
        send(TouchPhase::Moved);
    }
    void lift() const { send(TouchPhase::Ended); }

private:
    void send(TouchPhase phase) const { l_director->input().touch(id_, phase, point_); }

    int id_;
    Vec2 point_;
};

}  // namespace qf::test
