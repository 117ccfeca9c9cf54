#pragma once

#include "tests/support/Signals.h"

#include <juce_core/juce_core.h>

#include <memory>

class OMB_Sample;

/** Writes one signal for each channel, in the format that the extension names. A WAV file holds exact floats. */
juce::File writeAudioFile (const juce::File&, const std::vector<Signal>& channels, double sampleRate = 48000.0);

/** Writes a mono sine of amplitude 0.5. */
juce::File writeToneFile (const juce::File&, double hertz, double seconds = 1.0, double sampleRate = 48000.0);

/** A sample that is in no library, tuned to a note and not yet analysed. */
std::shared_ptr<OMB_Sample> makeSample (const std::vector<Signal>& channels, int rootNote, double sampleRate = 48000.0);
