#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

inline juce::ComponentAnimator& getAnimator()
{
    return juce::Desktop::getInstance().getAnimator();
}

/** Fades a picture of a child component, which takes no clicks and carries on if the component is deleted. */
inline void fadeByProxy (juce::Component& component, float finalAlpha, int milliseconds, double startSpeed)
{
    // A picture is taken at the scale of the screen that it is on.
    const auto useProxy = component.getParentComponent()->isShowing();

    getAnimator().animateComponent (&component, component.getBounds(), finalAlpha, milliseconds, useProxy, startSpeed,
                                    1.0);
}
