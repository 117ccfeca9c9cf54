#pragma once

#include <algorithm>
#include <array>

/** The keys that are down, from the oldest to the newest. A key stands in it once, so it never outgrows its array. */
class HeldNotes
{
public:
    static constexpr int highestNote = 127;

    /** Makes a note from 0 to highestNote the newest, even if it is held already. */
    void add (int note) noexcept
    {
        remove (note);
        notes[count++] = note;
    }

    void remove (int note) noexcept
    {
        count = static_cast<std::size_t> (std::remove (notes.data(), notes.data() + count, note) - notes.data());
    }

    bool isEmpty() const noexcept { return count == 0; }

    /** At least one note must be held. */
    int oldest() const noexcept { return notes.front(); }
    int newest() const noexcept { return notes[count - 1]; }

private:
    std::array<int, highestNote + 1> notes {};
    std::size_t count = 0;
};
