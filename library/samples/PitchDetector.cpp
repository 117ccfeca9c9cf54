/*
 * Estimates a pitch by autocorrelating up to 32768 frames through the FFT. The highest maximum of
 * each positive stretch is refined to a fraction of a frame, and the first one near the overall
 * highest gives the period. Nothing is kept between calls.
 */
#include "library/samples/PitchDetector.h"

#include <juce_dsp/juce_dsp.h>

#include <optional>

namespace
{
constexpr int fftOrder = 15;
constexpr std::size_t fftSize = 1 << fftOrder;

using Correlation = std::vector<float>;

struct Peak
{
    float lag, height;
};

/** Circular, and not normalised: the heights of its peaks grow with the sound's energy. */
Correlation autocorrelate (const float* frames, std::size_t numFrames)
{
    const juce::dsp::FFT fft (fftOrder);
    // The real-only transform works in place on twice fftSize floats. Frames that a short sound
    // does not fill stay 0.
    Correlation data (2 * fftSize);
    std::copy_n (frames, std::min (numFrames, fftSize), data.begin());

    fft.performRealOnlyForwardTransform (data.data());

    for (std::size_t real = 0; real < data.size(); real += 2)
    {
        data[real] = data[real] * data[real] + data[real + 1] * data[real + 1];
        data[real + 1] = 0.0f;
    }

    fft.performRealOnlyInverseTransform (data.data());
    data.resize (fftSize);
    return data;
}

/** The lag of the highest maximum in each positive stretch, but for the one around lag 0. */
std::vector<std::size_t> findKeyMaxima (const Correlation& r)
{
    constexpr auto lastLag = fftSize - 1;
    std::vector<std::size_t> maxima;
    std::size_t lag = 0;

    while (lag < lastLag / 3 && r[lag] > 0.0f)
        ++lag;

    while (lag < lastLag)
    {
        // The negated test steps over NaN too. With <= 0, neither inner loop would move past a NaN
        // and the outer one would never end.
        while (lag < lastLag && ! (r[lag] > 0.0f))
            ++lag;

        std::optional<std::size_t> highest;

        for (; lag < lastLag && r[lag] > 0.0f; ++lag)
            if (r[lag] > r[lag - 1] && r[lag] >= r[lag + 1] && (! highest || r[lag] > r[*highest]))
                highest = lag;

        if (highest)
            maxima.push_back (*highest);
    }

    return maxima;
}

/** The top of the parabola through a maximum and its neighbours. */
Peak refine (const Correlation& r, std::size_t lag)
{
    // Heights 1, 3, 2 at lags 9, 10, 11 give curvature -3 and slope -1, so the top lies at lag
    // 10.17 with height 3.04.
    const auto curvature = r[lag + 1] + r[lag - 1] - 2.0f * r[lag];
    const auto slope = r[lag - 1] - r[lag + 1];

    if (curvature == 0.0f)
        return { static_cast<float> (lag), r[lag] };

    return { static_cast<float> (lag) + slope / (2.0f * curvature), r[lag] - slope * slope / (8.0f * curvature) };
}

/** The first peak that comes close to the highest; the later ones are its multiples. */
std::optional<float> findPeriod (const Correlation& r)
{
    constexpr float lowestPeak = 0.1f;
    constexpr double closeness = 0.87;

    std::vector<Peak> peaks;
    auto highest = 0.0f;

    for (const auto lag : findKeyMaxima (r))
        if (r[lag] > lowestPeak)
            highest = std::max ({ highest, r[lag], peaks.emplace_back (refine (r, lag)).height });

    // With heights 80, 90 and 100 the limit is 87, so the second peak wins although the third is
    // higher.
    for (const auto& peak : peaks)
        if (peak.height >= static_cast<float> (highest * closeness))
            return peak.lag;

    return {};
}
} // namespace

PitchDetector::PitchDetector (double rate, int frameCount)
    : sampleRate (static_cast<float> (std::trunc (std::min (rate, double { std::numeric_limits<int>::max() })))),
      numFrames (frameCount)
{
}

float PitchDetector::detect (const float* frames) const
{
    constexpr float lowestPitch = 25.0f;

    if (frames == nullptr)
        return 0.0f;

    const auto period = findPeriod (autocorrelate (frames, static_cast<std::size_t> (numFrames)));
    // At 44100 Hz a period of 100 frames gives 441 Hz; one of 1764 gives exactly 25 Hz, which no
    // longer counts.
    return period && sampleRate / *period > lowestPitch ? sampleRate / *period : noPitch;
}
