#pragma once

#include "core/common/Relaxed.h"
#include "core/parameters/ParameterInfo.h"

#include <juce_audio_processors/juce_audio_processors.h>

class OMB_LevelManagerInterface;

/** Follows a parameter. Always called on the message thread. */
class OMB_ParameterListener
{
public:
    virtual ~OMB_ParameterListener() = default;

    /** animate is false for a plain refresh, which a control shows at once. */
    virtual void parameterValueChanged (float normalised, float real, ParameterId, bool animate) = 0;
};

/** One parameter of the instrument. Every new value goes straight to its module.

    Any thread may read and set the value, without locking or allocating. Values outside 0 to 1 are clamped and
    those that are not finite are ignored, because modules use them as positions in buffers.
*/
class OMB_Parameter : public juce::AudioProcessorParameterWithID
{
public:
    /** Sends the default value to the module. */
    OMB_Parameter (const OMB_ParameterInfo&, OMB_LevelManagerInterface&);

    /** How the instrument itself changes a value: as setValue, and the host is told. */
    virtual void setValueAndNotify (float normalised);

    float getRealValue() const noexcept { return realValue; }
    float convertToRealValue (float normalised) const;

    /** What the value bubble of a control calls this parameter. */
    juce::String getValueCaption() const;

    /** Message thread. */
    void addParameterListener (OMB_ParameterListener*);
    void removeParameterListener (OMB_ParameterListener*);

    /** Calls the listeners at once on the message thread; from any other, leaves that to deliverPendingChange. */
    void notifyParameterListeners (bool animate);

    /** Message thread. Tells the listeners, once, of whatever other threads have set since the last call. */
    void deliverPendingChange();

    float getValue() const override { return normalisedValue; }
    void setValue (float normalised) override;
    float getDefaultValue() const override { return info.defaultValue; }
    juce::String getName (int) const override { return info.displayName; }

    /** Hosts read the label once, when they load the plug-in. So where the unit changes within the range, as between
        milliseconds and seconds, the label is empty and the text ends in the unit, after a blank: "4.8 s". */
    juce::String getLabel() const override;
    juce::String getText (float normalised, int) const override;
    /** Reads the text as getText and getLabel write it; one that names no value gives the current value. */
    float getValueForText (const juce::String&) const override;
    bool isAutomatable() const override { return info.automatable; }

    const OMB_ParameterInfo info;
    const juce::NormalisableRange<float> range;

private:
    const bool unitInText;

    void storeValue (float normalised);
    void callListeners (bool animate);

    OMB_LevelManagerInterface& engine;
    omb::Relaxed<float> normalisedValue, realValue;

    juce::Array<OMB_ParameterListener*> parameterListeners;
    omb::Relaxed<juce::Thread::ThreadID> listenerThread;
    std::atomic<bool> changePending { false };
};

/** One of the sampler's four points, which the instrument's own edits keep between its neighbours. */
class OMB_PairParameter final : public OMB_Parameter
{
public:
    /** A missing neighbour leaves that side free. */
    struct Neighbours
    {
        const OMB_Parameter* lower = nullptr;
        const OMB_Parameter* upper = nullptr;
    };

    using OMB_Parameter::OMB_Parameter;

    void link (const OMB_Parameter& loopSwitch, Neighbours withLoopOff, Neighbours withLoopOn);

    void setValueAndNotify (float normalised) override;

    /** Lets a preset give the four points in any order: each is put aside, and then applied without clamping. */
    void setPendingValue (float normalised) noexcept { pendingValue = normalised; }
    void applyPendingValue();

private:
    const OMB_Parameter* loopSelector = nullptr;
    Neighbours whenLoopOff, whenLoopOn;
    omb::Relaxed<float> pendingValue;
};
