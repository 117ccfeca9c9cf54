/*
 * Spreads a mono input by adding five filtered bands to both sides, at once on one and delayed on
 * the other. Each chunk runs through the low cut, the band filters and the delays before it is
 * mixed with the input at the ramped width. At zero width the input is copied and only its history
 * moves on, from which catchUp later rebuilds the filter and delay states.
 */
#include "dsp/dynamics/Widener.h"

#include "dsp/common/ButterworthFilter.h"

namespace
{
enum class Shape
{
    highPass,
    bandPass
};

struct BandDesign
{
    Shape shape;
    float hertz, q, delaySeconds;

    std::array<float, 6> getCoefficients (float sampleRate) const
    {
        using Designs = juce::dsp::IIR::ArrayCoefficients<float>;
        const auto corner = limitCorner (hertz, sampleRate);

        return shape == Shape::highPass ? Designs::makeHighPass (sampleRate, corner, q)
                                        : Designs::makeBandPass (sampleRate, corner, q);
    }
};

// The delay here is not read. A second-order high-pass has a gain of q at its corner, so 2.1 lifts
// 300 Hz by about 6.4 dB.
constexpr BandDesign lowCutDesign { Shape::highPass, 300.0f, 2.1f, 0.0f };

/** What the bands are run over when the width is turned up from nothing. */
constexpr float catchUpSeconds = 0.1f;

// The order decides the sides: process sends entries 0, 2 and 4 straight to the left and late to
// the right, and 1 and 3 the other way round. prepare reads numBands entries, so the counts must
// agree.
constexpr BandDesign bandDesigns[] {
    { Shape::bandPass, 500.0f, 1.1f, 0.030f },    //
    { Shape::bandPass, 1000.0f, 2.1f, 0.025f },   //
    { Shape::bandPass, 4000.0f, 2.1f, 0.022f },   //
    { Shape::bandPass, 6000.0f, 2.1f, 0.020f },   //
    { Shape::highPass, 9600.0f, 0.707f, 0.018f }, //
};
} // namespace

void Widener::Biquad::setCoefficients (const std::array<float, 6>& normalised) noexcept
{
    b0 = normalised[0];
    b1 = normalised[1];
    b2 = normalised[2];
    // Index 3 is a0, which is 1 in a normalised set and so has no term in processSample.
    a1 = normalised[4];
    a2 = normalised[5];
}

float Widener::Biquad::processSample (float x) noexcept
{
    const auto y = x * b0 + s1;
    // s1 goes first because it needs the s2 of the previous sample.
    s1 = x * b1 - y * a1 + s2;
    s2 = x * b2 - y * a2;
    return y;
}

// Applied once a chunk, so that a fading tail ends in exact zeros instead of ever smaller numbers:
// a state of 5e-9 becomes 0, one of 2e-8 is kept.
Widener::Biquad Widener::Biquad::withoutResidue() const noexcept
{
    const auto flush = [] (float state) { return std::abs (state) > 1.0e-8f ? state : 0.0f; };
    return { b0, b1, b2, a1, a2, flush (s1), flush (s2) };
}

void Widener::prepare (float sampleRate)
{
    lowCut.setCoefficients (lowCutDesign.getCoefficients (sampleRate));

    for (size_t k = 0; k < numBands; ++k)
    {
        filters[k].setCoefficients (bandDesigns[k].getCoefficients (sampleRate));
        delays[k].delaySeconds = bandDesigns[k].delaySeconds;
        delays[k].prepare (sampleRate);
    }

    recentInput.prepare (static_cast<size_t> (catchUpSeconds * sampleRate));
}

void Widener::reset()
{
    lowCut.s1 = lowCut.s2 = 0.0f;

    for (size_t k = 0; k < numBands; ++k)
    {
        filters[k].s1 = filters[k].s2 = 0.0f;
        delays[k].reset();
    }

    recentInput.clear();
    isResting = false;
    amount.reset();
}

