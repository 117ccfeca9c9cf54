/*
 * Checks the parameters from their table to the modules that run them: names, ranges, the texts
 * shown and typed, clamping, stored state and listeners. Most tests walk a table of cases, either
 * on parameter descriptions alone or on a whole Instrument, whose parameters write into slots of
 * its engine's modules. Texts are checked in both directions, from value to text and back, and
 * partly under a locale with a decimal comma, which must make no difference.
 */
#include "core/parameters/ValueText.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>

namespace
{
using P = ParameterId;
using D = DisplayType;

// Keeps the normalised values in the order in which they are heard, and fails the test if one
// arrives on a thread other than the message thread, wherever the value was set.
struct ChangeLog : OMB_ParameterListener
{
    void parameterValueChanged (float normalised, float, ParameterId, bool) override
    {
        EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
        values.push_back (normalised);
    }

    std::vector<float> values;
};

/** The process's numbers as a German host sets them, for C++ streams and, where it is installed, the C library. */
struct DecimalCommaLocale
{
    struct Comma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };

    // Runs after the member below has switched the C++ locale. A locale with a facet of its own
    // has no name to pass on to the C library, so that one is set apart. Where the named locale is
    // missing, setlocale changes nothing.
    DecimalCommaLocale() { std::setlocale (LC_NUMERIC, "de_DE.UTF-8"); }

    ~DecimalCommaLocale()
    {
        std::locale::global (previous);
        std::setlocale (LC_NUMERIC, "C");
    }

    // std::locale::global returns the locale that it replaces, so this one line both switches and
    // remembers. The new locale owns the facet and deletes it.
    const std::locale previous = std::locale::global (std::locale (std::locale::classic(), new Comma));
};

// A description with nothing but its display type set, so that a text depends on the type and the
// value alone.
OMB_ParameterInfo rowOfType (DisplayType type)
{
    OMB_ParameterInfo info;
    info.displayType = type;
    return info;
}
} // namespace

TEST (Parameters, EachReachesASlotOfItsOwnAndEverySlotHasOne)
{
    Instrument instrument;
    std::set<juce::String> keys;
    std::set<std::pair<OMB_ModuleId, int>> slots;
    int automatable = 0;

    for (auto* parameter : instrument.processor.getParameters())
    {
        const auto& info = parameter->info;
        const auto& module = instrument.engine().getModule (info.moduleId);

        parameter->setValue (0.37f);
        // The value is written through the parameter and read from the module's slot, which shows
        // that both mean the same place. The real value is compared in the same way, so the two
        // must also agree on the range.
        EXPECT_EQ (module.normalised (info.slot), 0.37f) << info.key;
        EXPECT_EQ (module.real (info.slot), parameter->getRealValue()) << info.key;
        EXPECT_EQ (instrument.processor.getParameterManager().findParameter (parameter->getParameterID()), parameter);

        keys.insert (info.key);
        // A slot number counts only within its module, so the pair is what has to be unique.
        slots.emplace (info.moduleId, info.slot);
        automatable += parameter->isAutomatable() ? 1 : 0;
    }

    size_t slotsOfAllModules = 0;

    for (const auto id : allModuleIds)
        slotsOfAllModules += instrument.engine().getModule (id).getParameterValues().size();

    EXPECT_EQ (keys.size(), 139u);
    EXPECT_EQ (slots.size(), 139u);
    // 139 different slots in use, out of 139 that the modules have between them, leave none
    // without a parameter. A new parameter changes these counts and the first id past the end,
    // below.
    EXPECT_EQ (slotsOfAllModules, 139u);
    EXPECT_EQ (automatable, 81);
    // One below the first id and one past the last give null instead of reading outside the list.
    EXPECT_EQ (instrument.processor.getParameter (P { -1 }), nullptr);
    EXPECT_EQ (instrument.processor.getParameter (P { 139 }), nullptr);
}

