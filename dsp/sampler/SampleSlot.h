#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>

class OMB_Sample;

/** Hands samples to the audio thread, which neither waits for one nor frees one.

    The audio thread marks the sample that it reads. Whoever sets a sample frees the older ones that are not marked.
*/
class SampleSlot
{
public:
    /** Any thread but the audio thread. */
    void set (std::shared_ptr<OMB_Sample>);
    std::shared_ptr<OMB_Sample> get() const;

    /** Any thread. */
    void clear() noexcept { offered = nullptr; }
    bool isEmpty() const noexcept { return offered == nullptr; }

    /** Audio thread. Takes up what has been set or cleared since the last call; false when nothing has. */
    bool takeChange() noexcept;

    /** Audio thread. It stays alive until the next change is taken. */
    const OMB_Sample* getTaken() const noexcept;

private:
    // Each set makes an entry of its own, so that setting the same sample again counts as a change.
    using Entry = std::shared_ptr<OMB_Sample>;

    mutable std::mutex lock;
    std::list<Entry> entries;
    std::atomic<const Entry*> offered { nullptr }, taken { nullptr };
};
