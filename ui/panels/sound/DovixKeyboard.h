#pragma once

#include "ui/frame/PollingView.h"
#include "ui/frame/style/Icons.h"

#include <optional>

class OMB_EditorInterface;

/** Marks the dovix's note on a keyboard of one octave, and the played note on one of the two octaves above it. */
class OMB_DovixKeyboard : public juce::Component, private PollingView
{
public:
    /** The top left corners of the two dots. */
    struct Marks
    {
        juce::Point<float> dovixNote, playedNote;
    };

    explicit OMB_DovixKeyboard (OMB_EditorInterface&);

    /** Nothing for a note outside the three octaves. */
    static std::optional<Marks> getMarks (int midiNote);

private:
    static constexpr int noNote = -1;

    void poll() override;
    void paint (juce::Graphics&) override;

    OMB_EditorInterface& editor;
    const Icon oneOctave, twoOctaves;
    int currentNote = noNote;
};