TEST (Parameters, NamesAreThoseThatPresetsAndHostsHaveStored)
{
    // The columns are the id, the key, the display name and the short name. The short name need
    // not be the end of the display name: STRETCH_SPLIT is shortened to SPLIT.
    const std::tuple<P, const char*, const char*, const char*> cases[] {
        { P::samplerLoopOn, "Synth_voice_0_Sampler1_loop_on", "Sampler 1 : LOOP_ON", "LOOP_ON" },
        { P::outputLevel, "Out_out_0_Output1_level", "output 1 : LEVEL", "LEVEL" },
        { P::samplerStretchOn, "Synth_voice_0_Sampler1_stretch_on", "Sampler 1 : STRETCH", "STRETCH" },
        { P::samplerStretchSplit, "Synth_voice_0_Sampler1_stretch_split", "Sampler 1 : STRETCH_SPLIT", "SPLIT" }
    };

    for (const auto& [id, key, displayName, shortName] : cases)
    {
        const auto info = createParameterInfo (id);
        EXPECT_EQ (info.key, key);
        EXPECT_EQ (info.displayName, displayName);
        EXPECT_EQ (info.shortName, shortName);
    }
}

TEST (Parameters, RangesHaveTheirShapes)
{
    // Each row is a parameter, a normalised value and the real value due. limiter2Threshold runs
    // downwards and not in a straight line: from 3 at 0 to -60 at 1, a straight line would pass
    // -46.14 at 0.78, where -13.17 is due.
    const std::tuple<P, float, float> cases[] {
        { P::outputLevel, 0.78f, 0.0f },      { P::outputLevel, 0.5f, -5.0f },
        { P::limiter2Threshold, 0.0f, 3.0f }, { P::limiter2Threshold, 0.78f, -13.17f },
        { P::compressorKnee, 1.0f, 3000.0f }, { P::keyboardGlide, 0.5f, 4.0f },
        { P::oscillatorOctave, 0.5f, -1.0f }, { P::filterCutoff, 0.5f, 1990.0f },
        { P::adsr2Attack, 0.5f, 0.199f },     { P::compressorOutGain, 0.75f, 2.5f },
        { P::keyboardBpm, 0.59799f, 120.0f }
    };

    for (const auto& [id, normalised, real] : cases)
    {
        const auto info = createParameterInfo (id);
        EXPECT_NEAR (toRealValue (createParameterRange (info), normalised), real, 0.01) << info.key;
    }
}

TEST (Parameters, ValueTextsDoNotDependOnTheLocale)
{
    const DecimalCommaLocale locale;

    // Each row is a type, a value, its text and its unit. Frequencies below 1000 are cut, not
    // rounded: 999.9 gives 999. A type with named choices cuts as well, so 2.9 still names choice
    // 2. The split counts 64 steps around the middle: 0.51 is 0.64 of a step above it and shows
    // +1, and 0 is 32 steps below.
    const std::tuple<D, float, const char*, const char*> cases[] { { D::time, 2.5f, "2.5", "s" },
                                                                   { D::time, 0.25f, "250", "ms" },
                                                                   { D::time, 0.0099f, "9.9", "ms" },
                                                                   { D::time, 0.0f, "0.0", "ms" },
                                                                   { D::frequency, 999.9f, "999", "Hz" },
                                                                   { D::frequency, 1000.0f, "1.00", "kHz" },
                                                                   { D::frequency, 12000.0f, "12.0", "kHz" },
                                                                   { D::frequency, 0.5f, "", "" },
                                                                   { D::decibels, 3.0f, "+ 3.0", "dB" },
                                                                   { D::decibels, 0.0f, "0.0", "dB" },
                                                                   { D::decibels, -0.04f, "-0.0", "dB" },
                                                                   { D::decibels, -60.0f, "\t\xe2\x88\x9e", "dB" },
                                                                   { D::amount, 5.0f, "5", "" },
                                                                   { D::amount, 3.1415926f, "3.14159", "" },
                                                                   { D::cents, -12.0f, "-12", "cents" },
                                                                   { D::gain, -2.5f, "-2.50", "dB" },
                                                                   { D::fineSemitones, 0.3f, "0.3", "st" },
                                                                   { D::curve, 0.5f, "50", "%" },
                                                                   { D::distortionType, 2.9f, "Grunge", " " },
                                                                   { D::waveType, 4.0f, "", " " },
                                                                   { D::tempoFactor, 3.0f / 7, "Orig", "" },
                                                                   { D::split, 0.5f, "auto", "" },
                                                                   { D::split, 0.51f, "+1", "" },
                                                                   { D::split, 0.0f, "-32", "" },
                                                                   { D::toggle, 1.0f, "", "" } };

    for (const auto& [type, value, text, unit] : cases)
    {
        // The value is given as both the normalised and the real one, so a row works whichever of
        // the two its type shows.
        const auto result = formatParameterValue (value, value, rowOfType (type));
        EXPECT_EQ (result.text.toStdString(), text);
        EXPECT_EQ (result.unit.toStdString(), unit);
    }
}

