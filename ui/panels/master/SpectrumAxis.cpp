/*
 * Maps between hertz and places on a logarithmic axis, where every octave is equally wide, and
 * picks the captions that fit under it.
 */
#include "ui/panels/master/SpectrumAxis.h"

#include "core/monitors/Analyser.h"

float SpectrumAxis::spectrumFrequencyForPosition (float position)
{
    return lowestFrequency * std::exp2 (Analyser<float>::numOctaves * position);
}

float SpectrumAxis::spectrumPositionForFrequency (float hertz)
{
    // The inverse of the function above. It needs a frequency above 0, and one below 20 Hz gives a
    // negative position.
    return std::log2 (hertz / lowestFrequency) / Analyser<float>::numOctaves;
}

int SpectrumAxis::getXForFrequency (float hertz, int plotWidth)
{
    // In a plot 320 wide, 640 Hz is five of the ten octaves up, so x = 160.
    return juce::roundToInt (spectrumPositionForFrequency (hertz) * (float) plotWidth);
}

HelpTip SpectrumAxis::getBandHelp (float hertz)
{
    if (hertz <= subBand)
        return HelpTip::spectrumInaudible;

    if (hertz < mainBassBand)
        return HelpTip::spectrumSubBass;

    return hertz < harmonicsBand ? HelpTip::spectrumBass : HelpTip::spectrumAboveBass;
}

std::vector<SpectrumAxis::Caption> SpectrumAxis::layOutCaptions (int plotWidth, const juce::Font& font)
{
    std::vector<Caption> captions;
    auto rightmostEnd = plotWidth;

    for (const auto hertz : { 10000, 5000, 2000, 1000, 500, 260, 65, 30 })
    {
        const auto text = hertz % 1000 == 0 ? juce::String (hertz / 1000) + "k" : juce::String (hertz);
        const auto x = getXForFrequency ((float) hertz, plotWidth);
        const auto width = font.getStringWidth (text) + 2;
        const auto extent = juce::Range<int>::withStartAndLength (x - width / 2, width);

        // A caption that is left out does not move rightmostEnd, so the next one is measured
        // against the last one kept.
        if (extent.getEnd() <= rightmostEnd)
        {
            captions.push_back ({ text, x, extent });
            rightmostEnd = extent.getStart() - 1;
        }
    }

    return captions;
}
