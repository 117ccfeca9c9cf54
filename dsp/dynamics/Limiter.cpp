#include "dsp/dynamics/Limiter.h"

#include "dsp/common/ChunkMaths.h"
#include "dsp/dynamics/DryWet.h"

namespace
{
// One percent more than a peak needs, so that the make-up gain leaves it just under full scale.
constexpr float slope = -1.01f;
constexpr double releaseSeconds = 0.002;

// The top of the threshold's travel is the off position.
constexpr float offFromDecibels = 2.1f;

constexpr float thresholdStepPerChunk = 0.005f;
constexpr float holdStepPerChunk = 0.005f;
} // namespace

OMB_Limiter::OMB_Limiter()
    : OMB_Module_DSP (
        { .typeId = ModuleType::limiter, .name = "Limiter", .numInputs = 5, .numOutputs = 4, .numParameters = 7 })
{
    reset();
}

void OMB_Limiter::reset()
{
    gainComputer.reset (sampleRate);
    audioDelay.prepare (sampleRate);
    widener.prepare (sampleRate);
    widener.reset();
    activeSmoother.reset();
    smoothedThreshold = real (Slot::threshold);
    reductionHold = 0.0f;
    quietSamples = 0;
    clearOutputs();
}

void OMB_Limiter::process (int numSamples)
{
    using Vectors = juce::FloatVectorOperations;
    ChunkSamples dry, wet;

    Vectors::add (dry.data(), readInput (In::synth, numSamples), readInput (In::dovix, numSamples), numSamples);
    Vectors::add (dry.data(), readInput (In::sampler, numSamples), numSamples);

    const auto isSilent = omb::isSilent (dry.data(), numSamples);

    // A widener has memories of its own, longer than the limiter's.
    if (isSilent && quietSamples >= getQuietEnough() && ! widenerEnabled)
        return rest (numSamples);

    limit (dry.data(), wet.data(), numSamples);
    quietSamples = isSilent && ! gainComputer.isReducing() ? quietSamples + numSamples : 0;

    const auto active = smoothedThreshold >= offFromDecibels ? 0.0f : 1.0f;
    mixDryWet (wet.data(), dry.data(), activeSmoother.fill (active, numSamples), numSamples);

    auto* left = writeOutput (Out::left);
    auto* right = writeOutput (Out::right);

    if (widenerEnabled)
    {
        const auto amount = Widener::widestAmount - Widener::widestAmount * normalised (Slot::width);
        widener.process (wet.data(), left, right, amount, numSamples);
    }
    else
    {
        std::copy_n (wet.begin(), numSamples, left);
        std::copy_n (wet.begin(), numSamples, right);
    }
}

// Also delays the dry signal, in place.
void OMB_Limiter::limit (float* dry, float* wet, int numSamples) noexcept
{
    smoothedThreshold = omb::approach (smoothedThreshold, real (Slot::threshold), thresholdStepPerChunk);

    ChunkSamples reductions;
    gainComputer.computeReductions (
        dry, reductions.data(), numSamples,
        { .thresholdDecibels = smoothedThreshold, .slope = slope, .attack = 1.0, .releaseSeconds = releaseSeconds });
    holdReduction (juce::FloatVectorOperations::findMinimum (reductions.data(), numSamples));

    audioDelay.process (dry, dry, numSamples);
    gainComputer.applyLookAhead (reductions.data(), numSamples);

    auto& gains = reductions;
    omb::decibelsToGains (gains.data(), numSamples);
    const auto makeUp = makeUpGain (std::abs (smoothedThreshold));

    for (int i = 0; i < numSamples; ++i)
        wet[i] = static_cast<float> (static_cast<double> (gains[i]) * dry[i] * makeUp);
}

/** Each delay line holds its delay and a chunk; a chunk more covers the one that was counted while the gain computer
    released into silence. */
int OMB_Limiter::getQuietEnough() const noexcept
{
    return static_cast<int> (GainComputer::lookAheadSeconds * sampleRate) + 2 * maxChunkSize;
}

/** What the limiter does with silence when its delay lines hold only silence: it lets its controls and displays
    move on, and passes the silence. */
void OMB_Limiter::rest (int numSamples) noexcept
{
    smoothedThreshold = omb::approach (smoothedThreshold, real (Slot::threshold), thresholdStepPerChunk);
    holdReduction (0.0f);
    activeSmoother.fill (smoothedThreshold >= offFromDecibels ? 0.0f : 1.0f, numSamples);

    std::fill_n (writeOutput (Out::left), numSamples, 0.0f);
    std::fill_n (writeOutput (Out::right), numSamples, 0.0f);
}

void OMB_Limiter::holdReduction (float deepest) noexcept
{
    reductionHold = std::min (deepest, omb::approach (reductionHold.get(), deepest, holdStepPerChunk));
}

float OMB_Limiter::getDisplayValue (DisplayId id) const
{
    const auto isReduction = id == DisplayId::limiterReductionLeft || id == DisplayId::limiterReductionRight;
    return isReduction ? reductionHold.get() : 0.0f;
}