TEST (Parameters, ValueTextsAreInTheUnitInWhichTheModuleRunsTheValue)
{
    // The compressor runs its times in milliseconds and its threshold in decibels; the amounts run from 0 to 1.
    const std::tuple<P, float, const char*, const char*> cases[] {
        { P::compressorRelease, 0.5f, "49", "ms" },      { P::compressorRelease, 0.0f, "0.0", "ms" },
        { P::compressorAttack, 1.0f, "100", "ms" },      { P::compressorAttack, 0.3f, "1.8", "ms" },
        { P::compressorThreshold, 0.0f, "-60.0", "dB" }, { P::compressorThreshold, 1.0f, "+ 6.0", "dB" },
        { P::compressorThreshold, 0.5f, "-27.0", "dB" }, { P::sidechainAmount, 0.5f, "50", "%" },
        { P::sidechainResponse, 1.0f, "100", "%" },      { P::distortionDryWet, 0.25f, "25", "%" },
        { P::compressorDryWet, 0.999f, "99", "%" },      { P::adsr1Decay, 0.5f, "992", "ms" },
    };

    for (const auto& [id, normalised, text, unit] : cases)
    {
        const auto info = createParameterInfo (id);
        // The real value is derived from the parameter's own range, so a range in one unit and a
        // display type in another would show here. Shares are cut, not rounded: 0.999 is 99.9 %
        // and shows 99.
        const auto shown =
            formatParameterValue (normalised, toRealValue (createParameterRange (info), normalised), info);
        EXPECT_EQ (shown.text + " " + shown.unit, juce::String (text) + " " + unit) << info.key << " at " << normalised;
    }
}

