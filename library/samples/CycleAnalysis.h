#pragma once

#include <memory>
#include <span>
#include <vector>

namespace omb
{
/** Where the periods of a sample's waveform lie, and which of them are steady enough to stretch and to hold.

    Made once, away from the audio thread, and never changed, so any thread may read it. Positions are in frames.
    Cycle k runs from cyclePositions[k] to cyclePositions[k + 1].
*/
class CycleAnalysis
{
public:
    using Ptr = std::shared_ptr<const CycleAnalysis>;

    /** How far the start cycle can be moved either way. */
    static constexpr int maxShift = 32;

    enum class Status
    {
        success = 0,
        unusableAudio = 1,
        silent = 2,
        tooShort = 3,
        noFrequency = 4,
        tooFewBoundaries = 5,
        noAmplitude = 6,
        noStartCycle = 7,
        noStableRun = 8
    };

    /** Never null: a failure gives a record that is not valid, with empty lists. right may be null. */
    static Ptr analyse (const float* left, const float* right, int numFrames, double sampleRate);

    /** A copy that starts some cycles earlier or later, or null when the start cannot move that way.

        It shares all that was measured in the audio, so it is cheap. Give it the audio that was analysed.
    */
    Ptr withShiftedStart (int shift, const float* left, int numFrames) const;

    int getNumCycles() const noexcept { return static_cast<int> (cycleAmplitudes.size()); }

    bool valid = false;
    Status status = Status::success;
    double sampleRate = 0.0;
    double frequency = 0.0; ///< Hz

    std::span<const double> cyclePositions;
    int startCycle = 0; ///< Where the attack ends and the stable run begins.

    /** The steady region, between rising zero crossings of the left channel; -1 without one. */
    double steadyStart = -1.0, steadyEnd = -1.0;
    int steadyFirstCycle = -1, steadyLastCycle = -1;

    /** The boundaries between which a held note bounces; -1 without them. */
    int loopFirstCycle = -1, loopLastCycle = -1;

    std::span<const float> cycleAmplitudes; ///< Of a sine as strong as the mono mix.
    std::vector<float> cycleLevels;         ///< The RMS of both channels together; 0 before the start cycle.
    std::span<const float> leftAtBoundary, rightAtBoundary;

private:
    struct Measurements;

    Status findCycles (const float* left, const float* right, int numFrames);
    void adopt (std::shared_ptr<const Measurements>);
    void startAt (int cycle, const float* left, int numFrames);
    void findSteadyRegion (const float* left, int numFrames);
    void measureCycles();

    std::shared_ptr<const Measurements> measurements; ///< What the spans look into.
};
} // namespace omb
