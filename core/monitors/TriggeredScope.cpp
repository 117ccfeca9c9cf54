#include "core/monitors/TriggeredScope.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace
{
using Samples = std::span<const float>;

// Room for a trace and, before it, a cycle of the lowest note at 192 kHz in which to find the trigger.
constexpr int historySize = 1 << 14;
constexpr int fifoSize = 1 << 15;

// A crossing counts only after a swing of this share of the peak, or ripples around zero would shake the trace.
constexpr float triggerHysteresis = 0.5f;
constexpr float traceThickness = 1.0f;

juce::Range<float> findRange (Samples samples)
{
    return juce::FloatVectorOperations::findMinAndMax (samples.data(), samples.size());
}

bool isSilent (Samples samples)
{
    return findRange (samples) == juce::Range<float>();
}

/** The latest stretch of that length which begins at a trigger; without one, the latest of all. */
Samples findTrace (Samples history, size_t length, TriggeredScope::TriggerMode mode)
{
    // Silence is shown at once, although the note before it is still in the history.
    if (mode == TriggeredScope::TriggerMode::none || isSilent (history.last (length)))
        return history.last (length);

    const auto polarity = mode == TriggeredScope::TriggerMode::risingEdge ? 1.0f : -1.0f;
    const auto recent = findRange (history.last (std::min (2 * length, history.size())));
    const auto armingLevel =
        std::min (0.0f, triggerHysteresis * std::min (polarity * recent.getStart(), polarity * recent.getEnd()));

    const auto latestStart = history.size() - length;
    auto start = latestStart;
    auto armed = false;

    for (size_t i = 0; i <= latestStart; ++i)
    {
        const auto sample = polarity * history[i];

        if (sample < armingLevel)
            armed = true;
        else if (sample >= 0.0f && std::exchange (armed, false))
            start = i;
    }

    return history.subspan (start, length);
}

/** One bar for each column of pixels, from the lowest to the highest sample under it. */
juce::Image drawTrace (Samples trace, const TriggeredScope::Settings& settings)
{
    const auto toPixels = [&] (int size)
    { return juce::jmax (1, juce::roundToInt ((float) size * settings.pixelScale)); };
    const auto width = toPixels (settings.width), height = toPixels (settings.height);
    const auto toY = [&] (float sample) { return (0.5f - settings.verticalZoom * 0.5f * sample) * (float) height; };
    const auto margin = 0.5f * traceThickness * settings.pixelScale;

    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (settings.background);
    g.setColour (settings.trace);

    for (int x = 0; x < width; ++x)
    {
        // Neighbouring columns share a sample, which keeps a steep edge in one piece.
        const auto first = (size_t) x * (trace.size() - 1) / (size_t) width;
        const auto last = (size_t) (x + 1) * (trace.size() - 1) / (size_t) width;
        const auto range = findRange (trace.subspan (first, last - first + 1));
        const auto top = std::max (0.0f, toY (range.getEnd()) - margin);
        const auto bottom = std::min ((float) height, toY (range.getStart()) + margin);

        if (top < bottom)
            g.fillRect ((float) x, top, 1.0f, bottom - top);
    }

    return image;
}
} // namespace

TriggeredScope::TriggeredScope (juce::TimeSliceThread& renderThread)
    : thread (renderThread), fifo (fifoSize), history (historySize)
{
}

TriggeredScope::~TriggeredScope()
{
    thread.removeTimeSliceClient (this);
}

void TriggeredScope::addSamples (const float* samples, int numSamples) noexcept
{
    if (numViews > 0)
        fifo.push (samples, numSamples);
}

void TriggeredScope::setSettings (const Settings& newSettings)
{
    const juce::ScopedLock lock (viewLock);
    settings = newSettings;
    needsRedraw = true;
}

void TriggeredScope::attachView()
{
    if (numViews == 0)
    {
        // Nobody reads the FIFO now. What is left in it and in the history is from the last time it was watched.
        clear();
        thread.addTimeSliceClient (this);
    }

    numViews = numViews + 1;
}

void TriggeredScope::detachView()
{
    numViews = numViews - 1;

    if (numViews == 0)
        thread.removeTimeSliceClient (this);
}

juce::Image TriggeredScope::takePicture()
{
    const juce::ScopedLock lock (viewLock);
    return std::exchange (picture, {});
}

void TriggeredScope::clear()
{
    clearRequested = false;
    fifo.discard (fifo.getNumReady());
    std::fill (history.begin(), history.end(), 0.0f);

    const juce::ScopedLock lock (viewLock);
    needsRedraw = true;
}

/** Moves what has arrived to the end of the history. False when nothing has. */
bool TriggeredScope::updateHistory()
{
    const auto numReady = fifo.getNumReady();
    const auto numKept = std::min (numReady, historySize);

    std::shift_left (history.begin(), history.end(), numKept);
    fifo.discard (numReady - numKept);
    fifo.peek (std::span (history).last ((size_t) numKept));
    fifo.discard (numKept);

    return numKept > 0;
}

int TriggeredScope::useTimeSlice()
{
    if (clearRequested)
        clear();

    const auto hasNewSamples = updateHistory();

    const auto [current, mustRedraw] = [this]
    {
        const juce::ScopedLock lock (viewLock);
        return std::pair (settings, std::exchange (needsRedraw, false));
    }();

    const auto length = juce::jlimit (1, historySize, current.width * samplesPerColumn);
    const auto trace = findTrace (history, (size_t) length, current.triggerMode);

    if (mustRedraw || (hasNewSamples && ! (showsSilence && isSilent (trace))))
    {
        auto drawn = drawTrace (trace, current);
        showsSilence = isSilent (trace);

        const juce::ScopedLock lock (viewLock);
        picture = std::move (drawn);
    }

    return frameMilliseconds;
}
