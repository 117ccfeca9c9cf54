#pragma once

#include <cstddef>
#include <type_traits>

/** The slots of the graph, in the order in which they are processed. */
enum class OMB_ModuleId
{
    keyboardFollow = 0,
    adsr1 = 1, ///< Cabled to nothing and shown nowhere, so it is not processed.
    adsr2 = 2, ///< The amplitude envelope.
    adsr3 = 3, ///< The pitch envelope.
    adsr4 = 4, ///< The filter envelope.
    adsr5 = 5, ///< The sampler's own envelope.
    dovixOscillator = 6,
    analogOscillator = 7,
    sampler = 8,
    limiter2 = 9, ///< The sampler's impact limiter.
    eq1 = 10,
    eq2 = 11,
    mixer = 12,
    analogFilter = 13,
    sidechain = 14,
    tubeDistortion = 15,
    vca = 16,
    compressor = 17,
    limiter1 = 18, ///< The master limiter and widener.
    output = 19
};

constexpr int numModules = 20;

/** What the factory can build. */
enum class ModuleType
{
    keyboardFollow = 0,
    adsr = 1,
    sineOscillator = 2,
    dovixOscillator = 3,
    sampler = 4,
    analogOscillator = 5,
    simpleFilter = 6,
    eq = 7,
    analogFilter = 8,
    tubeDistortion = 9,
    vca = 10,
    output = 11,
    sidechain = 12,
    compressor = 13,
    limiter = 14,
    mixer = 15
};

/** The meters and states that modules show to the editor. */
enum class DisplayId
{
    level = 0, ///< For the modules that have a single meter and answer every id with it.
    vcaLeft = 2,
    vcaRight = 3,
    compressorReduction = 4, ///< dB
    compressorInput = 5,     ///< dB
    envelopeStage = 6,
    envelopeValue = 7,
    samplerChannel = 8,
    dovixChannel = 9,
    synthChannel = 10,
    distortionLevel = 11,
    rmsLeft = 12,
    rmsRight = 13,
    heldPeak = 14,
    limiterReductionLeft = 15,  ///< dB
    limiterReductionRight = 16, ///< dB
    peakLeft = 18,
    peakRight = 19
};

/** The number of a port or a parameter slot. Each module names its own in the enums In, Out and Slot. */
struct Index
{
    template <typename Enum, typename = std::enable_if_t<std::is_enum_v<Enum>>>
    constexpr Index (Enum name) noexcept : value (static_cast<std::size_t> (name))
    {
    }

    constexpr Index (int number) noexcept : value (static_cast<std::size_t> (number)) {}

    std::size_t value;
};
