/*
 * Builds a fixed-size column of controls over keyboard parameters and paints the two captions that
 * go with them. The constructor hands each control the editor, then places it at constant
 * coordinates. paint() has constants of its own, so moving a control means moving its caption too.
 */
#include "ui/panels/legato/LegatoWindow.h"

#include "core/settings/Setting.h"
#include "icons/keyboard.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"

namespace
{
constexpr auto numberStyle = OMB_NumberDisplaySlider::Style::medium;
} // namespace

OMB_LegatoWindow::OMB_LegatoWindow (OMB_EditorInterface& editor)
    : globalTune (editor, ParameterId::keyboardGlobalTune, BoundSlider::Bubble::shown, HelpTip::globalTuning),
      curveAmount (editor, ParameterId::keyboardCurve, "curve", Palette::accent, numberStyle), curve (editor),
      glideTime (editor, ParameterId::keyboardGlide,
                 { "instant", "1/64", "1/32", "1/16", "1/8", "1/4", "1/2", "full bar" }),
      legatoButton (editor, ParameterId::keyboardLegatoOn, Palette::accent, *Icons::keyboard(), "legato",
                    OMB_ImageParameterButton::Frame::outlined),
      bendRange (editor, ParameterId::keyboardBend, Setting::pitchBendRange, "bend", Palette::accent)
{
    setSize (100, 220);

    globalTune.setCentred();
    globalTune.setBubbleAbove();

    addAt (*this, globalTune, { 0, 18, 100, 8 });
    addAt (*this, curveAmount, 0, 42);
    addAt (*this, curve, { 50, 42, 50, 40 });
    addAt (*this, glideTime, { 0, 110, 80, 20 });
    addAt (*this, legatoButton, { 0, 140, 80, 20 });
    addAt (*this, bendRange, 0, 170);

    // The optional stays empty in a plug-in, so no tempo control exists there. emplace() returns a
    // reference to the control it has just built inside the member, and that is what gets placed.
    if (juce::JUCEApplicationBase::isStandaloneApp())
        addAt (*this, tempo.emplace (editor, ParameterId::keyboardBpm, "bpm", Palette::accent, numberStyle), 50, 170);
}

void OMB_LegatoWindow::paint (juce::Graphics& g)
{
    g.setFont (Fonts::getCircularFont14());

    g.setColour (Palette::caption);
    g.drawFittedText ("global tuning", 0, 0, 70, 10, juce::Justification::topLeft, 1);

    g.setColour (Palette::text);
    // Ends at y = 110, where the glide time box begins.
    g.drawText ("time", 0, 90, 40, 20, juce::Justification::topLeft);
}
