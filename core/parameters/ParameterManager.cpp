/*
 * Builds the parameters in index order and hands them to the processor, which owns them, while a
 * map keeps plain pointers for lookup by key. Setting by key resolves to the id and goes on
 * through setParameterValue, so both routes share the same handling of sampler points and loop
 * switch. The points are linked once the parameters exist, and the timer starts last. From then on
 * each tick lets the parameters tell their listeners what other threads have set.
 */
#include "core/parameters/ParameterManager.h"

#include "core/processor/ProcessorInterface.h"

namespace
{
constexpr int deliveriesPerSecond = 60;
}

OMB_ParameterManager::OMB_ParameterManager (OMB_ProcessorInterface& owner) : processor (owner)
{
    for (int index = 0; index < numParameters; ++index)
    {
        auto parameter = createParameter (createParameterInfo (ParameterId { index }), processor.getLevelManager());
        // The plain pointer is noted before the move below, which leaves the local unique_ptr
        // empty.
        parametersByKey[parameter->info.key] = parameter.get();
        processor.addParameter (std::move (parameter));
    }

    linkSamplerPoints();
    startTimerHz (deliveriesPerSecond);
}

OMB_ParameterManager::~OMB_ParameterManager()
{
    stopTimer();
}

std::unique_ptr<OMB_Parameter> OMB_ParameterManager::createParameter (const OMB_ParameterInfo& info,
                                                                      OMB_LevelManagerInterface& engine)
{
    if (info.kind == ParameterKind::pair)
        return std::make_unique<OMB_PairParameter> (info, engine);

    return std::make_unique<OMB_Parameter> (info, engine);
}

OMB_Parameter& OMB_ParameterManager::getParameter (ParameterId id) const
{
    return *processor.getParameter (id);
}

OMB_Parameter* OMB_ParameterManager::findParameter (const juce::String& key) const
{
    const auto found = parametersByKey.find (key);
    return found != parametersByKey.end() ? found->second : nullptr;
}

void OMB_ParameterManager::setParameterValue (ParameterId id, float normalised, Pairs pairs)
{
    auto& parameter = getParameter (id);

    if (pairs == Pairs::deferred && parameter.info.kind == ParameterKind::pair)
        getPair (id).setPendingValue (normalised);
    else
        parameter.setValueAndNotify (normalised);

    // Only an exact 1.0 counts as switching on; 0.9 pulls nothing. A deferred load skips this,
    // because its points are still waiting to be applied.
    if (pairs == Pairs::now && id == ParameterId::samplerLoopOn && normalised == 1.0f)
        pullLoopIntoRegion();
}

void OMB_ParameterManager::setParameterValueByKey (const juce::String& key, float normalised, Pairs pairs)
{
    if (const auto* parameter = findParameter (key))
        setParameterValue (parameter->info.index, normalised, pairs);
}

void OMB_ParameterManager::resetParameterToDefault (ParameterId id)
{
    auto& parameter = getParameter (id);
    parameter.setValueAndNotify (parameter.getDefaultValue());
}

void OMB_ParameterManager::applyPendingPairValues()
{
    for (const auto* parameter : processor.getParameters())
        if (parameter->info.kind == ParameterKind::pair)
            getPair (parameter->info.index).applyPendingValue();
}

OMB_PairParameter& OMB_ParameterManager::getPair (ParameterId id) const
{
    // The cast is unchecked. It holds only for ids whose kind is pair, since createParameter
    // builds an OMB_PairParameter for just those.
    return static_cast<OMB_PairParameter&> (getParameter (id));
}

void OMB_ParameterManager::linkSamplerPoints()
{
    const auto& loopOn = getParameter (ParameterId::samplerLoopOn);
    auto& start = getPair (ParameterId::samplerStart);
    auto& end = getPair (ParameterId::samplerEnd);
    auto& loopStart = getPair (ParameterId::samplerLoopStart);
    auto& loopEnd = getPair (ParameterId::samplerLoopEnd);

    // With the loop on, the order kept is start, loop start, loop end, end. With it off, start and
    // end bound each other directly.
    start.link (loopOn, { nullptr, &end }, { nullptr, &loopStart });
    end.link (loopOn, { &start, nullptr }, { &loopEnd, nullptr });
    loopStart.link (loopOn, { &start, &loopEnd }, { &start, &loopEnd });
    loopEnd.link (loopOn, { &loopStart, &end }, { &loopStart, &end });
}

void OMB_ParameterManager::pullLoopIntoRegion()
{
    // With start 0.2 and end 0.8, loop points at 0.1 and 0.9 move to 0.2 and 0.8. Points already
    // inside are left alone.
    const auto start = getParameter (ParameterId::samplerStart).getValue();
    const auto end = getParameter (ParameterId::samplerEnd).getValue();

    if (auto& loopStart = getParameter (ParameterId::samplerLoopStart); loopStart.getValue() < start)
        loopStart.setValueAndNotify (start);

    if (auto& loopEnd = getParameter (ParameterId::samplerLoopEnd); loopEnd.getValue() > end)
        loopEnd.setValueAndNotify (end);
}

void OMB_ParameterManager::timerCallback()
{
    for (auto* parameter : processor.getParameters())
        parameter->deliverPendingChange();
}
