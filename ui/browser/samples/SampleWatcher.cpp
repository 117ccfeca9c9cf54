/*
 * Listens to the level, preset and sample managers and boils five of their message types down to
 * one callback without arguments, leaving the owner to look up what changed.
 */
#include "ui/browser/samples/SampleWatcher.h"

#include "core/engine/LevelManagerInterface.h"
#include "library/presets/PresetManager.h"
#include "library/samples/SampleManager.h"
#include "ui/frame/EditorInterface.h"

SampleWatcher::SampleWatcher (OMB_EditorInterface& editor, std::function<void()> onChange)
    : callback (std::move (onChange)), engine (editor.getLevelManager(), *this, Delivery::synchronous),
      presets (editor.getPresetManager(), *this, Delivery::asynchronous),
      samples (editor.getSampleManager(), *this, Delivery::asynchronous)
{
}

void SampleWatcher::onMessage (const OMB_Message& message)
{
    // The audio thread comes through here as well, whenever a sound starts or stops.
    switch (message.type)
    {
        case MessageType::sampleLoaded:
        case MessageType::samplerCleared:
        case MessageType::sampleRecordStored:
        case MessageType::sampleListChanged:
        case MessageType::presetChangeEnded: break;
        default: return;
    }

    // A change made on the message thread is reported before the call that made it returns. From
    // another thread, messages that arrive close together merge into one later callback.
    if (juce::MessageManager::existsAndIsCurrentThread())
        callback();
    else
        triggerAsyncUpdate();
}
