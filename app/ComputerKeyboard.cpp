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

    auto anyUsed = false;

    // From the top key down, so that of two keys struck at once the lower one is played last.
    for (auto key = noteKeys.size(); key-- > 0;)
    {
        if (isDown (noteKeys[key]))
        {
            startNote (key);
            anyUsed = true;
        }
        else if (keysDown[key])
        {
            endNote (key);
            anyUsed = true;
        }
    }

    return anyUsed;
}

bool ComputerKeyboard::endReleasedNotes (const KeyState& isDown)
{
    auto anyEnded = false;

    for (auto key = noteKeys.size(); key-- > 0;)
    {
        if (keysDown[key] && ! isDown (noteKeys[key]))
        {
            endNote (key);
            anyEnded = true;
        }
    }

    return anyEnded;
}

void ComputerKeyboard::startNote (size_t key)
{
    if (keysDown[key])
        return;

    const auto note = static_cast<int> (key) + notesPerOctave * keyboardOctave;

    if (! isSounding (note))
        send (juce::MidiMessage::noteOn (channel, note, velocity));

    keysDown[key] = note;
}

void ComputerKeyboard::endNote (size_t key)
{
    // Across an octave change two keys can hold one note; it ends with the second.
    if (const auto note = *std::exchange (keysDown[key], std::nullopt); ! isSounding (note))
        send (juce::MidiMessage::noteOff (channel, note, velocity));
}

bool ComputerKeyboard::isSounding (int note) const
{
    return std::find (keysDown.begin(), keysDown.end(), note) != keysDown.end();
}
