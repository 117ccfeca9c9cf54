/*
 * Checks the calculations behind several panels without opening an editor: frequency bands and
 * captions of the spectrum, decibel texts, filter curves and the marks on the keyboard pictures.
 * Most tests go through a table of inputs and expected results, chosen at the edges where the
 * result changes.
 */
#include "tests/support/Signals.h"
#include "ui/frame/style/Fonts.h"
#include "ui/panels/master/MeterValueDisplay.h"
#include "ui/panels/master/SpectrumAxis.h"
#include "ui/panels/sound/DovixKeyboard.h"
#include "ui/panels/sound/FilterResponseModel.h"

#include <gtest/gtest.h>

TEST (SpectrumAxis, EachBandHasItsHelpAndTheLowerEdgeOfTheSubBandIsInaudible)
{
    // 30 Hz still belongs to the range below it, whereas 65 and 260 Hz already belong to the band
    // above.
    const std::pair<float, HelpTip> cases[] {
        { 30.0f, HelpTip::spectrumInaudible }, { 30.1f, HelpTip::spectrumSubBass },
        { 64.9f, HelpTip::spectrumSubBass },   { 65.0f, HelpTip::spectrumBass },
        { 259.9f, HelpTip::spectrumBass },     { 260.0f, HelpTip::spectrumAboveBass }
    };

    for (const auto& [hertz, tip] : cases)
        EXPECT_EQ (SpectrumAxis::getBandHelp (hertz), tip) << hertz;
}

TEST (SpectrumAxis, CaptionsStandAtTheirFrequenciesAndGiveWayToHigherOnes)
{
    // The captions come from the highest frequency down; inserting each at the front makes the
    // text read from left to right.
    const auto describe = [] (int width)
    {
        juce::StringArray captions;

        for (const auto& caption : SpectrumAxis::layOutCaptions (width, Fonts::getCircularFont14()))
            captions.insert (0, caption.text + "@" + juce::String (caption.tickX));

        return captions.joinIntoString (" ");
    };

    // An octave is 32 pixels, and then 6, where "10k" no longer fits and the rest crowd each other.
    EXPECT_EQ (describe (320), "30@19 65@54 260@118 500@149 1k@181 2k@213 5k@255 10k@287");
    // Ten octaves from 20 Hz in 60 pixels: 1k stands at 6 * log2 (50) = 33.9, so 34. The captions
    // for 260 and 500 would stand at 22 and 28 and give way to it, as 30 does to 65.
    EXPECT_EQ (describe (60), "65@10 1k@34 5k@48");
}

TEST (MeterValueDisplay, DecibelsHaveADecimalOnlyBelowTenAndAreNeverRoundedUp)
{
    const auto silence = "\t-\xe2\x88\x9e";
    // Surplus digits are cut off: 12.9 gives +12 and -99.9 gives -99. From -100 downwards, and for
    // a value that is not a number, the text for silence appears.
    const std::pair<float, const char*> cases[] {
        { 12.9f, "+12" },  { 10.0f, "+10" },  { 5.0f, "+5.0" },     { 0.0f, "-0.0" },           { -6.02f, "-6.0" },
        { -10.0f, "-10" }, { -99.9f, "-99" }, { -100.0f, silence }, { std::nanf (""), silence }
    };

    for (const auto& [decibels, text] : cases)
        EXPECT_EQ (formatDecibelText (decibels), juce::String::fromUTF8 (text)) << decibels;
}

TEST (FilterResponseModel, EachTypeHasThePeakAndTheSlopesOfItsSections)
{
    using enum FilterResponseModel::Type;

    // At its corner a section's gain is the inverse of its damping, and far beyond it falls by 40 dB a decade.
    const struct
    {
        FilterResponseModel::Type type;
        // At full resonance the low pass has 28 dB at its corner, 14 from each of two sections: a
        // gain of 5, or a damping of 0.2. The gentle low pass has half the slope.
        float resonance;
        double decadeBelow, atCorner, decadeAbove;
    } cases[] { { lowPass, 0.5f, 0.0, 0.0, -80.0 },       { lowPass, 1.0f, 0.0, 28.0, -80.0 },
                { highPass, 1.0f, -80.0, 28.0, 0.0 },     { bandPass, 0.5f, -80.0, 0.0, -80.0 },
                { gentleLowPass, 0.0f, 0.0, 0.0, -40.0 }, { gentleBandPass, 0.0f, -40.0, 0.0, -40.0 },
                { gentleHighPass, 0.0f, -40.0, 0.0, 0.0 } };

    // The corner for a cutoff of 0.5, about 269 Hz.
    const auto corner = 6.875 * std::pow (1.059, 64.0);

    for (const auto& c : cases)
    {
        const FilterResponseModel model (c.type, 0.5f, c.resonance);
        EXPECT_NEAR (toDecibels (model.getMagnitude (corner / 10.0)), c.decadeBelow, 0.6) << (int) c.type;
        EXPECT_NEAR (toDecibels (model.getMagnitude (corner)), c.atCorner, 0.05) << (int) c.type;
        EXPECT_NEAR (toDecibels (model.getMagnitude (corner * 10.0)), c.decadeAbove, 0.6) << (int) c.type;
    }
}

TEST (FilterResponseModel, ATypeThatIsNoneOfTheSixIsFlat)
{
    // The six types are numbered from 0 to 5, so these are the nearest values outside. Even at
    // full resonance their gain is exactly 1.
    for (const auto type : { -1, 6 })
    {
        const FilterResponseModel model (static_cast<FilterResponseModel::Type> (type), 0.5f, 1.0f);
        EXPECT_FALSE (model.isKnownType());

        for (const auto hertz : { 5.0, 269.0, 10000.0 })
            EXPECT_EQ (model.getMagnitude (hertz), 1.0) << type << " at " << hertz;
    }
}

TEST (DovixKeyboard, ANoteIsMarkedOnItsKeyInBothPictures)
{
    using Point = juce::Point<float>;

    // 24 and 59 are the lowest and highest notes with a mark. Note 37 lies 7 pixels to the right
    // of 24 in one picture and 147 in the other, so the two positions are checked separately.
    const struct
    {
        int note;
        Point dovix, played;
    } cases[] { { 24, { 5.0f, 56.0f }, { 5.0f, 46.0f } },
                { 37, { 12.0f, 28.5f }, { 152.0f, 28.5f } },
                { 59, { 101.0f, 56.0f }, { 352.0f, 56.0f } } };

    for (const auto& c : cases)
    {
        const auto marks = OMB_DovixKeyboard::getMarks (c.note);
        // There is no result for a note outside the range, so the test must stop here before
        // reading one.
        ASSERT_TRUE (marks) << c.note;
        EXPECT_EQ (marks->dovixNote, c.dovix) << c.note;
        EXPECT_EQ (marks->playedNote, c.played) << c.note;
    }

    for (const auto outside : { -1, 23, 60 })
        EXPECT_FALSE (OMB_DovixKeyboard::getMarks (outside)) << outside;
}
