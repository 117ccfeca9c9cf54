/*
 * Builds the options from top to bottom: the section functions add titles and rows, each of which
 * moves nextY on, and the final nextY gives the window its height. A click on a switch row hands
 * the flipped setting to the row's callback and then saves it, while a menu row opens a menu whose
 * choice is applied later. Values are not pushed to the rows but read again at each paint, so a
 * change has to be followed by a repaint. The callbacks hold references to the editor, the engine
 * and the settings store, which must outlive the window.
 */
#include "ui/frame/window/SettingsWindow.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ParameterManager.h"
#include "core/settings/ModelManager.h"
#include "dsp/oscillators/DovixOscillator.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/Layout.h"
#include "ui/frame/controls/ParameterBinding.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/PanelFrame.h"

namespace
{
constexpr int windowWidth = 250;
constexpr int rowHeight = 20;
constexpr int sectionHeight = 26;
constexpr int valueWidth = 70;
constexpr int margin = 4;

const char* getResolutionName (SpectrumResolution resolution)
{
    // The case of low leaves the switch for the final return, which also answers for a number that
    // matches no enumerator.
    switch (resolution)
    {
        case SpectrumResolution::off: return "off";
        case SpectrumResolution::low: break;
        case SpectrumResolution::medium: return "medium";
        case SpectrumResolution::high: return "high";
    }

    return "low";
}

SpectrumResolution readSpectrumResolution (const OMB_ModelManager& settings)
{
    // A stored number above that of high is read as high.
    return (SpectrumResolution) std::min (settings.getInteger (Setting::spectrum), (int) SpectrumResolution::high);
}

/** For an option that the instrument keeps in parameters. */
std::function<void (bool)> switchParameters (OMB_EditorInterface& editor, std::vector<ParameterId> ids)
{
    // The ids are copied, because the callback runs long after this function has returned; the
    // editor is held by reference.
    return [&editor, ids] (bool on)
    {
        for (const auto id : ids)
            ParameterBinding (editor, id).setValue (on ? 1.0f : 0.0f);
    };
}

/** The same for parameters that follow the option alone, as they do when the instrument starts: hosts hear nothing
    of them. */
std::function<void (bool)> switchParametersQuietly (OMB_EditorInterface& editor, std::vector<ParameterId> ids)
{
    return [&editor, ids] (bool on)
    {
        // This sets the parameter itself, where switchParameters goes through a ParameterBinding.
        for (const auto id : ids)
            editor.getParameterManager().getParameter (id).setValue (on ? 1.0f : 0.0f);
    };
}
} // namespace

// ---- A row

VDSettingsWindow::Row::Row (const juce::String& caption, std::function<juce::String()> valueText,
                            std::function<void (Row&)> click)
    : Component (caption), getValueText (std::move (valueText)), onClick (std::move (click))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // Paint fills the background under the mouse, which needs a repaint on entering and leaving.
    setRepaintsOnMouseActivity (true);
}

juce::Rectangle<int> VDSettingsWindow::Row::getValueArea() const
{
    // getLocalBounds returns a copy, so cutting the strip off it changes nothing in the row. In a
    // row 250 wide the strip runs from x 180 to 250.
    return getLocalBounds().removeFromRight (valueWidth);
}

void VDSettingsWindow::Row::paint (juce::Graphics& g)
{
    const auto active = isActive();
    const auto alpha = active ? 1.0f : 0.45f;
    const auto value = getValueText();

    if (active && isMouseOver())
    {
        g.setColour (Palette::caption.withAlpha ((juce::uint8) 0x0f));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), PanelFrame::cornerSize);
    }

    g.setFont (Fonts::getCircularFont14());
    g.setColour (Palette::text.withAlpha (alpha));
    g.drawFittedText (getName(), margin, 0, getWidth() - valueWidth, getHeight(), juce::Justification::centredLeft, 1);

    // The colour depends on the displayed text, so an inverted switch and the frequency meter are
    // also plain when they read "off".
    g.setColour ((value == "off" ? Palette::text : Palette::sampler).withAlpha (alpha));
    g.drawFittedText (value, getValueArea().withTrimmedRight (margin), juce::Justification::centredRight, 1);
}

