#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's colours, by role. A shade that only one component uses is a named constant beside it. */
namespace Palette
{
// The three sources
inline const juce::Colour synth { 0xff05ba6e };
inline const juce::Colour sampler { 0xffff8a00 };
inline const juce::Colour dovix { 0xffb545ec };

// Highlights
inline const juce::Colour accent { 0xfffcc400 };
inline const juce::Colour envelopeBlue { 0xff3560f6 };
inline const juce::Colour overload { 0xffff5432 };
inline const juce::Colour record { 0xffff4545 };

// Surfaces
inline const juce::Colour background { 0xff202123 };
inline const juce::Colour panelTop { 0xff2d3034 };
inline const juce::Colour panelBottom { 0xff1c1f22 };
inline const juce::Colour strip { 0xff2e3134 };
inline const juce::Colour outline { 0xff414141 };
inline const juce::Colour popUp { 0xf2202123 };
inline const juce::Colour popUpOutline { 0xff646464 };
inline const juce::Colour dialogDim { 0xd90a0a0a };
inline const juce::Colour dropDownDim { 0xcc202123 };

// Text
inline const juce::Colour text { 0xff838383 };
inline const juce::Colour caption { 0xfffffaf8 };
inline const juce::Colour makerLogo { 0xffdddddd };
inline const juce::Colour inactive { 0xff646464 };
inline const juce::Colour inactiveHovered { 0xffacacac };

// Controls
inline const juce::Colour handle { 0xfffffae2 };
inline const juce::Colour track { 0xff575757 };
inline const juce::Colour trackHovered { 0xff686868 };
inline const juce::Colour meterFloor { 0xff707172 };
inline const juce::Colour faded { 0xff3c3c3c };

/** How much brighter a part is under the mouse, and while it is pressed. */
constexpr float hoverBrightening = 0.1f;
constexpr float pressBrightening = 0.13f;

/** The colour of a button's face in a mouse state. */
inline juce::Colour surfaceShade (juce::Colour colour, bool isHovered, bool isPressed)
{
    return isPressed ? colour.brighter (pressBrightening) : isHovered ? colour.brighter (hoverBrightening) : colour;
}

/** The same for its text or icon, which answers more strongly. */
inline juce::Colour textShade (juce::Colour colour, bool isHovered, bool isPressed)
{
    return isPressed ? colour.brighter (0.8f) : isHovered ? colour.brighter (0.5f) : colour;
}
} // namespace Palette
