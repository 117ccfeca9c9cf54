/*
 * Renders a chunk of the chosen waveform, copies it to a second port and adds it to the scope
 * buffer. process gathers the inputs and the chunk's frequency in a Chunk, which renderSine or the
 * render template then draws from. The renderers publish the phase and frequency reached at the
 * end of the chunk, and process adds the base frequency and the sample count to the same sync
 * state.
 */
#include "dsp/oscillators/AnalogOscillator.h"

namespace
{
/** The C of each octave from 0 to 7, in Hz. */
constexpr std::array octaveBaseFrequencies { 16.35f, 32.7f, 65.41f, 130.81f, 261.63f, 523.2511f, 1046.502f, 2093.005f };
constexpr float octaveAtCentre = 4.0f;

constexpr float highestFrequency = 14000.0f;
constexpr float highestBandLimitedFrequency = 2058.0f;
constexpr float pitchEnvelopeSemitones = 72.0f;

// A full envelope of 1 raises the pitch by 72 semitones, a ratio of 64; 0.5 gives 36 semitones, a
// ratio of 8.
float envelopeToRatio (float envelope) noexcept
{
    return omb::semitonesToRatio (pitchEnvelopeSemitones * envelope);
}
} // namespace

// Lives for one call of process only, since it points into that chunk's port buffers.
struct OMB_AnalogOscillator::Chunk
{
    // Whether a restart is allowed is settled once per chunk, but its place is found per sample
    // from the gate.
    bool restartsAt (int i) const noexcept { return mayRestart && toGate (gates[i]) == Gate::start; }

    const float* pitchEnvelope;
    const float* gates;
    float* samples;
    int numSamples;
    float frequency; ///< Hz, with the pitch envelope as it stands at the first sample.
    bool mayRestart;
};

OMB_AnalogOscillator::OMB_AnalogOscillator()
    : OMB_Module_DSP ({ ModuleType::analogOscillator, "AnalogOscillator", 3, 2, 9 })
{
    reset();
}

void OMB_AnalogOscillator::reset()
{
    sine.phase = 0.0f;
    envelopeRunning = false;
}

void OMB_AnalogOscillator::process (int numSamples)
{
    const auto* pitchEnvelope = readInput (In::pitchEnvelope, numSamples);
    // Only the first pitch sample counts, so the pitch moves in steps of a chunk.
    const auto baseFrequency = getBaseFrequency (readInput (In::pitch, numSamples)[0]);

    const Chunk chunk { .pitchEnvelope = pitchEnvelope,
                        .gates = readInput (In::gate, numSamples),
                        .samples = writeOutput (Out::signal),
                        .numSamples = numSamples,
                        .frequency = std::min (envelopeToRatio (pitchEnvelope[0]) * baseFrequency, highestFrequency),
                        .mayRestart = real (Slot::phaseResetOn) != 0.0f && mayRestartPhase() };

    switch (getWave())
    {
        case Wave::sine: renderSine (chunk); break;
        case Wave::triangle: render (triangle, chunk); break;
        case Wave::saw: render (saw, chunk); break;
        case Wave::square: render (square, chunk); break;
    }

    sync.baseFrequency = baseFrequency;
    sync.sampleCounter += numSamples;
    sync.phaseValid = true;

    std::copy_n (chunk.samples, numSamples, writeOutput (Out::copy));
    scopeBuffer.add (chunk.samples, numSamples);
}

float OMB_AnalogOscillator::getBaseFrequency (float pitch) const noexcept
{
    constexpr auto highestOctave = static_cast<int> (octaveBaseFrequencies.size()) - 1;
    // The sum is cut to a whole number and then clamped to the table: a slot value of -1 picks
    // index 3, 130.81 Hz, and 5 would give 9 but ends at 7.
    const auto octave = std::clamp (static_cast<int> (real (Slot::octave) + octaveAtCentre), 0, highestOctave);

    return omb::semitonesToRatio (omb::pitchToSemitones (pitch)) * octaveBaseFrequencies[static_cast<size_t> (octave)]
           * omb::semitonesToRatio (real (Slot::pitch));
}

OMB_AnalogOscillator::Wave OMB_AnalogOscillator::getWave() const noexcept
{
    // Automation passes through the values between two waves; the whole part decides, as it does for the value text.
    return std::clamp (static_cast<Wave> (static_cast<int> (real (Slot::waveType))), Wave::sine, Wave::square);
}

void OMB_AnalogOscillator::renderSine (const Chunk& chunk) noexcept
{
    // The frequency holds for the whole chunk, so the sine follows the pitch envelope once per
    // chunk, unlike the waveforms in render.
    sine.beginChunk (chunk.frequency, inverseSampleRate);
    auto running = sine;

    for (int i = 0; i < chunk.numSamples; ++i)
    {
        if (chunk.restartsAt (i))
            running.restart();

        chunk.samples[i] = running.next();
    }

    sine = running;
    sync.syncPhase = omb::wrapAngle (sine.phase);
    sync.syncFrequency = chunk.frequency;
}

template <typename Waveform>
void OMB_AnalogOscillator::render (Waveform& waveform, const Chunk& chunk) noexcept
{
    const auto chunkFrequency = std::min (chunk.frequency, Waveform::highestFrequency);
    auto increment = 0.0f;

    for (int i = 0; i < chunk.numSamples; ++i)
    {
        // The envelope acts a second time here, so these waveforms sweep twice as far as the sine. Presets rely on it.
        if (i == 0 || chunk.pitchEnvelope[i] != chunk.pitchEnvelope[i - 1])
        {
            // With a base of 20 Hz and an envelope of 0.5, the chunk's frequency is already 160 Hz
            // and becomes 1280 Hz here, unless a cap cuts in. The test for i == 0 comes first
            // because there is no earlier sample to compare with.
            const auto frequency = envelopeToRatio (chunk.pitchEnvelope[i]) * chunkFrequency;
            // In cycles per sample, capped after the envelope: 2058 Hz at 48000 Hz is about 0.043.
            increment = std::min (frequency, highestBandLimitedFrequency) * inverseSampleRate;
        }

        chunk.samples[i] = waveform.next (increment, chunk.restartsAt (i));
    }

    // The phase is in cycles here and published in radians, moved on by one sample.
    sync.syncPhase = omb::wrapAngle ((waveform.getFundamentalPhase() + increment) * omb::twoPi);
    // Turns the last increment back into Hz, so the caps are included.
    sync.syncFrequency = sampleRate * increment;
}