void VDSettingsWindow::Row::mouseUp (const juce::MouseEvent& event)
{
    // JUCE sends the release to the row where the press began, so dragging off the row before
    // letting go cancels the click.
    if (getLocalBounds().contains (event.getPosition()) && isActive())
    {
        onClick (*this);
        // The whole window is repainted, as another row's condition may depend on the setting just
        // changed.
        getParentComponent()->repaint();
    }
}

// ---- The options

VDSettingsWindow::VDSettingsWindow (OMB_EditorInterface& editorToUse) : editor (editorToUse)
{
    // The order of these calls is the order on screen, and the size can be set only after them.
    // Five sections of 26 and thirteen rows of 20 make 390, and the margin brings the height to
    // 394.
    addGeneralSection();
    addNotesSection();
    addEnvelopesSection();
    addSamplerSection();
    addDovixSection();

    setSize (windowWidth, nextY + margin);
}

void VDSettingsWindow::addGeneralSection()
{
    addSection ("general");
    addRow (
        "interface zoom", [this] { return juce::String (getZoomPercent()) + "%"; },
        [this] (Row& row) { showZoomMenu (row); });
    addRow (
        "frequency meter (after restart)",
        [this] { return getResolutionName (readSpectrumResolution (editor.getModelManager())); },
        [this] (Row& row) { showSpectrumMenu (row); });
}

void VDSettingsWindow::addNotesSection()
{
    auto& engine = editor.getLevelManager();

    addSection ("notes");
    addSwitchRow (
        "reset phase on new note", Setting::resetPhase,
        switchParametersQuietly (editor, { ParameterId::dovixPhaseResetOn, ParameterId::oscillatorPhaseResetOn }));
    addSwitchRow ("velocity on new note", Setting::velocity, [&engine] (bool on) { engine.setVelocityEnabled (on); });
    addSwitchRow ("FL Studio seq. mode", Setting::fruityLoopsMode,
                  [&engine] (bool on) { engine.setFruityLoopsMode (on); });
}

void VDSettingsWindow::addEnvelopesSection()
{
    // The setting stores the bypass but the caption names the attack, hence the inverted sense.
    // With the setting on, the row reads "off"; a click then passes false to this callback, saves
    // false, and the row reads "on".
    const auto setBypass = [this] (bool bypass) { editor.getLevelManager().setBypassBlueEnvelopeSampler (bypass); };

    addSection ("envelopes");
    addSwitchRow ("blue volume attack on sampler", Setting::bypassBlueEnvelopeForSampler, setBypass, Sense::inverted);
    addSwitchRow ("reset ADSR level on new notes", Setting::resetEnvelopeToZero,
                  switchParameters (editor, { ParameterId::adsr2ZeroReset }));
}

void VDSettingsWindow::addSamplerSection()
{
    addSection ("sampler");
    addSwitchRow ("x-fade to sample start", Setting::crossfadeToSampleStart,
                  switchParameters (editor, { ParameterId::samplerRetriggerCrossfade }));
    addSwitchRow ("preview samples", Setting::samplePreview,
                  [this] (bool on) { editor.getLevelManager().setSamplePreviewEnabled (on); });
}

void VDSettingsWindow::addDovixSection()
{
    auto& dovix = editor.getLevelManager().getModule<OMB_DovixOscillator> (OMB_ModuleId::dovixOscillator);

    // The callback writes straight to the oscillator's own member, so the module must live as long
    // as the rows.
    const auto addFlagRow = [this] (const char* caption, const char* key, auto& flag) -> Row&
    { return addSwitchRow (caption, key, [&flag] (bool on) { flag = on; }); };

    // Rows evaluate this at each paint and click, so they follow the setting without being told.
    // No row here switches it.
    const auto isDovix2On = [this] { return editor.getModelManager().isOn (Setting::dovix2); };

    addSection ("dovix");
    addFlagRow ("dovix glide", Setting::dovixGlide, dovix.glideOn);
    addFlagRow ("lock dovix to synth", Setting::dovix2LockToSynth, dovix.lockToSynth).condition = isDovix2On;
    addFlagRow ("optimise dovix phase", Setting::dovix2OptimisePhase, dovix.optimisePhase).condition = isDovix2On;
    addFlagRow ("allow dovix +c3", Setting::dovix2AboveC3, dovix.aboveC3).condition = isDovix2On;
}

