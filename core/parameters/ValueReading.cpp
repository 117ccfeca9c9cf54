/*
 * Turns a typed text into a normalised parameter value. readParameterValue lets readTarget split
 * off a leading number and its unit and choose a reader by display type. The reader answers with a
 * Target, which holds either a real value in the row's own unit or a position that is already
 * normalised. The result is then formatted and read once more to see whether it still says what
 * was typed, so these readers and formatParameterValue have to understand the same texts. An empty
 * result from readTarget means that the text names no value.
 */
#include "core/parameters/ValueText.h"

#include <charconv>

namespace
{
/** A number as typed, and what follows it: lower case, without blanks. */
struct Typed
{
    double number = 0.0;
    // Set by the point itself, even without digits after it. readFrequency needs it to tell "2.5",
    // which can mean kilohertz, from "25".
    bool hasPoint = false;
    juce::String unit;
};

juce::String withoutBlanks (const juce::String& text)
{
    return text.removeCharacters (" \t\r\n").toLowerCase();
}

/** Reads a decimal number with a point, whatever the locale, as the value texts write it: "-6.0", "+ 1.5", ".5". */
std::optional<Typed> readNumber (const juce::String& text)
{
    const auto characters = text.trim().toStdString();
    const auto isDigit = [] (char c) { return c >= '0' && c <= '9'; };
    size_t position = 0;
    auto negative = false;

    if (position < characters.size() && (characters[position] == '-' || characters[position] == '+'))
    {
        negative = characters[position] == '-';
        // Blanks may follow the sign because formatSignedDecibels writes "+ 1.5". After a lone
        // sign the search finds nothing and returns npos, which the minimum turns into the end of
        // the text.
        position = std::min (characters.find_first_not_of (" \t", position + 1), characters.size());
    }

    const auto digits = position;

    while (position < characters.size() && isDigit (characters[position]))
        ++position;

    const auto hasPoint = position < characters.size() && characters[position] == '.';

    if (hasPoint)
        while (++position < characters.size() && isDigit (characters[position]))
            ;

    // One digit on either side of the point is enough: "5." and ".5" are numbers, while "." and
    // "-" are not.
    if (std::none_of (characters.begin() + static_cast<std::ptrdiff_t> (digits),
                      characters.begin() + static_cast<std::ptrdiff_t> (position), isDigit))
        return {};

    double number = 0.0;
    // The sign is left out, since from_chars takes no plus. The end is fixed by the scan above, so
    // "1e3" reads as 1 with the unit "e3" and no exponent is taken. A number too large for a
    // double comes back as an error and is refused.
    const auto* first = characters.data() + digits;

    if (std::from_chars (first, characters.data() + position, number).ec != std::errc() || ! std::isfinite (number))
        return {};

    return Typed { negative ? -number : number, hasPoint, withoutBlanks (characters.substr (position)) };
}

bool isInfinity (const juce::String& text)
{
    // Removing the blanks also removes the tab that formatDecibels puts before the sign. "- INF
    // dB" becomes "-infdb" and then "-inf".
    auto typed = withoutBlanks (text);

    if (typed.endsWith ("db"))
        typed = typed.dropLastCharacters (2);

    const auto sign = juce::String::fromUTF8 (infinitySign);
    return typed == "-inf" || typed == "inf" || typed == "-" + sign || typed == sign;
}

/** Where a text puts a parameter: at a real value, or at a normalised one for the types whose text shows that. */
struct Target
{
    double value;
    // Two targets are equal for the round trip in readParameterValue only if this agrees as well
    // as the value.
    bool isNormalised = false;
};

using Units = std::initializer_list<std::pair<const char*, double>>;

/** The number scaled by the unit that follows it, if it is one of those given or else the parameter's own; a bare
    number is taken as it stands. */
std::optional<double> inUnits (const Typed& typed, Units units, const OMB_ParameterInfo& info)
{
    if (typed.unit.isEmpty())
        return typed.number;

    // The typed unit has already lost its blanks and capitals, so the names in the list must be
    // written that way to match.
    for (const auto& [name, scale] : units)
        if (typed.unit == name)
            return typed.number * scale;

    // The record's unit is brought to the same form, so that "dB" there matches a typed "db". A
    // unit that matches nothing makes the whole text fail; the number is not taken without it.
    return typed.unit == withoutBlanks (info.unit) ? std::optional (typed.number) : std::nullopt;
}

std::optional<Target> atReal (std::optional<double> value)
{
    return value ? std::optional (Target { *value }) : std::nullopt;
}

std::optional<Target> readTime (const Typed& typed, const OMB_ParameterInfo& info,
                                const juce::NormalisableRange<float>& range, float currentNormalised)
{
    // How many of the row's own units make a second and a millisecond: the compressor runs its times in milliseconds.
    const auto perSecond = 1.0 / getSecondsPerUnit (info), perMillisecond = 0.001 * perSecond;

    // In a row that runs in milliseconds the factors are 1000 and 1, so "0.5 s" gives 500. In a
    // row that runs in seconds they are 1 and 0.001, and "500 ms" gives 0.5.
    if (typed.unit.isNotEmpty())
        return atReal (inUnits (
            typed, { { "s", perSecond }, { "sec", perSecond }, { "sec.", perSecond }, { "ms", perMillisecond } },
            info));

    // A bare number is in the unit that the parameter shows now, unless only the other one fits its range.
    const auto shown = formatParameterValue (currentNormalised, toRealValue (range, currentNormalised), info);
    // With a range from 0 to 10 seconds and a value now shown in seconds, "250" does not fit as
    // 250 but does as 0.25, so it is read as milliseconds.
    const auto inShownUnit = typed.number * (shown.unit == "ms" ? perMillisecond : perSecond);
    const auto inOtherUnit = typed.number * (shown.unit == "ms" ? perSecond : perMillisecond);
    // Compared as float, the type of the range, so that a typed limit such as 0.1 counts as inside
    // although its double differs slightly.
    const auto fits = [&range] (double real)
    { return static_cast<float> (real) >= range.start && static_cast<float> (real) <= range.end; };

    // The shown unit wins both when the two readings fit and when neither does.
    return Target { fits (inShownUnit) || ! fits (inOtherUnit) ? inShownUnit : inOtherUnit };
}

// With a range that ends at 22050, "2.5" becomes 2500 and "440" stays 440. "440.5" would be far
// outside as kilohertz, so it is taken as hertz.
std::optional<Target> readFrequency (const Typed& typed, const OMB_ParameterInfo& info,
                                     const juce::NormalisableRange<float>& range)
{
    // Hertz are written whole and kilohertz with decimals; a bare number follows that where it fits the range.
    if (typed.unit.isEmpty() && typed.hasPoint && typed.number * 1000.0 <= range.end)
        return Target { typed.number * 1000.0 };

    return atReal (inUnits (typed, { { "hz", 1.0 }, { "khz", 1000.0 }, { "k", 1000.0 } }, info));
}

std::optional<Target> readDecibels (const juce::String& text, const Typed* typed, const OMB_ParameterInfo& info,
                                    const juce::NormalisableRange<float>& range)
{
    // Asked before the number, because the infinity sign has no digits and leaves typed null. The
    // sign counts with or without a minus, since formatDecibels writes none.
    if (isInfinity (text))
        return Target { range.start };

    return typed != nullptr ? atReal (inUnits (*typed, { { "db", 1.0 } }, info)) : std::nullopt;
}

std::optional<Target> readChoice (const juce::String& text, const juce::StringArray& names)
{
    const auto typed = withoutBlanks (text);

    // The index in the list is the value, so the order of getChoiceNames decides what a name
    // means. "LO-PASS" finds "Lo-Pass" at 0.
    for (int index = 0; index < names.size(); ++index)
        if (typed == withoutBlanks (names[index]))
            return Target { static_cast<double> (index) };

    return {};
}

std::optional<Target> readTempoFactor (const juce::String& text, const Typed* typed)
{
    const auto names = getChoiceNames (DisplayType::tempoFactor);
    const auto last = static_cast<double> (names.size() - 1);
    // Eight names make the last index 7, so "Orig" at index 3 lies at 3/7 of the travel.
    const auto position = [last] (double index) { return Target { index / last, true }; };

    if (const auto named = readChoice (text, names))
        return position (named->value);

    // The bare sign is already found among the names; this adds the spelled forms, such as "inf".
    if (isInfinity (text))
        return position (last);

    // Or the factor itself: "0.5" for "1/2", "1" for "Orig", "2" for "2x".
    if (typed != nullptr && typed->unit.isEmpty())
        for (int index = 0; index < names.size() - 1; ++index)
            if (typed->number == std::exp2 (index - 3))
                return position (index);

    return {};
}

std::optional<Target> readSplit (const juce::String& text, const Typed* typed)
{
    if (withoutBlanks (text) == "auto")
        return Target { 0.5, true };

    if (typed == nullptr || typed->unit.isNotEmpty())
        return {};

    // The travel holds 64 steps with "auto" in the middle: "+16" gives 0.5 + 16/64 = 0.75, which
    // formatSplit shows as "+16" again. Fractions are rounded, and numbers beyond 32 stop at the
    // ends.
    return Target { 0.5 + std::clamp (std::round (typed->number), -32.0, 32.0) / 64.0, true };
}

std::optional<Target> readToggle (const juce::String& text, const Typed* typed, const OMB_ParameterInfo& info)
{
    const auto word = withoutBlanks (text);

    if (word == "on" || word == "off")
        return Target { word == "on" ? info.maximum : info.minimum };

    return typed != nullptr ? atReal (inUnits (*typed, {}, info)) : std::nullopt;
}

std::optional<Target> readTarget (const juce::String& text, const OMB_ParameterInfo& info,
                                  const juce::NormalisableRange<float>& range, float currentNormalised)
{
    // No number is not yet a failure: "auto", "Saw" and "on" have none, which is why the readers
    // that know words also get the whole text.
    const auto number = readNumber (text);
    // Points into the local optional above, so it must not outlive this call.
    const auto* typed = number ? &*number : nullptr;
    const auto type = info.displayType;

    const auto asReal = [&] (Units units)
    { return typed != nullptr ? atReal (inUnits (*typed, units, info)) : std::nullopt; };

    // The share of the control's travel, in percent.
    const auto asTravel = [&]
    {
        // "50" and "50 %" both give 0.5. Shares outside 0 to 100 are clamped later, in
        // readParameterValue.
        const auto percent = typed != nullptr ? inUnits (*typed, { { "%", 1.0 } }, info) : std::nullopt;
        return percent ? std::optional (Target { *percent / 100.0, true }) : std::nullopt;
    };

    switch (type)
    {
        case DisplayType::time:
            return typed != nullptr ? readTime (*typed, info, range, currentNormalised) : std::nullopt;
        case DisplayType::percent: return asReal ({ { "%", 1.0 } });
        case DisplayType::wholeAmount:
            return isLevelInDecibels (info) ? readDecibels (text, typed, info, range) : asTravel();
        case DisplayType::semitones:
        case DisplayType::fineSemitones: return asReal ({ { "st", 1.0 }, { "semitone", 1.0 }, { "semitones", 1.0 } });
        case DisplayType::frequency: return typed != nullptr ? readFrequency (*typed, info, range) : std::nullopt;
        case DisplayType::decibels:
        case DisplayType::gain: return readDecibels (text, typed, info, range);
        case DisplayType::tempo: return asReal ({ { "bpm", 1.0 } });
        case DisplayType::octave: return asReal ({ { "oct", 1.0 }, { "octave", 1.0 }, { "octaves", 1.0 } });
        case DisplayType::curve: return asTravel();
        case DisplayType::invertedDecibels:
            // Shown as a percentage, yet a level is accepted too. Only infinity or a typed "dB"
            // selects the level; a bare number stays a percentage.
            if (isInfinity (text) || (typed != nullptr && typed->unit == "db"))
                return readDecibels (text, typed, info, range);
            return asTravel();
        case DisplayType::cents: return asReal ({ { "cents", 1.0 }, { "cent", 1.0 }, { "ct", 1.0 } });
        case DisplayType::waveType:
        case DisplayType::filterType:
        case DisplayType::distortionType:
        {
            const auto named = readChoice (text, getChoiceNames (type));
            const auto numbered = asReal ({});
            // A name goes first; otherwise the number is an index, rounded to the nearest, so
            // "1.6" means 2.
            return named ? named : numbered ? std::optional (Target { std::round (numbered->value) }) : std::nullopt;
        }
        case DisplayType::tempoFactor: return readTempoFactor (text, typed);
        case DisplayType::split: return readSplit (text, typed);
        case DisplayType::toggle: return readToggle (text, typed, info);
        case DisplayType::ratio: return asReal ({ { ":1", 1.0 } });
        default: return asReal ({});
    }
}
} // namespace

