#pragma once

#include <cstddef>

namespace qf::test {

/// Counts the calls of operator new that this thread makes while the counter lives.
class AllocationCounter {
public:
    AllocationCounter();
    [[nodiscard]] std::size_t count() const;

private:
    std::size_t start_;
};

}  // namespace qf::test