// ---- Layout

void VDSettingsWindow::addSection (const juce::String& title)
{
    sections.push_back ({ title, nextY });
    nextY += sectionHeight;
}

VDSettingsWindow::Row& VDSettingsWindow::addRow (const juce::String& caption,
                                                 std::function<juce::String()> getValueText,
                                                 std::function<void (Row&)> onClick)
{
    // Each row has its own allocation, so the returned reference survives later additions;
    // addDovixSection uses it to set a condition.
    auto& row = *rows.emplace_back (std::make_unique<Row> (caption, std::move (getValueText), std::move (onClick)));

    addAt (*this, row, { 0, nextY, windowWidth, rowHeight });
    nextY += rowHeight;
    return row;
}

// Just the pointer in key is captured, so the text it points to must outlive the row.
VDSettingsWindow::Row& VDSettingsWindow::addSwitchRow (const juce::String& caption, const char* key,
                                                       std::function<void (bool)> onChange, Sense sense)
{
    auto& settings = editor.getModelManager();

    // Sense affects this text alone; the callback and the store get the setting's real value.
    const auto getText = [&settings, key, sense]
    { return settings.isOn (key) == (sense == Sense::direct) ? "on" : "off"; };

    const auto toggle = [&settings, key, onChange] (Row&)
    {
        const auto newState = ! settings.isOn (key);
        // The callback runs before the store is written, so one that read the setting back would
        // still see the old value.
        onChange (newState);
        settings.setAndSave (key, newState);
    };

    return addRow (caption, getText, toggle);
}

void VDSettingsWindow::paint (juce::Graphics& g)
{
    g.setFont (Fonts::getCircularFont14());
    g.setColour (Palette::caption);

    // A title takes the upper 20 pixels of its 26, which leaves a gap of 6 above the first row.
    for (const auto& [title, y] : sections)
        g.drawFittedText (title, 0, y, windowWidth, rowHeight, juce::Justification::bottomLeft, 1);
}

// ---- Menus

int VDSettingsWindow::getZoomPercent() const
{
    // A factor such as 1.1 has no exact float form, so the product is rounded to give a whole
    // percentage that the menu can compare.
    return juce::roundToInt (editor.getZoomFactor() * 100.0f);
}

void VDSettingsWindow::showZoomMenu (Row& row)
{
    juce::PopupMenu menu;

    // The percentage doubles as the item's id, so 130 comes back as a factor of 1.3. A zoom
    // between the steps, such as 105, ticks no item.
    for (int percent = 70; percent <= 200; percent += 10)
        menu.addItem (percent, juce::String (percent) + "%", true, percent == getZoomPercent());

    showMenu (menu, row, [this] (int percent) { editor.setZoomFactor ((float) percent / 100.0f); });
}

void VDSettingsWindow::showSpectrumMenu (Row& row)
{
    using enum SpectrumResolution;

    const auto current = readSpectrumResolution (editor.getModelManager());
    juce::PopupMenu menu;

    for (const auto resolution : { off, low, medium, high })
        menu.addItem ((int) resolution, getResolutionName (resolution), true, resolution == current);

    // The id is the resolution's own number, so it is stored as it comes. Nothing is passed to the
    // running meter, hence the caption's "after restart".
    showMenu (menu, row, [this] (int choice) { editor.getModelManager().setAndSave (Setting::spectrum, choice); });
}

void VDSettingsWindow::showMenu (juce::PopupMenu& menu, Row& row, std::function<void (int)> onChoice)
{
    // With the row as its target the menu takes on the editor's zoom.
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (row)
                             .withTargetScreenArea (row.localAreaToGlobal (row.getValueArea()))
                             .withMinimumWidth (valueWidth)
                             .withMaximumNumColumns (1);

    // The menu returns at once and may outlast this window. onChoice holds a plain pointer to the
    // window, so the SafePointer has to be checked before it is called. An id of zero means that
    // the menu was dismissed.
    menu.showMenuAsync (options,
                        [window = SafePointer (this), onChoice] (int itemId)
                        {
                            if (window != nullptr && itemId > 0)
                            {
                                onChoice (itemId);
                                // The repaint in mouseUp came when the menu opened, before there
                                // was a new value to show.
                                window->repaint();
                            }
                        });
}
