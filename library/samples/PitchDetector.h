#pragma once

/** Finds the fundamental of the start of a sound, from the peaks of its autocorrelation. Not for the audio thread. */
class PitchDetector
{
public:
    static constexpr float noPitch = -1.0f;

    PitchDetector (double rate, int frameCount);

    /** In Hz. Silence, very quiet sounds and anything up to 25 Hz give noPitch; no frames at all give 0. */
    float detect (const float* frames) const;

private:
    float sampleRate;
    int numFrames;
};
