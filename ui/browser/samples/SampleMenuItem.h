#pragma once

#include "library/samples/SampleInfo.h"
#include "ui/frame/controls/UnfocusedButton.h"

class OMB_EditorInterface;

/** A sample's row in the menu, between a button that plays it and one that makes it a favourite.

    Neither button chooses the row, so the menu stays open. Walking onto the row with an arrow key plays its start.
*/
class OMB_SampleMenuItem : public juce::PopupMenu::CustomComponent, private juce::AsyncUpdater
{
public:
    OMB_SampleMenuItem (OMB_EditorInterface&, const OMB_SampleInfo&, bool isFavourite);

    void getIdealSize (int& width, int& height) override;
    void paint (juce::Graphics&) override;
    void resized() override;

private:
    class IconButton : public UnfocusedButton
    {
    public:
        enum class Kind
        {
            preview,
            favourite
        };

        IconButton (Kind, const juce::String& tooltip);

    private:
        void paintButton (juce::Graphics&, bool isHovered, bool isPressed) override;

        const Kind kind;
    };

    void preview (double seconds);
    void updateWhetherChoosable();
    void noticeHighlight();
    void handleAsyncUpdate() override;

    OMB_EditorInterface& editor;
    const OMB_SampleInfo record;
    IconButton playButton { IconButton::Kind::preview, "Play this sample" };
    IconButton favouriteButton { IconButton::Kind::favourite, "Favorite" };
    int itemId = 0;
    bool wasHighlighted = false;
};