std::optional<float> readParameterValue (const juce::String& text, const OMB_ParameterInfo& info,
                                         const juce::NormalisableRange<float>& range, float currentNormalised)
{
    const auto target = readTarget (text, info, range, currentNormalised);

    if (! target)
        return {};

    // A real target passes through toRealValue, which also supplies the value that gets formatted,
    // before it is normalised for good.
    const auto normalised =
        target->isNormalised
            ? static_cast<float> (std::clamp (target->value, 0.0, 1.0))
            : range.convertTo0to1 (toRealValue (range, range.convertTo0to1 (static_cast<float> (target->value))));

    // The value can come out a little below the one typed, which a text cut to whole numbers shows as one less. Of
    // the values around it, the nearest that reads back as typed is taken.
    const auto readsAsTyped = [&] (float candidate)
    {
        // Text and unit are joined so that "250 ms" is read by its unit and not by the rule for
        // bare times.
        const auto shown = formatParameterValue (candidate, toRealValue (range, candidate), info);
        const auto back = readTarget (shown.text + " " + shown.unit, info, range, candidate);
        // The tolerance is absolute up to 1 and relative above it: at 1000 the two may differ by
        // 0.000001. It absorbs the rounding of the unit factors.
        return back && back->isNormalised == target->isNormalised
               && std::abs (back->value - target->value) <= 1.0e-9 * std::max (1.0, std::abs (target->value));
    };

    if (readsAsTyped (normalised))
        return normalised;

    auto below = normalised, above = normalised;

    // A tempo of 120 stored as 119.99999 would show "119"; a few float steps up it shows "120".
    // The search ends after 16 steps each way.
    for (int step = 0; step < 16; ++step)
    {
        above = std::nextafter (above, 2.0f);
        below = std::nextafter (below, -1.0f);

        if (above <= 1.0f && readsAsTyped (above))
            return above;

        if (below >= 0.0f && readsAsTyped (below))
            return below;
    }

    // Reached when no neighbour reads back as typed: "-6.04" dB shows only one decimal, and
    // toggles and ratios have no text to read.
    return normalised;
}
