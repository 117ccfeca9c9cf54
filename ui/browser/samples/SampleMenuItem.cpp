/*
 * Draws a sample's row in a popup menu and lets its two buttons work without closing the menu. The
 * buttons' state changes switch the row's menu id off while the pointer is over one of them and
 * back on afterwards. Painting doubles as the sign that the highlight has moved, and passes a
 * preview on to an asynchronous callback. Both ways of previewing end in preview(), which finds
 * the file from the row's own copy of the sample's record.
 */
#include "ui/browser/samples/SampleMenuItem.h"

#include "core/engine/LevelManagerInterface.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"
#include "ui/frame/EditorInterface.h"
#include "ui/frame/style/Palette.h"

namespace
{
constexpr int buttonSize = 18, roomForButtons = 28;
constexpr double wholeSample = 0.0, walkingPreviewSeconds = 2.0;

void drawStar (juce::Graphics& g, juce::Rectangle<float> area, bool isFilled)
{
    juce::Path star;
    star.addStar (area.getCentre(), 5, 0.22f * area.getWidth(), 0.5f * area.getWidth());

    if (isFilled)
        g.fillPath (star);
    else
        g.strokePath (star, juce::PathStrokeType (1.0f));
}

void drawSpeaker (juce::Graphics& g, juce::Rectangle<float> area)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    const auto at = [&] (float x, float y) { return area.getRelativePoint (x, y); };

    juce::Path speaker;
    speaker.addRectangle (area.getProportion (juce::Rectangle { 0.0f, 0.33f, 0.22f, 0.34f }));
    speaker.addTriangle (at (0.22f, 0.5f), at (0.55f, 0.08f), at (0.55f, 0.92f));
    g.fillPath (speaker);

    const auto mouth = at (0.55f, 0.5f);
    juce::Path wave;
    // JUCE measures arc angles clockwise from the top, so 0.2 pi to 0.8 pi is centred on the
    // right, where the sound leaves the speaker.
    wave.addCentredArc (mouth.x, mouth.y, 0.3f * area.getWidth(), 0.3f * area.getHeight(), 0.0f, 0.2f * pi, 0.8f * pi,
                        true);
    g.strokePath (wave, juce::PathStrokeType (1.2f));
}
} // namespace

OMB_SampleMenuItem::IconButton::IconButton (Kind iconKind, const juce::String& tooltip)
    : UnfocusedButton (tooltip), kind (iconKind)
{
    setTooltip (tooltip);
    // A click leaves the keyboard focus where it is.
    setMouseClickGrabsKeyboardFocus (false);
}

void OMB_SampleMenuItem::IconButton::paintButton (juce::Graphics& g, bool isHovered, bool isPressed)
{
    const auto area = getLocalBounds().toFloat().reduced (3.0f);
    const auto alpha = isPressed ? 1.0f : isHovered ? 0.9f : 0.55f;

    // A button that is toggled on has its full colour whatever the mouse does. The alpha for
    // hovering and pressing applies to the others.
    g.setColour (getToggleState() ? Palette::sampler : findColour (juce::PopupMenu::textColourId).withAlpha (alpha));

    if (kind == Kind::favourite)
        drawStar (g, area, getToggleState());
    else
        drawSpeaker (g, area);
}

OMB_SampleMenuItem::OMB_SampleMenuItem (OMB_EditorInterface& editorToUse, const OMB_SampleInfo& sample,
                                        bool isFavourite)
    : editor (editorToUse), record (sample)
{
    playButton.onClick = [this] { preview (wholeSample); };

    favouriteButton.setClickingTogglesState (true);
    // Shows the stored state without a notification, so that building a row does not write to the
    // store.
    favouriteButton.setToggleState (isFavourite, juce::dontSendNotification);
    // JUCE flips the toggle before it reports the click, so the state read here is the new one.
    favouriteButton.onClick = [this]
    { OMB_PersistentStore::getInstance()->setFavorite (record.uuid, favouriteButton.getToggleState()); };

    for (auto* button : { &playButton, &favouriteButton })
    {
        // A button's state also changes when the pointer enters or leaves it, which is what keeps
        // the row's id up to date before a click.
        button->onStateChange = [this] { updateWhetherChoosable(); };
        addAndMakeVisible (button);
    }
}

void OMB_SampleMenuItem::getIdealSize (int& width, int& height)
{
    getLookAndFeel().getIdealPopupMenuItemSize (record.name, false, 0, width, height);
    width += roomForButtons;
}

void OMB_SampleMenuItem::paint (juce::Graphics& g)
{
    getLookAndFeel().drawPopupMenuItem (g, getLocalBounds(), false, true, isItemHighlighted(), false, false,
                                        record.name, {}, nullptr, nullptr);
    // Called on each paint, so it has to be cheap and must not start playback itself.
    noticeHighlight();
}

void OMB_SampleMenuItem::resized()
{
    auto area = getLocalBounds();
    playButton.setBounds (area.removeFromLeft (22).withSizeKeepingCentre (buttonSize, buttonSize));
    favouriteButton.setBounds (area.removeFromRight (24).withSizeKeepingCentre (buttonSize, buttonSize));
}

void OMB_SampleMenuItem::preview (double seconds)
{
    editor.getLevelManager().previewSampleFile (OMB_SampleManager::getSampleFile (record), seconds);
}

void OMB_SampleMenuItem::updateWhetherChoosable()
{
    // A menu chooses its row on any release of the mouse, whichever child took the click, unless the row has no id.
    // The item is the open menu's own copy, and is not itself const.
    if (auto* shownItem = const_cast<juce::PopupMenu::Item*> (getItem()))
    {
        // Remembers the real id through the times when it is replaced by 0. An id of 7 is stored
        // as 7, and when the item then reads 0 over a button, the larger of the two is still 7 and
        // can be put back.
        itemId = std::max (itemId, shownItem->itemID);
        shownItem->itemID = playButton.isOver() || favouriteButton.isOver() ? 0 : itemId;
    }
}

void OMB_SampleMenuItem::noticeHighlight()
{
    // A repaint is the only word that JUCE gives a row of its highlight.
    const auto isNew = ! std::exchange (wasHighlighted, isItemHighlighted()) && isItemHighlighted();

    using Key = juce::KeyPress;

    // An arrow key being down tells a walk by keyboard from a highlight that merely follows the
    // mouse. The update is asynchronous so that the preview starts after painting is over.
    if (isNew && (Key::isKeyCurrentlyDown (Key::upKey) || Key::isKeyCurrentlyDown (Key::downKey)))
        triggerAsyncUpdate();
}

// The order of the two tests matters: the editor is touched only once the row is known to be in a
// menu.
void OMB_SampleMenuItem::handleAsyncUpdate()
{
    // A row can outlive the editor, but is no longer in a menu by then.
    if (getItem() != nullptr && editor.getLevelManager().isSamplePreviewEnabled())
        preview (walkingPreviewSeconds);
}