TEST (Parameters, TypedTextsNameTheirValuesWhateverTheLocale)
{
    // Marks the rows that set no value beforehand. It has to be tested with isnan, since NaN
    // equals nothing, itself included.
    constexpr auto none = std::numeric_limits<float>::quiet_NaN();
    const DecimalCommaLocale locale;

    // What a user types, and the real value that it names. A bare time is read in the unit that the parameter
    // shows, unless only the other one fits its range.
    const struct
    {
        P id;
        const char* typed;
        // real is the value that the text must give, after clamping and rounding to the
        // parameter's steps: 12 becomes 3 and 2.96 becomes 3 for the output level. shownBefore is
        // where the parameter stands when the text is typed. At 2.5 s a bare 3 means 3 s, at 0.5
        // s, shown in milliseconds, it means 0.003 s, and 250 at 2.5 s is taken as milliseconds
        // because 250 s does not fit.
        float real, shownBefore = none;
    } cases[] {
        { P::outputLevel, "-6", -6.0f },
        { P::outputLevel, "-6 dB", -6.0f },
        { P::outputLevel, " -6.0dB ", -6.0f },
        { P::outputLevel, "+ 1.5 DB", 1.5f },
        { P::outputLevel, "2.96", 3.0f },
        { P::outputLevel, "12", 3.0f },
        { P::outputLevel, "-inf", -60.0f },
        { P::outputLevel, "\t\xe2\x88\x9e dB", -60.0f },
        { P::filterCutoff, "440", 440.0f },
        { P::filterCutoff, "440 Hz", 440.0f },
        { P::filterCutoff, "440.4 hz", 440.0f },
        { P::filterCutoff, "2.5 kHz", 2500.0f },
        { P::filterCutoff, "2.5", 2500.0f },
        { P::filterCutoff, "12.0", 12000.0f },
        { P::filterCutoff, "1", 6.0f },
        { P::eq1LowCut, "12.0", 12.0f },
        { P::adsr2Sustain, "50", 50.0f },
        { P::adsr2Sustain, "50 %", 50.0f },
        { P::adsr2Sustain, "49.6%", 50.0f },
        { P::keyboardVelocityLevel, "-25", -25.0f },
        { P::compressorKnee, "1500", 1500.0f },
        { P::oscillatorPitch, "3 st", 3.0f },
        { P::oscillatorPitch, "-3 semi tone", -3.0f },
        { P::keyboardGlobalTune, "-3.5 st", -3.5f },
        { P::oscillatorOctave, "1 oct", 1.0f },
        { P::samplerPitch, "-12 cents", -12.0f },
        { P::keyboardBpm, "90 bpm", 90.0f },
        { P::distortionDrive, "2.5", 2.5f },
        { P::compressorOutGain, "-2.5 dB", -2.5f },
        { P::compressorThreshold, "-12", -12.0f },
        { P::compressorThreshold, "+ 3.0 dB", 3.0f },
        { P::sidechainAmount, "50 %", 0.5f },
        { P::compressorDryWet, "25", 0.25f },
        { P::compressorRatio, "4:1", 4.0f },
        { P::compressorRatio, "4", 4.0f },
        { P::keyboardGlide, "3", 3.0f },
        { P::keyboardRetriggerMode, "2", 2.0f },
        { P::samplerLoopOn, "off", 0.0f },
        { P::samplerLoopOn, "On", 1.0f },
        { P::oscillatorWaveType, "saw", 2.0f },
        { P::filterType, "Hi-Pass", 2.0f },
        { P::distortionType, "none", 4.0f },
        { P::distortionType, "1", 1.0f },
        { P::adsr1Attack, "250", 0.25f },
        { P::adsr1Attack, "250 ms", 0.25f },
        { P::adsr1Attack, "1.5 S", 1.5f },
        { P::adsr1Attack, "0.5 sec.", 0.5f },
        { P::adsr1Decay, "3", 3.0f, 2.5f },
        { P::adsr1Decay, "250", 0.25f, 2.5f },
        { P::adsr1Decay, "3", 0.003f, 0.5f },
        { P::keyboardTriggerDelayTime, "30", 0.03f },
        // The compressor's times run in milliseconds.
        { P::compressorAttack, "50 ms", 50.0f },
        { P::compressorAttack, "50", 50.0f },
        { P::compressorRelease, "0.25 s", 250.0f },
        // Shown as a share of the control's travel.
        { P::keyboardCurve, "50 %", 0.50005f },
        { P::limiter2Threshold, "100", -60.0f },
        { P::limiter2Threshold, "0 %", 3.0f },
        { P::limiter2Threshold, "-6 dB", -6.0f },
        { P::limiter2Threshold, "-inf dB", -60.0f },
        { P::samplerStretchLength, "orig", 3.0f / 7 },
        { P::samplerStretchLength, "2X", 4.0f / 7 },
        { P::samplerStretchLength, "1/8", 0.0f },
        { P::samplerStretchLength, "\xe2\x88\x9e", 1.0f },
        { P::samplerStretchLength, "0.5", 2.0f / 7 },
        { P::samplerStretchSplit, "Auto", 0.5f },
        { P::samplerStretchSplit, "+1", 0.515625f },
        { P::samplerStretchSplit, "40", 1.0f },
    };

    Instrument instrument;

    for (const auto& c : cases)
    {
        auto& parameter = instrument.parameter (c.id);
        // The rows share one instrument, and the unit of a bare number can depend on where the
        // parameter stands, so each row starts from the default and not from what the row before
        // left.
        parameter.setValue (parameter.getDefaultValue());

        if (! std::isnan (c.shownBefore))
            instrument.setReal (c.id, c.shownBefore);

        // Some of the typed texts are not ASCII, which a juce::String made straight from a char
        // pointer does not expect.
        const auto normalised = parameter.getValueForText (juce::String::fromUTF8 (c.typed));
        // The tolerance grows with the value but not below that for 1: 12000 may be off by 1.2,
        // and 0.003 by 0.0001.
        EXPECT_NEAR (parameter.convertToRealValue (normalised), c.real, 1.0e-4f * std::max (1.0f, std::abs (c.real)))
            << parameter.info.key << " \"" << c.typed << '"';
    }
}

TEST (Parameters, TextsThatNameNoValueLeaveTheParameterWhereItIs)
{
    // Refused here are units of another kind, repeated units or signs, a decimal comma, exponents,
    // near misses of a choice's name, and a ratio to anything but 1.
    const std::pair<P, const char*> cases[] {
        { P::outputLevel, "" },         { P::outputLevel, "loud" },        { P::outputLevel, "-6 Hz" },
        { P::outputLevel, "-6 dB dB" }, { P::outputLevel, "--6" },         { P::outputLevel, "1.2.3" },
        { P::outputLevel, "-6,5" },     { P::outputLevel, "nan" },         { P::outputLevel, "1e3" },
        { P::filterCutoff, "-inf" },    { P::filterCutoff, "440 ms" },     { P::oscillatorWaveType, "Sawtooth" },
        { P::samplerLoopOn, "maybe" },  { P::samplerStretchLength, "3x" }, { P::samplerStretchSplit, "manual" },
        { P::adsr1Attack, "250 Hz" },   { P::compressorRatio, "4:2" },
    };

    Instrument instrument;

    for (const auto& [id, typed] : cases)
    {
        auto& parameter = instrument.parameter (id);
        // A refused text gives back the present value. 0.37 is neither end of the range, so a text
        // that was read and clamped to 0 or 1 cannot pass for a refused one.
        parameter.setValue (0.37f);
        EXPECT_EQ (parameter.getValueForText (typed), 0.37f) << parameter.info.key << " \"" << typed << '"';
    }
}

