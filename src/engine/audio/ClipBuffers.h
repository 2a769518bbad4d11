#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace tiptoe {

class AudioClip;

/// Clips' samples on the sound device, synthesised on threads of their own so that no frame waits for one.
class ClipBuffers {
public:
    ClipBuffers();
    ~ClipBuffers();

    /// Queues a clip behind everything else.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    /// The clip's buffer; or 0, and the clip goes to the head of the queue.
    unsigned Demand(const std::shared_ptr<const AudioClip>& clip);
    /// Until nothing is left to synthesise.
    void Wait();

private:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        unsigned buffer = 0;
        bool isDemanded = false;
    };

    Entry& EntryFor(const std::shared_ptr<const AudioClip>& clip);
    void DropUnused();
    void Work(std::stop_token stop, bool demandedOnly);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::unordered_map<const AudioClip*, Entry> entries;
    std::deque<Entry*> queue;
    /// Queued or under way.
    int unfinished = 0;
    /// One takes only what is demanded, so that a footstep never waits behind a tune.
    std::array<std::jthread, 2> workers;
};

}  // namespace tiptoe