void Widener::process (const float* input, float* left, float* right, float targetAmount, int numSamples) noexcept
{
    const auto* widths = amount.fill (targetAmount, numSamples);

    // The target alone does not decide: in a fade-out it is already 0 while the bands are still
    // heard.
    if (targetAmount == 0.0f && widths[0] == 0.0f)
    {
        // Where the width is nothing, each side is the input itself.
        std::copy_n (input, numSamples, left);
        std::copy_n (input, numSamples, right);
        recentInput.keep (numSamples, [input] (size_t i) { return input[i]; });
        isResting = true;
        return;
    }

    // This has to happen before the chunk is kept below, or the bands would run over it twice.
    if (std::exchange (isResting, false))
        catchUp();

    PerBand<ChunkSamples> direct, late;
    splitIntoBands (input, direct, numSamples);
    delayBands (direct, late, numSamples);
    recentInput.keep (numSamples, [input] (size_t i) { return input[i]; });

    for (size_t i = 0; i < static_cast<size_t> (numSamples); ++i)
    {
        // In double precision, and rounded once for each side.
        const auto forLeft = static_cast<double> (direct[0][i]) + late[1][i] + direct[2][i] + late[3][i] + direct[4][i];
        const auto forRight = static_cast<double> (late[0][i]) + direct[1][i] + late[2][i] + direct[3][i] + late[4][i];

        const double width = widths[i];
        // At width 0 the three gains are 0, 1 and 1, which matches the plain copy above; at 0.9
        // they are 0.36, 0.955 and 0.775.
        const auto bandGain = 0.4 * width;
        const auto centreGain = 0.95 + 0.05 * (1.0 - width);
        const auto trim = 0.75 + 0.25 * (1.0 - width);

        left[i] = static_cast<float> (trim * ((0.2 * width * forRight + forLeft) * bandGain + centreGain * input[i]));
        // Reads input[i] after left[i] is written, so input and left must not share memory.
        right[i] = static_cast<float> (trim * ((0.2 * width * forLeft + forRight) * bandGain + centreGain * input[i]));
    }
}

void Widener::delayBands (PerBand<ChunkSamples>& direct, PerBand<ChunkSamples>& late, int numSamples) noexcept
{
    for (size_t k = 0; k < numBands; ++k)
        delays[k].process (direct[k].data(), late[k].data(), numSamples);
}

/** Runs the bands from silence over the kept input, oldest first. */
void Widener::catchUp() noexcept
{
    lowCut.s1 = lowCut.s2 = 0.0f;

    for (size_t k = 0; k < numBands; ++k)
    {
        filters[k].s1 = filters[k].s2 = 0.0f;
        delays[k].reset();
    }

    PerBand<ChunkSamples> direct, late;

    for (const auto piece : recentInput.getPieces())
    {
        // The buffers hold one chunk, so a longer piece goes through in parts. What they receive
        // is dropped; only the states left behind matter.
        for (size_t done = 0; done < piece.size(); done += maxChunkSize)
        {
            const auto length = static_cast<int> (std::min<size_t> (maxChunkSize, piece.size() - done));
            splitIntoBands (piece.data() + done, direct, length);
            delayBands (direct, late, length);
        }
    }
}

// All six filters share one loop, so that each works while the others wait for their last output.
void Widener::splitIntoBands (const float* input, PerBand<ChunkSamples>& bands, int numSamples) noexcept
{
    auto first = lowCut;
    auto rest = filters;

    for (size_t i = 0; i < static_cast<size_t> (numSamples); ++i)
    {
        const auto highs = first.processSample (input[i]);

        for (size_t k = 0; k < numBands; ++k)
            bands[k][i] = rest[k].processSample (highs);
    }

    lowCut = first.withoutResidue();
    std::ranges::transform (rest, filters.begin(), &Biquad::withoutResidue);
}
