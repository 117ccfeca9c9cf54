#pragma once

#include "library/presets/Preset.h"
#include "ui/frame/controls/UnfocusedButton.h"
#include "ui/frame/style/Icons.h"
#include "ui/frame/style/LookAndFeel.h"

class OMB_PresetManager;

/** Tells the user that a change to a preset was not made. */
void showPresetAlert (const juce::String& reason);

/** A star that shows what it is told, whatever the clicks. */
class OMB_PresetFavoriteButton : public UnfocusedButton
{
public:
    OMB_PresetFavoriteButton();

    void setFavourite (bool);

private:
    void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

    const TintedIconSet favouriteStars, plainStars;
    bool favourite = false;
};

/** Gives labels the large font of a preset's name. */
class PresetListBoxLookAndFeel_OMB : public LookAndFeel_OMB
{
public:
    juce::Font getLabelFont (juce::Label&) override;
};

/** A preset's name. Clicks pass through it, so only showEditor starts an edit. */
class OMB_PresetListBoxLabel : public juce::Label
{
public:
    OMB_PresetListBoxLabel();
    ~OMB_PresetListBoxLabel() override;

private:
    PresetListBoxLookAndFeel_OMB look;
};

/** One row of the preset list: cover image, name, bank and star. Message thread only.

    It keeps its own copy of the entry, so an edit reaches the preset on show whatever has become of the list.
*/
class OMB_PresetListBoxComponent : public juce::Component
{
public:
    explicit OMB_PresetListBoxComponent (OMB_PresetManager&);

    /** A rename that is being typed carries on if this is the same preset, and is dropped if it is not. The label tells
        the preset's bank from others of its name. */
    void setRow (const OMB_Preset&, const juce::String& bankLabel, const juce::Image& bankImage, bool isSelected);
    const OMB_Preset& getPreset() const noexcept { return preset; }

    void startRenaming() { nameLabel.showEditor(); }

    void paint (juce::Graphics&) override;
    void parentHierarchyChanged() override;

private:
    juce::Colour getTextColour() const;
    void nameEdited();
    void refuseName (const juce::String& reason);
    void toggleFavourite();

    OMB_PresetManager& presetManager;
    OMB_Preset preset;
    juce::String bankLabel;
    juce::Image bankImage;
    bool selected = false;

    OMB_PresetListBoxLabel nameLabel;
    OMB_PresetFavoriteButton favouriteButton;

    JUCE_DECLARE_NON_COPYABLE (OMB_PresetListBoxComponent)
};
