#pragma once

#include "core/common/Relaxed.h"
#include "core/monitors/SampleFifo.h"

#include <juce_graphics/juce_graphics.h>

#include <atomic>

/** An oscilloscope whose trace starts at a zero crossing, so that a held note stands still.

    The audio thread feeds it, a time-slice thread draws it, and a view on the message thread collects the pictures.
    While no view is attached it does nothing at all.
*/
class TriggeredScope : private juce::TimeSliceClient
{
public:
    enum class TriggerMode
    {
        none = 0,
        risingEdge = 1,
        fallingEdge = 2
    };

    struct Settings
    {
        int width = 290, height = 150;
        float pixelScale = 1.0f; ///< Pixels of the picture to a unit of width or height.
        TriggerMode triggerMode = TriggerMode::none;
        float verticalZoom = 0.1f; ///< At 1, full scale spans the height.
        juce::Colour trace = juce::Colours::white, background = juce::Colours::black;
    };

    /** Samples to a unit of width: at 44.1 kHz the usual width shows a whole cycle of 20 Hz. */
    static constexpr int samplesPerColumn = 8;
    static constexpr int frameMilliseconds = 25;

    explicit TriggeredScope (juce::TimeSliceThread&);
    ~TriggeredScope() override;

    /** Audio thread. Samples are dropped while the scope's thread is too far behind to take them. */
    void addSamples (const float* samples, int numSamples) noexcept;

    /** Any thread. Has the scope forget what it has been fed. */
    void requestClear() noexcept { clearRequested = true; }

    // The rest is for the message thread.

    void setSettings (const Settings&);

    /** Pictures are drawn from the first attachment until every view has detached. */
    void attachView();
    void detachView();

    /** The latest picture, or a null image when none has been drawn since the last call. */
    juce::Image takePicture();

private:
    int useTimeSlice() override;
    void clear();
    bool updateHistory();

    juce::TimeSliceThread& thread;
    omb::Relaxed<int> numViews;
    std::atomic<bool> clearRequested { false };
    omb::SampleFifo fifo;

    // The scope's thread only, while a view is attached.
    std::vector<float> history; ///< The latest samples, oldest first.
    bool showsSilence = false;

    juce::CriticalSection viewLock; ///< Guards the members below. The audio thread never takes it.
    Settings settings;
    bool needsRedraw = true;
    juce::Image picture;

    JUCE_DECLARE_NON_COPYABLE (TriggeredScope)
};
