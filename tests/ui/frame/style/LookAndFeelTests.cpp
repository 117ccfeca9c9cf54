/*
 * Draws menu items and bubbles into software images in memory and reads single pixels back, so a
 * style is judged by the colours it leaves. The menu tests share one helper that paints a row for
 * a given state with the look-and-feel under test. Other tests compare typeface pointers and watch
 * the lifetime of the shared instance.
 */
#include "icons/lowPass.h"
#include "ui/frame/style/DerivedLookAndFeels.h"
#include "ui/frame/style/Fonts.h"

#include <gtest/gtest.h>

namespace
{
struct ItemState
{
    bool isActive, isHighlighted, isTicked;
};

// The image starts out transparent and the item has no text, so a pixel that no fill or icon
// touched reads as 0.
juce::Image drawItem (juce::LookAndFeel_V4& lookAndFeel, ItemState state, const juce::Drawable* icon = nullptr)
{
    juce::Image image (juce::Image::ARGB, 120, 30, true, juce::SoftwareImageType());
    juce::Graphics g (image);

    lookAndFeel.drawPopupMenuItem (g, image.getBounds(), false, state.isActive, state.isHighlighted, state.isTicked,
                                   false, {}, {}, icon, nullptr);
    return image;
}
} // namespace

TEST (LookAndFeel, FindsTheEmbeddedTypefacesByNameAndAfterAChangeOfStyle)
{
    LookAndFeel_OMB lookAndFeel;
    const auto text = Fonts::getCircularFont14(), numbers = Fonts::getBebasFont20();
    const auto named = [] (const char* name) { return juce::Font (name, 14.0f, juce::Font::plain); };

    EXPECT_EQ (lookAndFeel.getTypefaceForFont (named ("AS Circular Book")), text.getTypefacePtr());
    EXPECT_EQ (lookAndFeel.getTypefaceForFont (named ("Bebas Neue Book")), numbers.getTypefacePtr());
    EXPECT_EQ (lookAndFeel.getTypefaceForFont (text.boldened()), text.getTypefacePtr());
    EXPECT_NE (lookAndFeel.getTypefaceForFont (named ("Another Family")), text.getTypefacePtr());

    // The tightest boxes of the layout depend on this face's widths.
    EXPECT_GT (text.getStringWidth ("root octave"), 50);
    EXPECT_LE (text.getStringWidth ("root octave"), 60);
}

TEST (LookAndFeel, TheSharedInstanceLivesOnlyWhileItIsHeld)
{
    auto held = LookAndFeel_OMB::getSharedInstance();
    // A weak pointer doesn't keep the instance alive, so it expires only if nothing else in the
    // process still holds it.
    const std::weak_ptr watched (held);
    EXPECT_EQ (LookAndFeel_OMB::getSharedInstance(), held);

    held.reset();
    EXPECT_TRUE (watched.expired());
}

TEST (LookAndFeel, MenuItemsAreFilledByTheirState)
{
    // The half accent is opaque: each colour channel is halved, 0xfc to 0x7e and 0xc4 to 0x62,
    // while alpha stays 0xff.
    constexpr juce::uint32 clear = 0, accent = 0xfffcc400, halfAccent = 0xff7e6200;

    // Usually a tick gives the full accent and a highlight alone half of it, even when the item is
    // inactive; the help menu fills only an item that is both active and highlighted.
    const std::tuple<ItemState, juce::uint32, juce::uint32> cases[] {
        // State, usual fill, fill in the help menu
        { { true, false, false }, clear, clear },      { { true, true, false }, halfAccent, accent },
        { { false, true, false }, halfAccent, clear }, { { true, false, true }, accent, clear },
        { { true, true, true }, accent, accent },
    };

    LookAndFeel_OMB usual;
    OMB_HelpPopUpItemLnf help;

    for (const auto& [state, usualFill, helpFill] : cases)
    {
        EXPECT_EQ (drawItem (usual, state).getPixelAt (60, 15).getARGB(), usualFill);
        EXPECT_EQ (drawItem (help, state).getPixelAt (60, 15).getARGB(), helpFill);
    }
}

TEST (LookAndFeel, TheChosenFilterCurveTurnsBlackOnTheAccent)
{
    OMB_FilterTypePopLnf lookAndFeel;
    const auto curve = Icons::lowPass();

    const auto darkestPixel = [&] (ItemState state)
    {
        const auto image = drawItem (lookAndFeel, state, curve.get());
        auto darkest = 1.0f;

        // A transparent pixel has brightness 0, so the area searched must be filled throughout for
        // the second check to pass.
        for (int y = 5; y < 25; ++y)
            for (int x = 5; x < 36; ++x)
                darkest = std::min (darkest, image.getPixelAt (x, y).getBrightness());

        return darkest;
    };

    EXPECT_LT (darkestPixel ({ true, false, true }), 0.4f);
    // The half accent's brightness is 126 / 255, about 0.49, so this limit leaves room for nothing
    // much darker.
    EXPECT_GT (darkestPixel ({ true, true, false }), 0.45f);
}

TEST (LookAndFeel, ABubblePointsAtATipOffAnySideButNotOffACorner)
{
    const juce::Rectangle body (20.0f, 20.0f, 40.0f, 40.0f);

    const std::pair<juce::Point<float>, bool> cases[] { { { 40.5f, 8.5f }, true },  { { 71.5f, 40.5f }, true },
                                                        { { 40.5f, 71.5f }, true }, { { 8.5f, 40.5f }, true },
                                                        { { 8.5f, 8.5f }, false },  { { 22.5f, 8.5f }, false } };

    for (const auto& [tip, hasPointer] : cases)
    {
        juce::Image image (juce::Image::ARGB, 80, 80, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        LookAndFeel_OMB::drawBubbleShape (g, body, image.getBounds().toFloat(), tip, 2.0f, 4.0f);

        // For the tip (40.5, 8.5) the nearest body point is (40.5, 20), so pixel (40, 14) is read.
        // It lies outside the body, where only a pointer can paint.
        const auto halfWay = (tip + body.getConstrainedPoint (tip)) / 2.0f;
        EXPECT_EQ (image.getPixelAt ((int) halfWay.x, (int) halfWay.y).getAlpha() > 200, hasPointer) << tip.toString();
    }
}
