#include "app/ComputerKeyboard.h"

#include "core/common/Notes.h"

namespace
{
constexpr int highestOctave = 9;
constexpr int channel = 1;
constexpr float velocity = 0.7f;
} // namespace

bool ComputerKeyboard::keyStateChanged (const KeyState& isDown)
{
    if (const auto step = isDown (octaveDownKey) ? -1 : isDown (octaveUpKey) ? 1 : 0; step != 0)
    {
        keyboardOctave = std::clamp (keyboardOctave + step, 0, highestOctave);
        endReleasedNotes (isDown);
        return true;
    }

    const auto anyEnded = endReleasedNotes (isDown);
    const auto anyDown = startPressedNotes (isDown);
    return anyEnded || anyDown;
}

bool ComputerKeyboard::endReleasedNotes (const KeyState& isDown)
{
    auto anyEnded = false;

    for (size_t key = 0; key < noteKeys.size(); ++key)
    {
        if (! keysDown[key] || isDown (noteKeys[key]))
            continue;

        // Across an octave change two keys can hold one note; it ends with the second.
        if (const auto note = *std::exchange (keysDown[key], std::nullopt); ! isSounding (note))
            send (juce::MidiMessage::noteOff (channel, note, velocity));

        anyEnded = true;
    }

    return anyEnded;
}

bool ComputerKeyboard::startPressedNotes (const KeyState& isDown)
{
    auto anyDown = false;

    for (size_t key = 0; key < noteKeys.size(); ++key)
    {
        if (! isDown (noteKeys[key]))
            continue;

        anyDown = true;

        if (keysDown[key])
            continue;

        const auto note = static_cast<int> (key) + notesPerOctave * keyboardOctave;

        if (! isSounding (note))
            send (juce::MidiMessage::noteOn (channel, note, velocity));

        keysDown[key] = note;
    }

    return anyDown;
}

bool ComputerKeyboard::isSounding (int note) const
{
    return std::find (keysDown.begin(), keysDown.end(), note) != keysDown.end();
}
