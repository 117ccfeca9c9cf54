#include "ui/browser/samples/AudioThumbnail.h"

void OMB_AudioThumbnail::drawChannel (juce::Graphics& g, const OMB_Sample& sample, juce::Rectangle<int> area,
                                      juce::Range<double> seconds, juce::Range<double> pixels)
{
    if (! sample.hasAudio() || pixels.isEmpty())
        return;

    // Keeps silence visible as a hairline.
    constexpr auto halfThinnestLine = 0.4f;

    const auto frameAt = [&] (int x)
    {
        const auto time =
            juce::jmap<double> (x, pixels.getStart(), pixels.getEnd(), seconds.getStart(), seconds.getEnd());
        return std::clamp (juce::roundToInt (time * sample.sampleRate), 0, sample.numSamples - 1);
    };

    const auto bounds = area.toFloat();
    const auto toY = [&] (float level) { return bounds.getCentreY() - level * bounds.getHeight() / 2.0f; };
    const auto visible = pixels.getIntersectionWith ({ bounds.getX(), bounds.getRight() });

    juce::RectangleList<float> columns;

    for (auto x = juce::roundToInt (visible.getStart()); x < juce::roundToInt (visible.getEnd()); ++x)
    {
        // Neighbouring columns share a frame, which joins them up.
        const auto first = frameAt (x);
        const auto levels = sample.audio.findMinMax (0, first, frameAt (x + 1) - first + 1);
        const auto top = toY (std::clamp (levels.getEnd(), -1.0f, 1.0f)) - halfThinnestLine;
        const auto bottom = toY (std::clamp (levels.getStart(), -1.0f, 1.0f)) + halfThinnestLine;

        columns.addWithoutMerging ({ static_cast<float> (x), top, 1.0f, bottom - top });
    }

    g.fillRectList (columns);
}
