#include "app/QueuingPlayer.h"

namespace
{
// A time stamp, a length and the bytes of each message, with room to spare.
constexpr size_t collectorBytesPerMessage = 16;

double secondsNow()
{
    return juce::Time::getMillisecondCounterHiRes() * 0.001;
}
} // namespace

bool MidiQueue::push (const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();

    if (size > maxMessageBytes)
        return false;

    const juce::SpinLock::ScopedLockType scope (pushing);
    auto pushed = false;

    fifo.write (1).forEach (
        [&] (int index)
        {
            auto& slot = messages[static_cast<size_t> (index)];
            slot.time = message.getTimeStamp();
            slot.size = size;
            std::copy_n (message.getRawData(), size, slot.bytes.begin());
            pushed = true;
        });

    return pushed;
}

void MidiQueue::handOver (juce::MidiMessageCollector& collector, double now, double longestWait)
{
    // Messages that share a time keep their order in the collector.
    fifo.read (fifo.getNumReady())
        .forEach (
            [&] (int index)
            {
                const auto& slot = messages[static_cast<size_t> (index)];
                collector.addMessageToQueue (
                    juce::MidiMessage (slot.bytes.data(), slot.size, std::max (slot.time, now - longestWait)));
            });
}

void MidiQueue::discard()
{
    fifo.read (fifo.getNumReady());
}

QueuingPlayer::QueuingPlayer()
{
    // Long messages can come before, and without, a device, and the collector needs a rate for them.
    getMidiMessageCollector().reset (deviceRate);
}

void QueuingPlayer::addMessageToQueue (const juce::MidiMessage& message)
{
    // The processor ignores longer messages, which the collector takes as they come.
    if (message.getRawDataSize() > MidiQueue::maxMessageBytes)
        getMidiMessageCollector().addMessageToQueue (message);
    else
        queue.push (message);
}

void QueuingPlayer::audioDeviceIOCallbackWithContext (const float* const* inputs, int numInputs, float* const* outputs,
                                                      int numOutputs, int numSamples,
                                                      const juce::AudioIODeviceCallbackContext& context)
{
    queue.handOver (getMidiMessageCollector(), secondsNow(), numSamples / deviceRate);
    AudioProcessorPlayer::audioDeviceIOCallbackWithContext (inputs, numInputs, outputs, numOutputs, numSamples,
                                                            context);
}

void QueuingPlayer::audioDeviceAboutToStart (juce::AudioIODevice* device)
{
    // The collector forgets what was played before, and so does the queue. The callback is not running yet.
    queue.discard();
    deviceRate = device->getCurrentSampleRate();
    AudioProcessorPlayer::audioDeviceAboutToStart (device);
    getMidiMessageCollector().ensureStorageAllocated (MidiQueue::capacity * collectorBytesPerMessage);
}
