/*
 * Holds each parameter as a normalised and a real value, and feeds both to the engine on whatever
 * thread makes the change. Hosts enter through setValue, while setValueAndNotify also tells JUCE's
 * listeners. The parameter's own listeners are called at once on their thread; a change from
 * elsewhere only sets a flag, which deliverPendingChange later turns into a call. A pair parameter
 * also keeps its value between two neighbours, chosen by a loop switch.
 */
#include "core/parameters/Parameter.h"

#include "core/engine/LevelManagerInterface.h"
#include "core/parameters/ValueText.h"

namespace
{
constexpr int versionHint = 1;

float limited (float normalised)
{
    // Written so that NaN fails the comparison and becomes 0.
    return normalised > 0.0f ? std::min (normalised, 1.0f) : 0.0f;
}

/** Times that reach a second and frequencies that reach a kilohertz change their unit within the range. The value
    texts only ever change it one way along the range, so its two ends tell. */
bool unitChangesWithinRange (const OMB_ParameterInfo& info, const juce::NormalisableRange<float>& range)
{
    const auto unitAt = [&] (float normalised)
    { return formatParameterValue (normalised, toRealValue (range, normalised), info).unit; };

    return unitAt (0.0f) != unitAt (1.0f);
}
} // namespace

// The range is built from info, and unitInText from both, so the class must declare these members
// in that order.
OMB_Parameter::OMB_Parameter (const OMB_ParameterInfo& description, OMB_LevelManagerInterface& engineToFeed)
    : AudioProcessorParameterWithID ({ description.key, versionHint }, description.displayName), info (description),
      range (createParameterRange (info)), unitInText (unitChangesWithinRange (info, range)), engine (engineToFeed)
{
    // The engine receives the default during construction, so it must already accept values by
    // then.
    storeValue (info.defaultValue);
}

void OMB_Parameter::setValue (float normalised)
{
    if (! std::isfinite (normalised))
        return;

    storeValue (limited (normalised));
    notifyParameterListeners (true);
}

void OMB_Parameter::setValueAndNotify (float normalised)
{
    if (! std::isfinite (normalised))
        return;

    setValue (normalised);
    // Sends the limited value, so that listeners hear what was stored: a request for 1.2 is
    // announced as 1.
    sendValueChangedMessageToListeners (limited (normalised));
}

void OMB_Parameter::storeValue (float normalised)
{
    const auto real = convertToRealValue (normalised);
    normalisedValue = normalised;
    realValue = real;
    engine.setModuleParameter (info.level, info.group, info.module, info.slot, real, normalised);
}

float OMB_Parameter::convertToRealValue (float normalised) const
{
    return toRealValue (range, limited (normalised));
}

juce::String OMB_Parameter::getLabel() const
{
    // When the unit varies along the range, getText() appends it to the number, and an empty label
    // keeps it from showing twice.
    return unitInText ? juce::String() : formatParameterValue (normalisedValue, realValue, info).unit;
}

juce::String OMB_Parameter::getText (float normalised, int) const
{
    const auto shown = formatParameterValue (limited (normalised), convertToRealValue (normalised), info);
    return unitInText && shown.text.isNotEmpty() ? shown.text + " " + shown.unit : shown.text;
}

float OMB_Parameter::getValueForText (const juce::String& text) const
{
    const float current = normalisedValue;
    // Text that cannot be read gives back the current value, so a typing mistake changes nothing.
    return readParameterValue (text, info, range, current).value_or (current);
}

juce::String OMB_Parameter::getValueCaption() const
{
    if (info.unit == "dB")
        return "Level ";

    if (info.unit == "sec." || info.unit == "ms")
        return "Time  ";

    if (info.unit == "cents")
        return "Tune  ";

    // Units are compared exactly, including the space that begins " : 1". Whatever matches none of
    // them is an "Amount".
    return info.unit == " : 1" ? "Ratio" : "Amount";
}

void OMB_Parameter::addParameterListener (OMB_ParameterListener* listener)
{
    parameterListeners.addIfNotAlreadyThere (listener);
    // The thread that added a listener last counts as the listeners' thread, so they should all be
    // added on the message thread.
    listenerThread = juce::Thread::getCurrentThreadId();
}

void OMB_Parameter::removeParameterListener (OMB_ParameterListener* listener)
{
    parameterListeners.removeAllInstancesOf (listener);
}

void OMB_Parameter::notifyParameterListeners (bool animate)
{
    // Asking JUCE which thread this is takes a lock, and posting to it allocates. The first test spares the audio
    // thread both.
    if (juce::Thread::getCurrentThreadId() == listenerThread
        && juce::MessageManager::existsAndIsLockedByCurrentThread())
    {
        // The call below passes the current values, so an older change that still waits needs no
        // call of its own.
        changePending = false;
        callListeners (animate);
    }
    else if (listenerThread != nullptr)
    {
        // Several changes before the next delivery merge into one call with the latest values.
        // Before any listener has been added, nothing is marked.
        changePending = true;
    }
}

void OMB_Parameter::deliverPendingChange()
{
    // The plain read spares the exchange when nothing waits. Clearing the flag before the calls
    // means that a change arriving during them is marked anew and not lost.
    if (changePending && changePending.exchange (false))
        callListeners (true);
}

void OMB_Parameter::callListeners (bool animate)
{
    // A listener may remove itself or another one.
    for (auto* listener : juce::Array (parameterListeners))
        if (parameterListeners.contains (listener))
            listener->parameterValueChanged (normalisedValue, realValue, info.index, animate);
}

// Only pointers are kept, so the switch and the neighbours must outlive their use here. Until this
// is called, the loop counts as off.
void OMB_PairParameter::link (const OMB_Parameter& loopSwitch, Neighbours withLoopOff, Neighbours withLoopOn)
{
    loopSelector = &loopSwitch;
    whenLoopOff = withLoopOff;
    whenLoopOn = withLoopOn;
}

void OMB_PairParameter::setValueAndNotify (float normalised)
{
    if (! std::isfinite (normalised))
        return;

    const auto loopIsOn = loopSelector != nullptr && loopSelector->getRealValue() != 0.0f;
    const auto& neighbours = loopIsOn ? whenLoopOn : whenLoopOff;
    // A missing neighbour leaves its end of the range open. Between 0.4 and 0.7, a request for 0.2
    // becomes 0.4 and one for 0.9 becomes 0.7. With the neighbours crossed at 0.8 and 0.3, 0.5
    // becomes 0.8 but 0.9 becomes 0.3.
    const auto lower = neighbours.lower != nullptr ? neighbours.lower->getValue() : 0.0f;
    const auto upper = neighbours.upper != nullptr ? neighbours.upper->getValue() : 1.0f;

    // A host can automate the neighbours past each other; the lower one is then tested first.
    OMB_Parameter::setValueAndNotify (normalised < lower ? lower : std::min (normalised, upper));
}

void OMB_PairParameter::applyPendingValue()
{
    // Calls the base version directly, so the neighbours do not limit a pending value.
    OMB_Parameter::setValueAndNotify (pendingValue);
    pendingValue = 0.0f;
}
