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

constexpr BandDesign lowCutDesign { Shape::highPass, 300.0f, 2.1f, 0.0f };

constexpr BandDesign bandDesigns[] {
    { Shape::bandPass, 500.0f, 1.1f, 0.030f },    //
    { Shape::bandPass, 1000.0f, 2.1f, 0.025f },   //
    { Shape::bandPass, 4000.0f, 2.1f, 0.022f },   //
    { Shape::bandPass, 6000.0f, 2.1f, 0.020f },   //
    { Shape::highPass, 9600.0f, 0.707f, 0.018f }, //
};

float withoutResidue (float state) noexcept
{
    return std::abs (state) > 1.0e-8f ? state : 0.0f;
}
} // namespace

void Widener::Biquad::setCoefficients (const std::array<float, 6>& normalised) noexcept
{
    b0 = normalised[0];
    b1 = normalised[1];
    b2 = normalised[2];
    a1 = normalised[4];
    a2 = normalised[5];
}

void Widener::Biquad::process (const float* input, float* output, int numSamples) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto x = input[i];
        const auto y = x * b0 + s1;
        s1 = x * b1 - y * a1 + s2;
        s2 = x * b2 - y * a2;
        output[i] = y;
    }

    s1 = withoutResidue (s1);
    s2 = withoutResidue (s2);
}

void Widener::prepare (float sampleRate)
{
    lowCut.setCoefficients (lowCutDesign.getCoefficients (sampleRate));

    for (size_t k = 0; k < bands.size(); ++k)
    {
        bands[k].filter.setCoefficients (bandDesigns[k].getCoefficients (sampleRate));
        bands[k].delay.delaySeconds = bandDesigns[k].delaySeconds;
        bands[k].delay.prepare (sampleRate);
    }
}

void Widener::reset()
{
    lowCut.s1 = lowCut.s2 = 0.0f;

    for (auto& band : bands)
    {
        band.filter.s1 = band.filter.s2 = 0.0f;
        band.delay.reset();
    }

    amount.reset();
}

void Widener::process (const float* input, float* left, float* right, float targetAmount, int numSamples) noexcept
{
    std::array<float, maxChunkSize> highs, direct, late;
    std::array<std::array<double, maxChunkSize>, 2> sides {};

    lowCut.process (input, highs.data(), numSamples);

    for (size_t k = 0; k < bands.size(); ++k)
    {
        bands[k].filter.process (highs.data(), direct.data(), numSamples);
        bands[k].delay.process (direct.data(), late.data(), numSamples);

        for (int i = 0; i < numSamples; ++i)
        {
            sides[k % 2][i] += direct[i];
            sides[1 - k % 2][i] += late[i];
        }
    }

    const auto* amounts = amount.fill (targetAmount, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const double width = amounts[i];
        const auto bleed = 0.2 * width;
        const auto bandGain = 0.4 * width;
        const auto centre = (0.95 + 0.05 * (1.0 - width)) * input[i];
        const auto trim = 0.75 + 0.25 * (1.0 - width);

        left[i] = static_cast<float> (trim * ((bleed * sides[1][i] + sides[0][i]) * bandGain + centre));
        right[i] = static_cast<float> (trim * ((bleed * sides[0][i] + sides[1][i]) * bandGain + centre));
    }
}
