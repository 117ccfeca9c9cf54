/*
 * Draws a dimmed layer over the whole editor with a centred box on it, and places the link buttons
 * inside that box. The constants below derive the box from the editor's size, and paint, addLinks
 * and mouseDown share them, so the drawing, the buttons and the clickable area move together.
 * Links open outside the editor, while a click beside the box sends an action and leaves the
 * closing to its receiver.
 */
#include "ui/frame/window/WelcomePanel.h"

#include "Resources.h"
#include "icons/makerLetters.h"
#include "ui/frame/Actions.h"
#include "ui/frame/EditorSize.h"
#include "ui/frame/Links.h"
#include "ui/frame/style/Fonts.h"

namespace
{
constexpr int contentWidth = 474;
constexpr int contentHeight = 630;
constexpr int contentX = (EditorSize::width - contentWidth) / 2;
constexpr int contentY = (EditorSize::height - contentHeight) / 2;

constexpr int pictureHeight = 274;
constexpr int pictureBottom = contentY + pictureHeight;
// The left edge shared by the links, the credits and the version text, 33 pixels inside the box.
constexpr int textX = contentX + 33;

constexpr auto credits = "Made by the Brontal project.\n"
                         "Built with JUCE and SQLite, and with FLAC, Ogg Vorbis, libpng, libjpeg-turbo and zlib.\n"
                         "Set in DM Sans and Bebas Neue, both under the SIL Open Font License.";

juce::String getVersionText()
{
    return juce::String ("Version ") + BuildSettings::version + " (R" + BuildSettings::buildNumber + ")   "
           + juce::Time::getCompilationDate().toString (true, true);
}
} // namespace

VDWelcomePanel::VDWelcomePanel (OMB_EditorInterface&)
    : picture (juce::ImageCache::getFromMemory (Resources::welcome_png, Resources::welcome_pngSize)),
      makerLogoButton (*Icons::makerLetters(), "Logo Button", Palette::makerLogo, OMB_ImageButton::Scaling::natural)
{
    setSize (EditorSize::width, EditorSize::height);
    addLogos();
    addLinks();
}

void VDWelcomePanel::addLogos()
{
    // They lie exactly over those of the top bar, which so seem to shine through the veil.
    makerLogoButton.setBounds (855, 24, 58, 21);

    // The logos let clicks through to the panel, where mouseDown judges them by position like any
    // other click.
    for (auto* logo : std::initializer_list<juce::Button*> { &logoButton, &makerLogoButton })
    {
        logo->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (logo);
    }
}

void VDWelcomePanel::addLinks()
{
    // The lambda keeps only the pointer, so the address must outlive the button.
    const auto addLink = [this] (juce::Button& button, const char* address)
    {
        button.onClick = [address] { openLink (address); };
        addAndMakeVisible (button);
    };

    addLink (tutorialsButton, BuildSettings::walkthroughUrl);
    addLink (blogButton, BuildSettings::blogUrl);
    addLink (communityButton, BuildSettings::communityUrl);
    addLink (supportButton, BuildSettings::supportUrl);
    addLink (packsButton, BuildSettings::packShopUrl);

    // The four links are 31 pixels apart: their tops lie 43, 74, 105 and 136 pixels below the
    // picture.
    auto y = pictureBottom + 43;

    for (auto* link : { &tutorialsButton, &blogButton, &communityButton, &supportButton })
    {
        link->setTextColour (juce::Colours::white);
        link->setTopLeftPosition (textX, y);
        y += 31;
    }

    packsButton.setLargeFont();
    packsButton.setBounds (contentX + 299, pictureBottom + 48, 140, 40);
}

void VDWelcomePanel::paint (juce::Graphics& g)
{
    const auto box = juce::Rectangle (contentX, contentY, contentWidth, contentHeight).toFloat();

    g.fillAll (Palette::dialogDim);
    g.setColour (Palette::strip);
    g.fillRoundedRectangle (box, 4.0f);
    // The picture is stretched to 474 by 274, whatever its own proportions.
    g.drawImage (picture, box.withHeight (pictureHeight));

    g.setColour (Palette::text);
    g.setFont (Fonts::getCircularFont14());
    // The top of the credits, 500, is an absolute position, unlike the other coordinates here. It
    // does not follow when the editor's height or the box changes.
    g.drawFittedText (credits, textX, 500, 355, 90, juce::Justification::topLeft, 5);
    g.drawFittedText (getVersionText(), textX, contentY + contentHeight - 55, 441, 20, juce::Justification::topLeft, 1);
}

// A JUCE rectangle does not contain its own right and bottom edge, hence the 1 added to each side:
// a click at contentX + 474 still counts as inside and leaves the panel open.
void VDWelcomePanel::mouseDown (const juce::MouseEvent& event)
{
    // The right and the bottom edge belong to the box as well.
    if (! juce::Rectangle (contentX, contentY, contentWidth + 1, contentHeight + 1).contains (event.getPosition()))
        sendActionMessage (Action::hidePanel);
}
