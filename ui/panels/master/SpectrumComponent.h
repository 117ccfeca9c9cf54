#pragma once

#include "ui/frame/Mixins.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <optional>

class OMB_EditorInterface;

template <typename Sample>
class Analyser;

/** Plots the spectra of the synth, the sampler and the dovix, and reads out the frequency under the mouse.

    It repaints when an analyser has a new frame. With the spectrum switched off it shows only the axis.
*/
class OMB_SpectrumComponent : public OMB_Component, public juce::Component, private juce::Timer
{
public:
    explicit OMB_SpectrumComponent (OMB_EditorInterface&);

private:
    /** The row of ticks and frequencies under the plot. */
    struct FrequencyCaption : juce::Component
    {
        void paint (juce::Graphics&) override;
    };

    struct Curve
    {
        Analyser<float>& analyser;
        const char* name;
        juce::Colour colour;
        int labelY;
        float thickness;
        float fadeDepth; ///< The share of the view's height over which the fill fades out.
    };

    struct Hover
    {
        int x, hertz;
    };

    void timerCallback() override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    void paint (juce::Graphics&) override;
    void drawBands (juce::Graphics&) const;
    void drawCurve (juce::Graphics&, const Curve&);
    void drawReadOut (juce::Graphics&, Hover) const;

    OMB_EditorInterface& editor;
    std::vector<Curve> curves;
    std::array<Analyser<float>*, 3> polledAnalysers {};
    FrequencyCaption caption;
    juce::Rectangle<int> plotArea;
    juce::Path curvePath;
    std::optional<Hover> hover;
};
