/*
 * Writes parameter values as a text and a separate unit, in a form chosen by display type.
 * formatParameterValue receives one value twice, as a position and as a real value: shares of
 * travel, tempo factors and splits are made from the position, the other forms from the real
 * value. readParameterValue formats its results here and reads them again, so a form changed here
 * must stay readable there.
 */
#include "core/parameters/ValueText.h"

namespace
{
// Cuts towards zero and does not round: 119.9 becomes "119".
juce::String wholePart (float value)
{
    return juce::String (static_cast<int> (value));
}

/** Takes the time in both units, so that the one in which the row runs is never converted back from the other. */
ValueText formatTime (float seconds, float milliseconds)
{
    // The form changes at 1 s and at 10 ms: 1.5 s shows "1.5 s", 0.0125 s shows "12 ms" and 0.005
    // s shows "5.0 ms".
    if (seconds >= 1.0f)
        return { juce::String (seconds, 1), "s" };

    return { seconds >= 0.01f ? wholePart (milliseconds) : juce::String (milliseconds, 1), "ms" };
}

ValueText formatTime (float real, const OMB_ParameterInfo& info)
{
    // An exact comparison is enough, because getSecondsPerUnit returns one of two constants.
    if (getSecondsPerUnit (info) == 1.0)
        return formatTime (real, 1000.0f * real);

    return formatTime (real / 1000.0f, real);
}

/** Signed with one decimal, and without the lowest level's sign: a threshold at -60 dB is just that. */
juce::String formatSignedDecibels (float decibels)
{
    // The blank after the plus is one that readNumber has to skip; the minus below has none.
    if (decibels > 0.0f)
        return "+ " + juce::String (decibels, 1);

    if (decibels < 0.0f)
        return "-" + juce::String (-decibels, 1);

    return "0.0";
}

juce::String formatTempoFactor (float normalised)
{
    const auto names = getChoiceNames (DisplayType::tempoFactor);
    const auto last = names.size() - 1;
    // Position 3/7 times 7 rounds to 3, "Orig". The clamp keeps the index within the list for
    // positions outside 0 to 1.
    return names[std::clamp (juce::roundToInt (normalised * static_cast<float> (last)), 0, last)];
}

juce::String formatSplit (float normalised)
{
    const auto cycles = juce::roundToInt ((normalised - 0.5f) * 64.0f);

    // Positions less than half a step from the middle also show "auto".
    if (cycles == 0)
        return "auto";

    return (cycles > 0 ? "+" : "") + juce::String (cycles);
}
} // namespace

ValueText formatParameterValue (float normalised, float real, const OMB_ParameterInfo& info)
{
    const auto type = info.displayType;

    switch (type)
    {
        case DisplayType::time: return formatTime (real, info);
        case DisplayType::percent: return { wholePart (real), "%" };
        case DisplayType::semitones: return { wholePart (real), "st" };
        case DisplayType::frequency: return formatFrequency (real);
        case DisplayType::decibels: return { formatDecibels (real), "dB" };
        case DisplayType::amount: return { juce::String (real), "" };
        case DisplayType::tempo: return { wholePart (real), " " };
        case DisplayType::octave: return { wholePart (real), "oct" };
        case DisplayType::wholeAmount:
            if (isLevelInDecibels (info))
                return { formatSignedDecibels (real), "dB" };
            // A whole amount that is not a level is a share of the travel, like the two types
            // below.
            [[fallthrough]];
        case DisplayType::curve:
        case DisplayType::invertedDecibels: return { wholePart (100.0f * normalised), "%" };
        case DisplayType::gain: return { juce::String (real, 2), "dB" };
        case DisplayType::cents: return { juce::String (real), "cents" };
        case DisplayType::waveType:
        case DisplayType::filterType:
        // The real value is the index into the names, cut to a whole number: 2.0 gives "Saw" for a
        // wave.
        case DisplayType::distortionType: return { getChoiceNames (type)[static_cast<int> (real)], " " };
        case DisplayType::fineSemitones: return { juce::String (real, 1), "st" };
        case DisplayType::tempoFactor: return { formatTempoFactor (normalised), "" };
        case DisplayType::split: return { formatSplit (normalised), "" };
        default: return {};
    }
}

ValueText formatFrequency (float hertz)
{
    if (hertz >= 1.0f && hertz < 1000.0f)
        return { wholePart (hertz), "Hz" };

    // Two decimals below 10 kHz and one above: 2500 shows "2.50", 12500 shows "12.5".
    if (hertz >= 1000.0f && hertz <= 9999.9f)
        return { juce::String (hertz / 1000.0f, 2), "kHz" };

    if (hertz >= 10000.0f && hertz <= 22050.0f)
        return { juce::String (hertz / 1000.0f, 1), "kHz" };

    return {};
}

juce::String formatDecibels (float decibels)
{
    // A level of -59.9 still shows as a number. isInfinity drops the tab when the text is read
    // back.
    if (decibels <= -60.0f)
        return "\t" + juce::String::fromUTF8 (infinitySign);

    return formatSignedDecibels (decibels);
}

juce::StringArray getChoiceNames (DisplayType type)
{
    switch (type)
    {
        case DisplayType::waveType: return { "Sine", "Triangle", "Saw", "Square" };
        case DisplayType::filterType: return { "Lo-Pass", "Band", "Hi-Pass" };
        case DisplayType::distortionType: return { "Dark", "Over", "Grunge", "Tube", "None" };
        case DisplayType::tempoFactor:
            // The order carries meaning: readTempoFactor takes index minus 3 as the power of two,
            // and the infinity sign must stay last.
            return { "1/8", "1/4", "1/2", "Orig", "2x", "4x", "8x", juce::String::fromUTF8 (infinitySign) };
        default: return {};
    }
}
