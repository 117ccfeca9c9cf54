/*
 * Turns the module switch into a fade between 0, fully lit, and 1, fully dimmed, and passes each
 * new value to the registered components, at once or in timed steps.
 */
#include "ui/panels/effects/ParameterModule.h"

namespace
{
constexpr int fadeMilliseconds = 16;
constexpr double fadeStep = 0.1;
} // namespace

OMB_ParameterModule::OMB_ParameterModule (OMB_EditorInterface& editor, ParameterId moduleSwitch)
    : binding (editor, moduleSwitch, [this] (const auto& change) { switchChanged (change); })
{
    // Takes the first target from the parameter's present value. The binding is the last member,
    // so the list and the fade values exist before its callback can run.
    binding.refresh();
}

void OMB_ParameterModule::addFadingComponent (OMB_FadingComponent& component)
{
    if (fadingComponents.addIfNotAlreadyThere (&component))
        component.setFade (fadeValue);
}

void OMB_ParameterModule::switchChanged (const ParameterBinding::Change& change)
{
    fadeTarget = change.normalised == 0.0f ? 1.0f : 0.0f;

    // When the fade is applied at once, a timer still running from before finds the target reached
    // on its next tick and stops.
    if (change.animate)
        startTimer (fadeMilliseconds);
    else
        applyFade (fadeTarget);
}

void OMB_ParameterModule::timerCallback()
{
    // Moves by at most 0.1 per tick, so a full fade takes about ten ticks, or 160 ms. The last
    // step lands exactly on the target, as from 0.95 to 1, which makes the comparison below
    // reliable. If the switch flips midway, the fade turns round from where it is.
    applyFade ((float) std::clamp ((double) fadeTarget, fadeValue - fadeStep, fadeValue + fadeStep));

    if (fadeValue == fadeTarget)
        stopTimer();
}

void OMB_ParameterModule::applyFade (float fade)
{
    fadeValue = fade;

    for (auto* component : fadingComponents)
        component->setFade (fade);
}
