/*
 * Sizes a new scene from the director, which must exist first.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace qf {

Scene::Scene() {
    setSize(l_director->screenSize());
}

}  // namespace qf
