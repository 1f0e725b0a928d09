#pragma once

namespace qf {

/// The data of a signal that carries none.
struct NoData {};

/// A key of the event bus, together with the type of what is emitted under it.
/// Message numbers and named signals share one range of ids.
template <class Data = NoData>
struct Signal {
    int id;
};

}  // namespace qf
