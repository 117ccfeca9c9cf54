/*
 * Passes samples through a locked list and two atomic pointers: offered is what set publishes, and
 * taken is what the audio thread has marked, which set must not free.
 */
#include "dsp/sampler/SampleSlot.h"

void SampleSlot::set (std::shared_ptr<OMB_Sample> sample)
{
    const std::scoped_lock guard (lock);

    const auto* newest = &entries.emplace_back (std::move (sample));
    offered = *newest != nullptr ? newest : nullptr;

    // Read only after the new entry is on offer: a mark put on an older entry later than this
    // fails takeChange's check and is replaced.
    const auto* inUse = taken.load();
    entries.remove_if ([=] (const Entry& entry) { return &entry != newest && &entry != inUse; });
}

std::shared_ptr<OMB_Sample> SampleSlot::get() const
{
    const std::scoped_lock guard (lock);
    const auto* entry = offered.load();
    return entry != nullptr ? *entry : nullptr;
}

bool SampleSlot::takeChange() noexcept
{
    auto hasChanged = false;

    // An entry is safe only if it is still on offer after it has been marked.
    for (const Entry* entry; (entry = offered) != taken; hasChanged = true)
        taken = entry;

    return hasChanged;
}

const OMB_Sample* SampleSlot::getTaken() const noexcept
{
    const auto* entry = taken.load();
    return entry != nullptr ? entry->get() : nullptr;
}
