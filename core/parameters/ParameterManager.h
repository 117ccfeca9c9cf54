#pragma once

#include "core/parameters/Parameter.h"

#include <unordered_map>

class OMB_ProcessorInterface;

/** Creates the processor's parameters, and afterwards finds and sets them by key or id, from any thread.

    It also carries changes made on other threads over to the parameters' listeners.
*/
class OMB_ParameterManager : private juce::Timer
{
public:
    /** Whether a sampler point is set at once, or put aside for OMB_PairParameter::applyPendingValue. */
    enum class Pairs
    {
        now,
        deferred
    };

    explicit OMB_ParameterManager (OMB_ProcessorInterface&);
    ~OMB_ParameterManager() override;

    static std::unique_ptr<OMB_Parameter> createParameter (const OMB_ParameterInfo&, OMB_LevelManagerInterface&);

    OMB_Parameter& getParameter (ParameterId) const;

    /** Null for an unknown key. Case counts. */
    OMB_Parameter* findParameter (const juce::String& key) const;

    /** Tells the host. Switching the loop on also pulls the loop points inside the start and the end. */
    void setParameterValue (ParameterId, float normalised, Pairs = Pairs::now);

    /** The same by key. An unknown key is ignored. */
    void setParameterValueByKey (const juce::String& key, float normalised, Pairs = Pairs::now);

    void resetParameterToDefault (ParameterId);

    /** Applies the four sampler points that were put aside. */
    void applyPendingPairValues();

private:
    OMB_PairParameter& getPair (ParameterId) const;
    void linkSamplerPoints();
    void pullLoopIntoRegion();
    void timerCallback() override;

    OMB_ProcessorInterface& processor;
    std::unordered_map<juce::String, OMB_Parameter*> parametersByKey;
};
