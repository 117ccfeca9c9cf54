#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

/** Opens the audio and MIDI settings. The window deletes itself when it is closed, and must not outlive the devices. */
juce::DialogWindow* launchAudioSettingsDialog (juce::AudioDeviceManager&, const juce::AudioProcessor&);
