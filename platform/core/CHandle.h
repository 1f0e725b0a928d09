#pragma once

#include <memory>

namespace qf {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns an object of a C library: `CHandle<SDL_Surface, SDL_FreeSurface>`.
template <class Object, auto Release>
using CHandle = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace qf
