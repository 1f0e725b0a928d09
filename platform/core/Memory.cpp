#include "platform/core/Memory.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qf {
namespace {

/// Its thread runs at the priority of the one that asked: a thread that yields to every other would hold
/// the allocator's locks while it waits, and stall whoever allocates meanwhile.
class Trimmer {
public:
    Trimmer() : thread_([this] { work(); }) {}
    Trimmer(const Trimmer&) = delete;
    Trimmer& operator=(const Trimmer&) = delete;

    ~Trimmer() {
        {
            const std::scoped_lock lock{mutex_};
            stopping_ = true;
        }
        asked_.notify_one();
        thread_.join();
    }

    void ask() {
        {
            const std::scoped_lock lock{mutex_};
            wanted_ = true;
        }
        asked_.notify_one();
    }

private:
    void work() {
        for (;;) {
            {
                std::unique_lock lock{mutex_};
                asked_.wait(lock, [this] { return stopping_ || wanted_; });
                if (stopping_) return;
                wanted_ = false;
            }
            giveBackFreeMemory();
        }
    }

    std::mutex mutex_;
    std::condition_variable asked_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

void giveBackFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveBackFreeMemorySoon() {
    static Trimmer trimmer;
    trimmer.ask();
}

}  // namespace qf
