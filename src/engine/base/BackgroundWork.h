#pragma once

#include <atomic>
#include <future>
#include <utility>

namespace tiptoe {

/// Work that runs on a thread of its own while the frames go on, such as decoding what was downloaded. It is counted
/// while it runs, so that whatever plays faster than real time can let it catch up.
class BackgroundWork {
public:
    /// Runs `work` on a thread of its own; the future is ready once it has run.
    template <class Work>
    static auto Start(Work work) -> std::future<decltype(work())> {
        ++running;
        return std::async(std::launch::async, [work = std::move(work)]() mutable {
            const Counted counted;
            return work();
        });
    }
    /// How many are running now.
    static int Running() { return running.load(); }

private:
    struct Counted {
        Counted() = default;
        Counted(const Counted&) = delete;
        ~Counted() { --running; }
    };
    static inline std::atomic<int> running{0};
};

}  // namespace tiptoe
