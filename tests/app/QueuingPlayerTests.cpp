#include "app/QueuingPlayer.h"

#include <gtest/gtest.h>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 16;

double secondsNow()
{
    return juce::Time::getMillisecondCounterHiRes() * 0.001;
}

/** A queue drained by a collector, as the player drains them at each block of a device. */
class Device
{
public:
    Device() { collector.reset (rate); }

    void push (const juce::MidiMessage& message)
    {
        ASSERT_TRUE (queue.push (juce::MidiMessage (message, secondsNow())));
    }

    /** The notes that the next block plays, such as " +36 -36". */
    std::string nextBlock()
    {
        queue.handOver (collector, secondsNow(), blockSize / rate);
        juce::MidiBuffer played;
        collector.removeNextBlockOfMessages (played, blockSize);

        std::string notes;
        for (const auto event : played)
        {
            const auto message = event.getMessage();
            notes += (message.isNoteOn() ? " +" : " -") + std::to_string (message.getNoteNumber());
        }

        return notes;
    }

    MidiQueue queue;

private:
    juce::MidiMessageCollector collector;
};
} // namespace

TEST (MidiQueue, EveryMessageHeldUpByAStalledDevicePlaysInItsOrder)
{
    Device device;
    device.nextBlock();

    device.push (juce::MidiMessage::noteOn (1, 36, 0.7f));
    device.push (juce::MidiMessage::noteOff (1, 36));
    device.push (juce::MidiMessage::noteOn (1, 40, 0.7f));

    // Far longer than the 32 blocks that the collector looks back over.
    juce::Thread::sleep (50);
    EXPECT_EQ (device.nextBlock(), " +36 -36 +40");
    EXPECT_EQ (device.nextBlock(), "");
}

TEST (MidiQueue, RefusesLongMessagesAndAFullQueueAndForgetsWhatADeviceNeverTook)
{
    MidiQueue queue;
    const juce::uint8 sysex[] { 0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7 };
    EXPECT_FALSE (queue.push (juce::MidiMessage (sysex, sizeof (sysex))));

    // The fifo keeps one slot apart.
    for (int message = 0; message < MidiQueue::capacity - 1; ++message)
        ASSERT_TRUE (queue.push (juce::MidiMessage::noteOn (1, 36, 0.7f)));

    EXPECT_FALSE (queue.push (juce::MidiMessage::noteOff (1, 36)));

    queue.discard();
    EXPECT_TRUE (queue.push (juce::MidiMessage::noteOff (1, 36)));
}
