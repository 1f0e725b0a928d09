#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "script/framework/Framework.h"
#include "script/stores/Profile.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/TestClient.h"

namespace qf::test {

/// Collects what is emitted under one signal.
template <class Data>
class Heard : public Owner {
public:
    explicit Heard(Signal<Data> signal) {
        l_framework->addSlot2Signal(this, signal, [this](const Data& data) { all.push_back(data); });
    }

    std::vector<Data> all;
};

/// A connected client that has sent nothing yet, with only the sheets that the test adds.
class StoreTest : public testing::Test, public TestClient {
protected:
    StoreTest() { server.clearSent(); }

    /// Lets a long time pass in a single frame.
    void skip(double seconds) {
        clock.advance(seconds);
        frames();
    }

    InlineSheets sheets;
};

}  // namespace qf::test
