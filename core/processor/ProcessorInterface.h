#pragma once

#include "core/parameters/ParameterId.h"

#include <memory>
#include <vector>

class OMB_AudioFileRender;
class OMB_BankExportManager;
class OMB_LevelManagerInterface;
class OMB_ModelManager;
class OMB_Parameter;
class OMB_ParameterManager;
class OMB_PresetManager;
class OMB_SampleManager;
class TriggeredScope;

/** The one handle through which the instrument's services reach each other. They live as long as the processor. */
class OMB_ProcessorInterface
{
public:
    virtual ~OMB_ProcessorInterface() = default;

    virtual OMB_ModelManager& getModelManager() = 0;
    virtual OMB_ParameterManager& getParameterManager() = 0;
    virtual OMB_LevelManagerInterface& getLevelManager() = 0;
    virtual OMB_SampleManager& getSampleManager() = 0;
    virtual OMB_PresetManager& getPresetManager() = 0;
    virtual OMB_BankExportManager& getBankExportManager() = 0;
    virtual OMB_AudioFileRender& getAudioFileRender() = 0;
    virtual TriggeredScope& getScope() = 0;

    virtual void addParameter (std::unique_ptr<OMB_Parameter>) = 0;

    /** Null for an index outside the table. */
    virtual OMB_Parameter* getParameter (ParameterId) const = 0;

    /** In index order. */
    virtual const std::vector<OMB_Parameter*>& getParameters() const = 0;

    virtual bool isSpectrumEnabled() const = 0;

    /** While processing is suspended the output is silent. Suspending waits for a block that is under way. */
    virtual void setProcessingSuspended (bool) = 0;
    virtual bool isProcessingSuspended() const = 0;
};
