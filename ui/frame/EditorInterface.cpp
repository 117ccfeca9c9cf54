/*
 * Forwards each getter to the processor interface and keeps nothing itself, so callers get
 * whatever the processor returns at that moment. Since getProcessorInterface() is pure virtual
 * here, the getters work only once the derived editor is constructed, and not from this class's
 * own destructor.
 */
#include "ui/frame/EditorInterface.h"

#include "core/processor/ProcessorInterface.h"

OMB_ParameterManager& OMB_EditorInterface::getParameterManager()
{
    return getProcessorInterface().getParameterManager();
}

OMB_SampleManager& OMB_EditorInterface::getSampleManager()
{
    return getProcessorInterface().getSampleManager();
}

OMB_LevelManagerInterface& OMB_EditorInterface::getLevelManager()
{
    return getProcessorInterface().getLevelManager();
}

OMB_PresetManager& OMB_EditorInterface::getPresetManager()
{
    return getProcessorInterface().getPresetManager();
}

OMB_ModelManager& OMB_EditorInterface::getModelManager()
{
    return getProcessorInterface().getModelManager();
}

OMB_AudioFileRender& OMB_EditorInterface::getAudioFileRender()
{
    return getProcessorInterface().getAudioFileRender();
}

OMB_BankExportManager& OMB_EditorInterface::getBankExportManager()
{
    return getProcessorInterface().getBankExportManager();
}