TEST (Parameters, EveryValueTextReadsBackAsTheValueItWasWrittenFrom)
{
    // Four values off the grid join the 41 steps from 0 to 1 in fortieths, so that rounding is met
    // as well as round numbers. 0.9995 lies just short of the end, where a text could round up to
    // the next unit or digit.
    std::vector<float> spread { 0.013f, 0.4287f, 0.777f, 0.9995f };

    for (int step = 0; step <= 40; ++step)
        spread.push_back (static_cast<float> (step) / 40.0f);

    Instrument instrument;

    for (auto* parameter : instrument.processor.getParameters())
    {
        // The text and the unit that belong to a value, wherever the parameter stands now. Used
        // only to pick a starting point below.
        const auto shows = [parameter] (float normalised)
        { return formatParameterValue (normalised, parameter->convertToRealValue (normalised), parameter->info); };

        // As a host shows it, with the label that it read once.
        const auto label = parameter->getLabel();
        // The label is not read again for each value, so a text whose unit changes along the range
        // has to read back with this one label or none. The 100 is the longest text allowed, ample
        // for these.
        const auto display = [parameter, &label] (float normalised)
        {
            const auto text = parameter->getText (normalised, 100);
            return text.isEmpty() || label.isEmpty() ? text : text + " " + label;
        };

        for (const auto written : spread)
        {
            const auto text = display (written);

            // Switches, steps and the ratio show no text of their own; their real value, typed, reads back.
            if (text.isEmpty())
            {
                const auto real = parameter->convertToRealValue (written);
                // Moves the parameter to the far end first, at least half the range away. A text
                // that was refused would return that end and fail the comparison.
                parameter->setValue (written < 0.5f ? 1.0f : 0.0f);
                EXPECT_NEAR (parameter->convertToRealValue (parameter->getValueForText (juce::String (real))), real,
                             1.0e-4f * std::max (1.0f, std::abs (real)))
                    << parameter->info.key << " from " << written;
                continue;
            }

            // The parameter stands elsewhere, in the same unit, so that nothing is read from where it stands.
            const auto elsewhere = std::find_if (spread.begin(), spread.end(),
                                                 [&] (float other) {
                                                     // A different text makes a refused reading visible,
                                                     // as the parameter would then show this one. The
                                                     // same unit matters because a bare number can be
                                                     // read in the unit on show.
                                                     return shows (other).text != shows (written).text
                                                            && shows (other).unit == shows (written).unit;
                                                 });
            // Has to stop the test here, since the next line reads through the iterator.
            ASSERT_NE (elsewhere, spread.end()) << parameter->info.key;
            parameter->setValue (*elsewhere);

            // Texts are compared, not values: a text is shortened, so several values share it and
            // the one read back need not be the one written.
            EXPECT_EQ (display (parameter->getValueForText (text)), text) << parameter->info.key << " from " << written;
        }
    }
}

TEST (Parameters, StateWrittenUnderADecimalCommaReadsBack)
{
    juce::MemoryBlock state;

    {
        // Ends with this block, so the state is written under the decimal comma and read without
        // it. A comma in the stored numbers would come back as another value.
        const DecimalCommaLocale locale;
        Instrument instrument;
        instrument.setNormalised (P::filterCutoff, 0.123f);
        state = instrument.getState();
    }

    Instrument instrument;
    instrument.setState (state);
    // Exact, so the stored number must carry enough digits to give the same float again.
    EXPECT_EQ (instrument.parameter (P::filterCutoff).getValue(), 0.123f);
}

