#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

/** Plays an octave of notes from the computer's keys. Message thread. */
class ComputerKeyboard
{
public:
    /** From C to the next C. */
    static constexpr std::string_view noteKeys = "sedrfgyhujikl";
    static constexpr char octaveDownKey = 'v', octaveUpKey = 'b';

    using KeyState = std::function<bool (char key)>;

    explicit ComputerKeyboard (std::function<void (const juce::MidiMessage&)> destination)
        : send (std::move (destination))
    {
    }

    /** Call it whenever a key has gone down or up. True when the change was the instrument's. */
    bool keyStateChanged (const KeyState& isDown);

    /** Ends the notes whose keys are up, and starts none. True when there was one. */
    bool endReleasedNotes (const KeyState& isDown);

private:
    void startNote (size_t key);
    void endNote (size_t key);
    bool isSounding (int note) const;

    std::function<void (const juce::MidiMessage&)> send;
    int keyboardOctave = 2;

    // The note that each held key started, which stays its note when the octave changes.
    std::array<std::optional<int>, noteKeys.size()> keysDown;
};
