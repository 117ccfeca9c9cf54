/*
 * Turns a sound into a record of its cycles, its stable run, its steady region and its loop.
 * analyse hands the audio to findCycles, which estimates a frequency, cuts the mono mix into
 * cycles, picks the run worth keeping and measures it. adopt then points the record's spans into
 * those shared measurements, and startAt derives all that depends on the start cycle.
 * withShiftedStart copies a finished record and repeats only startAt, so the measurements must
 * never change once adopted.
 */
#include "library/samples/CycleAnalysis.h"

#include "core/common/Hermite.h"
#include "library/samples/CycleBoundaries.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace omb
{
namespace
{
/** No run, region or loop is shorter. */
constexpr int minCycles = 3;

/** Stands in for a level of 0 under a fraction bar. */
constexpr float tinyLevel = 1.0e-6f;

bool isWithin (double value, double lowest, double highest)
{
    return value >= lowest && value <= highest;
}

// Both pointers may be the same, as they are for a sound without a right channel; the mean then
// gives that channel back.
std::vector<float> mixToMono (const float* left, const float* right, int numFrames)
{
    std::vector<float> mono (static_cast<std::size_t> (numFrames));
    std::transform (left, left + numFrames, right, mono.begin(), [] (float l, float r) { return (l + r) * 0.5f; });
    return mono;
}

/** From the onset up to the last frame that is within 60 dB of the peak. */
std::span<const float> findActiveRegion (std::span<const float> mono, float peak)
{
    // The onset needs 2 % of the peak, about 34 dB below it, so fainter noise ahead of the sound
    // is passed over. The tail is followed down to 0.1 %. The peak's own frame passes both tests,
    // so both searches find a frame.
    const auto reaches = [peak] (float share) { return [=] (float x) { return std::abs (x) >= share * peak; }; };

    return { std::find_if (mono.begin(), mono.end(), reaches (0.02f)),
             std::find_if (mono.rbegin(), mono.rend(), reaches (0.001f)).base() - 1 };
}

/** Every cycle of a sound, from which the run that is worth keeping is picked. */
class CycleList
{
public:
    CycleList (std::vector<double> cycleBoundaries, std::span<const float> mono)
        : boundaries (std::move (cycleBoundaries)), count (static_cast<int> (boundaries.size()) - 1)
    {
        // Without boundaries count is -1: the loop does not run and loudest stays 0.
        for (int cycle = 0; cycle < count; ++cycle)
        {
            // The frame in which one cycle ends is the first of the next, so none is counted
            // twice: boundaries at 100.4 and 150.7 give the frames 100 to 149.
            const auto first = static_cast<int> (boundaries[cycle]), end = static_cast<int> (boundaries[cycle + 1]);
            auto energy = 0.0;

            for (int i = first; i < end; ++i)
                energy += juce::square<double> (mono[i]);

            // A sine's mean square is half its squared amplitude, hence the 2: one of amplitude
            // 0.5 has a mean square of 0.125, and the root of 0.25 gives 0.5 back.
            amplitudes.push_back (end > first ? static_cast<float> (std::sqrt (2.0 * energy / (end - first))) : 0.0f);
            loudest = std::max (loudest, amplitudes.back());
        }
    }

    /** The first strong cycle after the attack whose length the next two keep. */
    std::optional<int> findStart (double earliestPosition) const
    {
        // After a cycle of 100 frames, the next must have more than 95 and fewer than 105.
        const auto keepsLength = [this] (int c) { return std::abs (length (c + 1) - length (c)) < 0.05 * length (c); };

        // The second keepsLength reads boundary cycle + 3. This bound keeps that within the list,
        // whose last boundary has the number count.
        for (int cycle = 0; cycle + minCycles <= count; ++cycle)
            if (boundaries[cycle] >= earliestPosition && isStrong (cycle) && keepsLength (cycle)
                && keepsLength (cycle + 1))
                return cycle;

        return {};
    }

    /** The first cycle after the start that has faded away, or whose length jumps. */
    int findEnd (int start) const
    {
        auto cycle = start + 1;

        // Each length is compared with the one before it, so a slow glide goes on however far it
        // leads, while a jump by an octave, a ratio of 0.5 or 2, ends the run. The result is the
        // first cycle outside the run, or count.
        while (cycle < count && amplitudes[cycle] >= 0.003f * loudest
               && isWithin (length (cycle) / length (cycle - 1), 0.75, 1.33))
            ++cycle;

        return cycle;
    }

    /** The earliest cycle of the attack that still leads smoothly, if from a higher pitch, into the start. */
    int findLeadIn (int start, double onset) const
    {
        constexpr int maxLeadIn = 24;
        auto cycle = start;

        // Walks backwards from the start. An earlier cycle may be as short as 0.4 of the one after
        // it, a pitch 2.5 times as high, but no more than a quarter longer. The walk never passes
        // the onset or takes in more than 24 cycles.
        while (cycle > 0 && start - cycle < maxLeadIn && boundaries[cycle - 1] >= onset && isStrong (cycle - 1)
               && isWithin (length (cycle - 1) / length (cycle), 0.4, 1.25))
            --cycle;

        return cycle;
    }

    double findMedianLength (int start, int end) const
    {
        std::vector<double> lengths;

        for (int cycle = start; cycle < end; ++cycle)
            lengths.push_back (length (cycle));

        // Needs at least one cycle. A few odd cycles hardly move the median: lengths of 100, 101
        // and 140 give 101. Of an even number of lengths, it is the upper of the middle two.
        const auto middle = lengths.begin() + (end - start) / 2;
        std::ranges::nth_element (lengths, middle);
        return *middle;
    }

    // Must stay ahead of count, which is worked out from it: members are initialised in the order
    // of their declaration.
    const std::vector<double> boundaries;
    const int count;
    std::vector<float> amplitudes;
    float loudest = 0.0f;

private:
    double length (int cycle) const { return boundaries[cycle + 1] - boundaries[cycle]; }
    bool isStrong (int cycle) const { return amplitudes[cycle] >= 0.05f * loudest; }
};

/** The frame after the rising crossing nearest to a position, within a quarter of a period; else the position. */
double findNearestRise (const float* frames, int numFrames, double position, double period)
{
    const auto centre = static_cast<int> (position);
    const auto reach = std::max (static_cast<int> (period * 0.25), 1);
    std::optional<int> nearest;

    // Stops short of the last frame because each step also reads the next one. Of two crossings
    // equally far away, the earlier one wins.
    for (int i = std::max (0, centre - reach); i < std::min (centre + reach, numFrames - 1); ++i)
        if (frames[i] < 0.0f && frames[i + 1] >= 0.0f
            && (! nearest || std::abs (i - centre) < std::abs (*nearest - centre)))
            nearest = i;

    return nearest ? *nearest + 1 : position;
}
} // namespace

/** All that is known of the kept cycles and does not depend on which of them is the start. */
struct CycleAnalysis::Measurements
{
    // The run from first up to, but not including, end. It has one boundary more than it has
    // cycles: first 2 and end 5 take three amplitudes and the four boundaries 2 to 5.
    Measurements (const CycleList& cycles, int first, int end)
        : positions (cycles.boundaries.begin() + first, cycles.boundaries.begin() + end + 1),
          amplitudes (cycles.amplitudes.begin() + first, cycles.amplitudes.begin() + end)
    {
    }

    // The boundaries are crossings of the filtered mix and lie between frames, so either channel
    // can have any value there and has to be interpolated.
    void readBoundaries (const float* left, const float* right, int numFrames)
    {
        for (const auto position : positions)
        {
            leftValues.push_back (hermiteInterpolate (left, numFrames, position));
            rightValues.push_back (hermiteInterpolate (right, numFrames, position));
        }
    }

    void measureTone (const float* left, const float* right)
    {
        for (std::size_t cycle = 0; cycle < amplitudes.size(); ++cycle)
        {
            // The slope needs the frame before, so frame 0 is left out.
            const auto first = std::max (1, static_cast<int> (positions[cycle]));
            const auto end = static_cast<int> (positions[cycle + 1]);
            auto energy = 0.0, sumEnergy = 0.0, slopeEnergy = 0.0;

            for (int i = first; i < end; ++i)
            {
                const double sum = left[i] + right[i], previousSum = left[i - 1] + right[i - 1];
                energy += juce::square<double> (left[i]) + juce::square<double> (right[i]);
                sumEnergy += sum * sum;
                slopeEnergy += juce::square (sum - previousSum);
            }

            const auto length = positions[cycle + 1] - positions[cycle];
            // The energies of the channels are added, not averaged: two equal channels with an RMS
            // of 0.5 give 0.71.
            levels.push_back (end > first ? static_cast<float> (std::sqrt (energy / (end - first))) : 0.0f);
            // The typical change per frame as a share of the level, times the cycle's length,
            // which makes it independent of pitch. A sine of 100 frames changes by about 0.063 of
            // its level per frame, which gives 6.3. Channels that cancel each other out get 0
            // instead of a division by zero.
            brightness.push_back (sumEnergy > 0.0 ? static_cast<float> (std::sqrt (slopeEnergy / sumEnergy) * length)
                                                  : 0.0f);
        }
    }

    // Needs the brightness from measureTone. Each cycle is compared with the first of its span,
    // not with its neighbour, so a slow fade adds up and ends the span once it passes about 1 dB.
    // A span holds at least its first cycle, even one longer than maxLength, and only the last
    // cycle's own span reaches the final boundary.
    void findSpans (double maxLength)
    {
        const auto count = static_cast<int> (amplitudes.size());

        for (int first = 0; first < count; ++first)
        {
            const auto amplitude = std::max (amplitudes[first], tinyLevel);
            const auto colour = std::max (brightness[first], tinyLevel);
            auto end = first + 1;

            while (end < count - 1 && positions[end + 1] - positions[first] <= maxLength
                   && isWithin (amplitudes[end] / amplitude, 0.89, 1.12)
                   && isWithin (brightness[end] / colour, 0.88, 1.12))
                ++end;

            spanEnds.push_back (end);
        }
    }

    const std::vector<double> positions;
    const std::vector<float> amplitudes;
    std::vector<float> leftValues, rightValues;
    std::vector<float> levels;
    std::vector<float> brightness; ///< 2 pi for a sine, and more with every overtone.
    std::vector<int> spanEnds;     ///< For each cycle, the boundary up to which the sound stays like it.
};

// The sample rate is set first because findCycles reads it from the record. When a step after the
// frequency estimate fails, frequency keeps that estimate although the record is not valid.
CycleAnalysis::Ptr CycleAnalysis::analyse (const float* left, const float* right, int numFrames, double sampleRate)
{
    auto analysis = std::make_shared<CycleAnalysis>();
    analysis->sampleRate = sampleRate;
    analysis->status = analysis->findCycles (left, right != nullptr ? right : left, numFrames);
    analysis->valid = analysis->status == Status::success;
    return analysis;
}

CycleAnalysis::Ptr CycleAnalysis::withShiftedStart (int shift, const float* left, int numFrames) const
{
    if (! valid)
        return nullptr;

    // Leaves at least minCycles from the start on: with 20 cycles and the start at 5, a shift of
    // 32 gives 17 and one of -32 gives 0. A valid record has at least three cycles, so the upper
    // limit is never negative.
    const auto shiftedStart = std::clamp (startCycle + shift, 0, getNumCycles() - minCycles);

    if (shiftedStart == startCycle)
        return nullptr;

    // The copied spans stay good because the copy also shares ownership of the measurements. The
    // frequency remains the one found for the first start.
    auto copy = std::make_shared<CycleAnalysis> (*this);
    copy->startAt (shiftedStart, left, numFrames);
    return copy;
}

CycleAnalysis::Status CycleAnalysis::findCycles (const float* left, const float* right, int numFrames)
{
    constexpr int minFrames = 2048, minBoundaries = 5;
    constexpr double minSampleRate = 8000.0, minSeconds = 0.08, attackSeconds = 0.012, maxLoopSeconds = 1.0;
    constexpr float minPeak = 1.0e-4f;

    // Written as a negation so that a sample rate that is not a number fails too.
    if (left == nullptr || numFrames < minFrames || ! (sampleRate >= minSampleRate))
        return Status::unusableAudio;

    const auto mono = mixToMono (left, right, numFrames);
    // The projection picks the frame of greatest magnitude but returns it with its sign, hence the
    // outer abs.
    const auto peak = std::abs (std::ranges::max (mono, {}, [] (float x) { return std::abs (x); }));

    if (peak < minPeak)
        return Status::silent;

    const auto sound = findActiveRegion (mono, peak);
    const auto onset = static_cast<double> (sound.data() - mono.data());

    if (static_cast<double> (sound.size()) < std::floor (sampleRate * minSeconds))
        return Status::tooShort;

    const auto estimate = estimateFrequency (sound, sampleRate);

    if (! (estimate > 0.0))
        return Status::noFrequency;

    frequency = estimate;
    // The cycles are sought in the whole mix, not just in the active region, so that positions
    // count from the sound's first frame. The estimate only tunes the filters; the median cycle
    // length replaces it below.
    const CycleList cycles (findCycleBoundaries (mono, frequency, sampleRate), mono);

    if (cycles.boundaries.size() < minBoundaries)
        return Status::tooFewBoundaries;

    if (cycles.loudest <= 0.0f)
        return Status::noAmplitude;

    const auto start = cycles.findStart (onset + attackSeconds * sampleRate);

    if (! start)
        return Status::noStartCycle;

    const auto first = cycles.findLeadIn (*start, onset), end = cycles.findEnd (*start);

    if (end - *start < minCycles)
        return Status::noStableRun;

    // The order matters: findSpans uses what measureTone found, and startAt reads the spans that
    // adopt sets.
    auto measured = std::make_shared<Measurements> (cycles, first, end);
    measured->readBoundaries (left, right, numFrames);
    measured->measureTone (left, right);
    measured->findSpans (maxLoopSeconds * sampleRate);
    adopt (std::move (measured));

    // The lead-in is left out, as its pitch may be higher. A median of 100 frames at 48 kHz gives
    // 480 Hz.
    frequency = sampleRate / cycles.findMedianLength (*start, end);
    // The record numbers its cycles from the lead-in: if that begins at cycle 3 of the list and
    // the run at 7, the start cycle is 4.
    startAt (*start - first, left, numFrames);
    return Status::success;
}

// The vectors are const from here on, so nothing can reallocate them under the spans.
void CycleAnalysis::adopt (std::shared_ptr<const Measurements> measured)
{
    measurements = std::move (measured);
    cyclePositions = measurements->positions;
    cycleAmplitudes = measurements->amplitudes;
    leftAtBoundary = measurements->leftValues;
    rightAtBoundary = measurements->rightValues;
}

// Runs for a new analysis and for each shifted copy. Both steps read startCycle, so it is set
// first.
void CycleAnalysis::startAt (int cycle, const float* left, int numFrames)
{
    startCycle = cycle;
    findSteadyRegion (left, numFrames);
    measureCycles();
}

void CycleAnalysis::findSteadyRegion (const float* left, int numFrames)
{
    // The middle half of the run, less the cycles at its end that have lost a fifth of their amplitude.
    const auto runLength = getNumCycles() - startCycle;
    // With 20 cycles and the start at 4, the run has 16, and the region goes from boundary 8 to
    // boundary 16. Even the shortest run, of three cycles, leaves one cycle between the two.
    const auto first = startCycle + std::max (1, runLength / 4);
    auto last = std::min (getNumCycles() - 1, std::max (first + 1, startCycle + runLength * 3 / 4));

    // last is a boundary, so the cycle that ends there is last - 1.
    while (last > first + 1 && cycleAmplitudes[last - 1] < 0.8f * std::max (cycleAmplitudes[first], tinyLevel))
        --last;

    const auto period = cyclePositions[first + 1] - cyclePositions[first];
    const auto start = findNearestRise (left, numFrames, cyclePositions[first], period);
    const auto end = findNearestRise (left, numFrames, cyclePositions[last], period);
    // Each end may have moved by a quarter of a period. If less than half a period is left between
    // them, there is no region in frames, though the cycle numbers are still set.
    const auto hasLength = start + period * 0.5 < end;

    steadyFirstCycle = first;
    steadyLastCycle = last;
    steadyStart = hasLength ? start : -1.0;
    steadyEnd = hasLength ? end : -1.0;
}

void CycleAnalysis::measureCycles()
{
    // Starts from the full measurements each time, since a copy with an earlier start needs levels
    // that the former start had set to 0.
    cycleLevels = measurements->levels;
    std::fill_n (cycleLevels.begin(), startCycle, 0.0f);

    // The loop is the longest and loudest even span that begins in the first half of the run. A later one must be
    // clearly better to win.
    const auto runLength = getNumCycles() - startCycle;
    // A run of 16 cycles that starts at 4 skips two and tries the cycles 6 to 12. A run of three
    // still has one candidate, and the first candidate beats the score of -1, so a loop is always
    // found.
    const auto margin = std::clamp (runLength / 8, 1, 4);
    const auto lastCandidate = std::min (startCycle + std::max (margin, runLength / 2), getNumCycles() - 2);
    const auto loudest = std::max (tinyLevel, std::ranges::max (cycleAmplitudes.subspan (startCycle)));
    auto bestScore = -1.0;

    for (int first = startCycle + margin; first <= lastCandidate; ++first)
    {
        const auto end = measurements->spanEnds[first];
        const auto length = cyclePositions[end] - cyclePositions[first];

        // A span of 1000 frames at half the loudest amplitude scores 250; a later one must then
        // score more than 262.5.
        if (const auto score = length * juce::square (cycleAmplitudes[first] / loudest); score > bestScore * 1.05)
        {
            loopFirstCycle = first;
            loopLastCycle = end;
            bestScore = score;
        }
    }
}
} // namespace omb
