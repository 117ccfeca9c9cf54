#include "core/parameters/ValueText.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <thread>

namespace
{
using P = ParameterId;
using D = DisplayType;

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

    DecimalCommaLocale() { std::setlocale (LC_NUMERIC, "de_DE.UTF-8"); }

    ~DecimalCommaLocale()
    {
        std::locale::global (previous);
        std::setlocale (LC_NUMERIC, "C");
    }

    const std::locale previous = std::locale::global (std::locale (std::locale::classic(), new Comma));
};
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
        EXPECT_EQ (module.normalised (info.slot), 0.37f) << info.key;
        EXPECT_EQ (module.real (info.slot), parameter->getRealValue()) << info.key;
        EXPECT_EQ (instrument.processor.getParameterManager().findParameter (parameter->getParameterID()), parameter);

        keys.insert (info.key);
        slots.emplace (info.moduleId, info.slot);
        automatable += parameter->isAutomatable() ? 1 : 0;
    }

    size_t slotsOfAllModules = 0;

    for (const auto id : allModuleIds)
        slotsOfAllModules += instrument.engine().getModule (id).getParameterValues().size();

    EXPECT_EQ (keys.size(), 139u);
    EXPECT_EQ (slots.size(), 139u);
    EXPECT_EQ (slotsOfAllModules, 139u);
    EXPECT_EQ (automatable, 81);
    EXPECT_EQ (instrument.processor.getParameter (P { -1 }), nullptr);
    EXPECT_EQ (instrument.processor.getParameter (P { 139 }), nullptr);
}

TEST (Parameters, NamesAreThoseThatPresetsAndHostsHaveStored)
{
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
        const auto result = formatParameterValue (value, value, type);
        EXPECT_EQ (result.text.toStdString(), text);
        EXPECT_EQ (result.unit.toStdString(), unit);
    }
}

TEST (Parameters, StateWrittenUnderADecimalCommaReadsBack)
{
    juce::MemoryBlock state;

    {
        const DecimalCommaLocale locale;
        Instrument instrument;
        instrument.setNormalised (P::filterCutoff, 0.123f);
        state = instrument.getState();
    }

    Instrument instrument;
    instrument.setState (state);
    EXPECT_EQ (instrument.parameter (P::filterCutoff).getValue(), 0.123f);
}

TEST (Parameters, WildValuesAreClampedOrIgnored)
{
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    Instrument instrument;

    for (const auto id : { P::filterCutoff, P::samplerEnd })
    {
        auto& parameter = instrument.parameter (id);

        for (const auto& [given, kept] :
             { std::pair { 7.0f, 1.0f }, { -7.0f, 0.0f }, { std::nanf (""), 0.5f }, { infinity, 0.5f } })
        {
            for (const auto set : { &OMB_Parameter::setValue, &OMB_Parameter::setValueAndNotify })
            {
                parameter.setValue (0.5f);
                (parameter.*set) (given);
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
        float asked, kept;
    } cases[] { { 0, P::samplerStart, 0.9f, 0.8f },     { 0, P::samplerEnd, 0.1f, 0.2f },
                { 1, P::samplerStart, 0.9f, 0.4f },     { 1, P::samplerEnd, 0.1f, 0.6f },
                { 1, P::samplerLoopStart, 0.0f, 0.2f }, { 0, P::samplerLoopStart, 1.0f, 0.6f },
                { 0, P::samplerLoopEnd, 0.0f, 0.4f },   { 1, P::samplerLoopEnd, 1.0f, 0.8f } };

    Instrument instrument;

    for (const auto& c : cases)
    {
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
    parameter.addParameterListener (&log);

    std::thread (
        [&]
        {
            for (const auto value : { 0.1f, 0.2f, 0.3f })
                parameter.setValue (value);
        })
        .join();
    EXPECT_TRUE (log.values.empty());
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! log.values.empty(); }));

    parameter.setValue (0.4f);
    EXPECT_EQ (log.values, (std::vector { 0.3f, 0.4f }));
    parameter.removeParameterListener (&log);
}
