/*
 * Turns clips into OpenAL buffers on two background threads. The first request for a clip makes an
 * entry and queues a pointer to it; a worker takes the pointer, synthesises and uploads with the
 * lock released, then stores the buffer and wakes whoever waits. One mutex guards the entries, the
 * queue and the unfinished count, and a buffer of 0 marks an entry that is not ready.
 */
#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>

#include "engine/audio/AudioClip.h"

namespace tiptoe {
namespace {

ALuint Upload(const std::vector<synth::Signal>& channels) {
    std::vector<int16_t> samples;
    samples.reserve(channels.size() * channels.front().size());
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const synth::Signal& channel : channels) {
            samples.push_back(static_cast<int16_t>(std::clamp(channel[i], -1.f, 1.f) * INT16_MAX));
        }
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels.size() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), synth::kSampleRate);
    return buffer;
}

}  // namespace

ClipBuffers::ClipBuffers() {
    for (size_t i = 0; i < workers.size(); ++i) {
        workers[i] = std::jthread([this, i](std::stop_token stop) { Work(stop, i == 0); });
    }
}

ClipBuffers::~ClipBuffers() {
    // Replacing the threads asks the old ones to stop and joins them, so an upload under way has
    // stored its buffer before the loop below deletes them.
    workers = {};
    for (const auto& [clip, entry] : entries) alDeleteBuffers(1, &entry.buffer);
}

void ClipBuffers::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    const std::lock_guard lock(mutex);
    EntryFor(clip);
}

unsigned ClipBuffers::Demand(const std::shared_ptr<const AudioClip>& clip) {
    const std::lock_guard lock(mutex);
    Entry& entry = EntryFor(clip);
    // A clip that a worker has already taken is not in the queue, so there is nothing to move.
    if (!std::exchange(entry.isDemanded, true) && std::erase(queue, &entry) > 0) {
        queue.push_front(&entry);
        changed.notify_all();
    }
    return entry.buffer;
}

void ClipBuffers::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

ClipBuffers::Entry& ClipBuffers::EntryFor(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto found = entries.find(clip.get()); found != entries.end()) return found->second;
    DropUnused();
    Entry& entry = entries[clip.get()] = {clip};
    queue.push_back(&entry);
    ++unfinished;
    changed.notify_all();
    return entry;
}

void ClipBuffers::DropUnused() {
    std::erase_if(entries, [](const auto& item) {
        const Entry& entry = item.second;
        // While the buffer is 0, the queue or a worker may still point at the entry. A count of 1
        // means that the map holds the last reference.
        const bool unused = entry.buffer != 0 && entry.clip.use_count() == 1;
        if (unused) alDeleteBuffers(1, &entry.buffer);
        return unused;
    });
}

void ClipBuffers::Work(std::stop_token stop, bool demandedOnly) {
    // Demand moves entries to the front, so the first one tells whether anything demanded is
    // waiting.
    const auto hasWork = [&] { return !queue.empty() && (!demandedOnly || queue.front()->isDemanded); };
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        Entry& entry = *queue.front();
        queue.pop_front();
        // The entry stays put meanwhile: map nodes do not move, and DropUnused skips a buffer of
        // 0.
        lock.unlock();
        const ALuint buffer = Upload(entry.clip->Synthesise());
        lock.lock();
        entry.buffer = buffer;
        --unfinished;
        changed.notify_all();
    }
}

}  // namespace tiptoe
