#pragma once

#include "core/messaging/MessageBroadcaster.h"
#include "library/samples/Sample.h"
#include "ui/browser/Dialog.h"
#include "ui/browser/samples/SampleChooser.h"
#include "ui/browser/samples/WaveformGeometry.h"

#include <optional>

class OMB_EditorInterface;

/** Shows a sample, which the mouse zooms and scrolls; or a hint to drop one; or that its file is missing.

    It holds on to the sample that it shows, and the overlays read that one, so a preset that loads meanwhile cannot
    take it from under them. It tells them of a new range or sample with waveformViewChanged. Message thread only.
*/
class OMB_WaveformView : public juce::Component, public OMB_MessageBroadcaster, public juce::ActionBroadcaster
{
public:
    explicit OMB_WaveformView (OMB_EditorInterface&);

    // ---- The three states

    /** Returns to the range that the sample was last seen at. */
    void setSample (std::shared_ptr<const OMB_Sample>);
    void showMissingSample (const OMB_SampleInfo&);
    void clearThumbnail();

    /** Null unless a sample is shown. */
    const OMB_Sample* getSample() const noexcept { return sample.get(); }

    /** Copies a file into the library as the missing sample's, and loads it. After a failure it is still missing. */
    void relocateMissingSample (const juce::File&);

    // ---- Geometry

    const WaveformRange& getRange() const noexcept { return range; }

    /** Between a place in the sample, from 0 to 1, and its pixel. */
    float positionToX (float position) const { return range.positionToX (position, static_cast<float> (getWidth())); }
    float xToPosition (float x) const { return range.xToPosition (x, static_cast<float> (getWidth())); }

    /** Where a time in the sample is drawn, as a fraction of the view's width. */
    double timeToViewFraction (double seconds) const;

    /** Where it would be drawn if the split lay there, with nothing before it stretched. */
    double splitToViewFraction (double seconds) const;

    // ---- For the overlays

    void setStretch (std::optional<StretchLayout>);

    /** Holds the scale still while the split is dragged, which changes the stretched length. */
    void freezeStretchedLength (bool shouldFreeze);

    void setMouseDisabled (bool shouldBeDisabled) noexcept { mouseDisabled = shouldBeDisabled; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void setState (std::shared_ptr<const OMB_Sample>, std::optional<OMB_SampleInfo> missing);
    void moveRange (const WaveformRange&);
    void postViewMessage();

    void chooseMissingFile();
    void forgetMissingSample();

    bool isStretched() const noexcept { return stretch.has_value() && stretch->ratio != 1.0; }
    double getDrawnLength() const;

    void drawWaveform (juce::Graphics&) const;
    void drawSpan (juce::Graphics&, double fromSeconds, double toSeconds) const;
    void drawHint (juce::Graphics&) const;

    OMB_EditorInterface& editor;

    std::shared_ptr<const OMB_Sample> sample;
    std::optional<OMB_SampleInfo> missingRecord;
    WaveformRange range;
    std::optional<StretchLayout> stretch;
    std::optional<double> frozenLength;

    bool mouseDisabled = false;
    std::optional<int> pressedX;
    juce::Point<int> lastDragOffset;
    float wheelMomentum = 1.0f;

    AccentButton relocateButton { "relocate" }, forgetButton { "forget" };
    SampleChooser chooser;
};