TEST (Parameters, WildValuesAreClampedOrIgnored)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    Instrument instrument;

    for (const auto id : { P::filterCutoff, P::samplerEnd })
    {
        auto& parameter = instrument.parameter (id);

        // Numbers beyond the range go to its nearer end, 7 to 1 and -7 to 0. NaN and infinity are
        // ignored, so the 0.5 set just before stays.
        for (const auto& [given, kept] :
             { std::pair { 7.0f, 1.0f }, { -7.0f, 0.0f }, { std::nanf (""), 0.5f }, { infinity, 0.5f } })
        {
            // Both ways of setting a value are tried, as either may be handed a wild one.
            for (const auto set : { &OMB_Parameter::setValue, &OMB_Parameter::setValueAndNotify })
            {
                parameter.setValue (0.5f);
                (parameter.*set) (given);
                // Read from the module's slot, because that is where a wild value must not arrive.
                EXPECT_EQ (instrument.engine().getModule (parameter.info.moduleId).normalised (parameter.info.slot),
                           kept);
            }
        }
    }
}

TEST (Parameters, SamplerPointsStayBetweenTheirNeighbours)
{
    const struct
    {
        float loopOn;
        P moved;
        // The points start at 0.2, 0.4, 0.6 and 0.8: start, loop start, loop end, end. With the
        // loop on, the start stops at the loop start, so 0.9 becomes 0.4. With it off, the start
        // may pass the loop and stops at the end, 0.8. The loop points stop at each other even
        // while the loop is off.
        float asked, kept;
    } cases[] { { 0, P::samplerStart, 0.9f, 0.8f },     { 0, P::samplerEnd, 0.1f, 0.2f },
                { 1, P::samplerStart, 0.9f, 0.4f },     { 1, P::samplerEnd, 0.1f, 0.6f },
                { 1, P::samplerLoopStart, 0.0f, 0.2f }, { 0, P::samplerLoopStart, 1.0f, 0.6f },
                { 0, P::samplerLoopEnd, 0.0f, 0.4f },   { 1, P::samplerLoopEnd, 1.0f, 0.8f } };

    Instrument instrument;

    for (const auto& c : cases)
    {
        // Puts all four points back for each row, since the row before has moved one of them.
        for (const auto& [id, value] : { std::pair { P::samplerLoopOn, c.loopOn },
                                         { P::samplerStart, 0.2f },
                                         { P::samplerLoopStart, 0.4f },
                                         { P::samplerLoopEnd, 0.6f },
                                         { P::samplerEnd, 0.8f } })
            instrument.parameter (id).setValue (value);

        instrument.setNormalised (c.moved, c.asked);
        EXPECT_EQ (instrument.parameter (c.moved).getValue(), c.kept) << instrument.parameter (c.moved).info.key;
    }
}

TEST (Parameters, SwitchingTheLoopOnPullsItInsideTheRegion)
{
    Instrument instrument;
    instrument.setNormalised (P::samplerStart, 0.2f);
    instrument.setNormalised (P::samplerEnd, 0.8f);

    // Neither loop point is set in this test. Switching the loop on must by itself bring both onto
    // the ends of the region, 0.2 and 0.8.
    instrument.processor.getParameterManager().setParameterValueByKey ("Synth_voice_0_Sampler1_loop_on", 1.0f);
    EXPECT_EQ (instrument.parameter (P::samplerLoopStart).getValue(), 0.2f);
    EXPECT_EQ (instrument.parameter (P::samplerLoopEnd).getValue(), 0.8f);
}

TEST (Parameters, ListenersHearOtherThreadsOnceAndTheMessageThreadAtOnce)
{
    Instrument instrument;
    auto& parameter = instrument.parameter (P::filterResonance);
    ChangeLog log;
    parameter.addParameterListener (&log);
    // Added a second time on purpose: a listener kept twice would log each value twice.
    parameter.addParameterListener (&log);

    // Joined at once, so all three values are set before this thread, the message thread,
    // dispatches anything. That is why the log is still empty afterwards.
    TestThread (
        [&]
        {
            for (const auto value : { 0.1f, 0.2f, 0.3f })
                parameter.setValue (value);
        })
        .join();
    EXPECT_TRUE (log.values.empty());
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! log.values.empty(); }));

    parameter.setValue (0.4f);
    // Of the three values from the other thread only the last is heard, in one call. The 0.4 set
    // here is logged without running the message loop again.
    EXPECT_EQ (log.values, (std::vector { 0.3f, 0.4f }));
    // The log is destroyed before the instrument, whose parameter would otherwise keep a pointer
    // to it.
    parameter.removeParameterListener (&log);
}
