#include "ui/browser/presets/PresetListBoxComponent.h"

#include "icons/star.h"
#include "library/presets/PresetManager.h"
#include "ui/browser/presets/PresetName.h"
#include "ui/frame/Layout.h"
#include "ui/frame/style/Fonts.h"
#include "ui/frame/style/Palette.h"

namespace
{
const juce::Colour selectedText { 0xffdcdcdc };
constexpr float textBrightening = 1.0f;

TintedIconSet makeStars (juce::Colour colour)
{
    return { *Icons::star(), colour, colour.brighter (0.1f), colour.brighter (0.2f) };
}
} // namespace

void showPresetAlert (const juce::String& reason)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::InfoIcon, "Oops!", reason);
}

OMB_PresetFavoriteButton::OMB_PresetFavoriteButton()
    : UnfocusedButton ("Favorite"), favouriteStars (makeStars (Palette::accent)), plainStars (makeStars (Palette::text))
{
}

void OMB_PresetFavoriteButton::setFavourite (bool isFavourite)
{
    favourite = isFavourite;
    repaint();
}

void OMB_PresetFavoriteButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    using Placement = juce::RectanglePlacement;

    (favourite ? favouriteStars : plainStars)
        .get (isHovered, isPressed)
        .drawWithin (g, getLocalBounds().toFloat(), Placement::centred | Placement::doNotResize, 1.0f);
}

juce::Font PresetListBoxLookAndFeel_OMB::getLabelFont (juce::Label&)
{
    return Fonts::getCircularFont20();
}

OMB_PresetListBoxLabel::OMB_PresetListBoxLabel() : Label ("PresetTitle")
{
    setLookAndFeel (&look);
    setMinimumHorizontalScale (1.0f);
    setInterceptsMouseClicks (false, true);
}

OMB_PresetListBoxLabel::~OMB_PresetListBoxLabel()
{
    setLookAndFeel (nullptr);
}

OMB_PresetListBoxComponent::OMB_PresetListBoxComponent (OMB_PresetManager& manager) : presetManager (manager)
{
    // A click beside the star is the list's, which selects the row.
    setInterceptsMouseClicks (false, true);

    addAt (*this, nameLabel, { 74, 10, 160, 20 });
    nameLabel.onTextChange = [this] { nameEdited(); };

    addAt (*this, favouriteButton, { 240, 20, 20, 20 });
    favouriteButton.onClick = [this] { toggleFavourite(); };
}

void OMB_PresetListBoxComponent::setRow (const OMB_Preset& entry, const juce::String& label, const juce::Image& image,
                                         bool isSelected)
{
    // Setting a label's text throws its editor away.
    if (! nameLabel.isBeingEdited() || entry.path != preset.path)
        nameLabel.setText (entry.name, juce::dontSendNotification);

    preset = entry;
    bankLabel = label;
    bankImage = image;
    selected = isSelected;

    favouriteButton.setFavourite (preset.favourite);
    nameLabel.setColour (juce::Label::textColourId, selected ? selectedText.brighter (textBrightening) : Palette::text);
    repaint();
}

void OMB_PresetListBoxComponent::paint (juce::Graphics& g)
{
    if (selected)
    {
        g.fillAll (Palette::background);
        g.setColour (Palette::accent);
        g.fillRoundedRectangle (1.0f, 0.0f, 1.0f, (float) getHeight(), 3.0f);
    }

    g.setColour (getTextColour());
    g.setFont (Fonts::getCircularFont14());
    g.drawText (bankLabel, 80, 30, 150, 20, juce::Justification::centredLeft);

    if (bankImage.isValid())
        g.drawImageWithin (bankImage, 20, 10, 40, 40, juce::RectanglePlacement::centred);
}

// The mouse is never over this component itself, but over the list's row that holds it.
void OMB_PresetListBoxComponent::parentHierarchyChanged()
{
    if (auto* listRow = getParentComponent())
        listRow->setRepaintsOnMouseActivity (true);
}

juce::Colour OMB_PresetListBoxComponent::getTextColour() const
{
    const auto* listRow = getParentComponent();
    const auto colour = selected ? selectedText : Palette::text;

    return listRow != nullptr && listRow->isMouseOverOrDragging() ? colour.brighter (textBrightening) : colour;
}

void OMB_PresetListBoxComponent::nameEdited()
{
    const auto name = nameLabel.getText();
    const auto fault = checkPresetName (name);

    if (fault == PresetNameFault::illegalCharacter)
        refuseName ("The patch name contains illegal characters. Try a different name!");
    else if (fault == PresetNameFault::empty)
        refuseName ("The patch name is empty. Try giving it a full name!");
    else if (! presetManager.renamePreset (preset, name))
        refuseName ("The patch could not be renamed. Its pack may already hold a patch of that name.");
}

void OMB_PresetListBoxComponent::refuseName (const juce::String& reason)
{
    nameLabel.setText (preset.name, juce::dontSendNotification);
    showPresetAlert (reason);
}

void OMB_PresetListBoxComponent::toggleFavourite()
{
    if (! presetManager.setPresetFavorite (preset, ! preset.favourite))
    {
        showPresetAlert ("The patch's file could not be changed.");
        return;
    }

    preset.favourite = ! preset.favourite;
    favouriteButton.setFavourite (preset.favourite);
}
