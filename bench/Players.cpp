/*
 * Plays a bass line through the instrument or through a chain of LV2 plug-ins and measures the CPU
 * time. Both players give a rendering function to one shared loop, which cuts the line into
 * blocks, hands over the events of each and times the call. Runs on one player follow on from each
 * other: nothing is reset between them.
 */
#include "bench/Players.h"

#include "library/presets/PresetManager.h"

#include <ctime>

namespace
{
constexpr std::uint8_t noteOn = 0x90, noteOff = 0x80, velocity = 100;

/** Steps a run block by block, handing each block the events that fall into it, at their offsets. */
template <typename RenderBlock>
Timing playBlocks (const BassLine& line, bool withNotes, RenderBlock&& render)
{
    Timing timing;
    // Moves forward once through the whole line, so the events must be sorted by position.
    auto next = line.events.begin();

    for (int start = 0; start < line.numSamples; start += blockSize)
    {
        // The last block may be short: 24,000 samples are 93 blocks of 256 and one of 192.
        const auto length = std::min (blockSize, line.numSamples - start);
        std::vector<BassLine::Event> events;

        // An event at 600 falls into the block that starts at 512 and gets the offset 88. Without
        // notes the events are passed over, and the blocks stay the same.
        for (; next != line.events.end() && next->position < start + length; ++next)
            if (withNotes)
                events.push_back ({ next->position - start, next->bytes });

        // Collecting the events stays outside the clock; all that the rendering function does
        // counts, including filling the MIDI buffer or copying between plug-ins.
        const auto began = threadSeconds();
        render (length, events);
        const auto took = threadSeconds() - began;

        timing.total += took;
        timing.worstBlock = std::max (timing.worstBlock, took);
    }

    return timing;
}
} // namespace

double threadSeconds()
{
    timespec now {};
    // Counts while this thread runs, so time lost to other processes is left out, and so is any
    // work done on other threads.
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double> (now.tv_sec) + 1.0e-9 * static_cast<double> (now.tv_nsec);
}

BassLine BassLine::make (double seconds)
{
    // E1, E1, G1, A1 and an octave, with a slide into each bar's last note and a rest before the bar's end.
    constexpr int pattern[] { 28, 28, 40, 31, 0, 33, 35, 38 };
    // 12,000 samples, a quarter of a second; the eight steps of the pattern make a bar of two
    // seconds.
    constexpr int eighth = static_cast<int> (sampleRate / 4);

    BassLine line { static_cast<int> (seconds * sampleRate), {} };

    // Takes whole steps only: ten seconds hold 40, or five bars.
    for (int step = 0; (step + 1) * eighth <= line.numSamples; ++step)
    {
        const auto note = static_cast<std::uint8_t> (pattern[step % std::size (pattern)]);

        if (note == 0)
            continue;

        // A note that holds into the next one slides to it.
        const auto slides = step % std::size (pattern) == std::size (pattern) - 2;
        // A plain note lasts 9000 samples and leaves a gap of 3000. The seventh step lasts 13,500
        // and overlaps the eighth by 1500.
        const auto length = slides ? eighth + eighth / 8 : eighth * 3 / 4;
        line.events.push_back ({ step * eighth, { noteOn, note, velocity } });
        // Held within the line, so that a slide cut off by the end still gets its note-off and no
        // note hangs into the next run.
        line.events.push_back ({ std::min (step * eighth + length, line.numSamples - 1), { noteOff, note, 0 } });
    }

    // A sliding note ends after the next one has begun, so the events were added out of order.
    // Those at the same position keep the order in which they were added.
    std::ranges::stable_sort (line.events, {}, &Event::position);
    return line;
}

InstrumentPlayer::InstrumentPlayer (const Patch& patch)
{
    processor.setPlayConfigDetails (0, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    // Comes before the patch, whose changes the preset would otherwise overwrite.
    processor.getPresetManager().loadDefaultPreset();
    patch.apply (processor);

    // The change fades in, and the parameters settle.
    play (BassLine { static_cast<int> (sampleRate / 2), {} }, false);
}

InstrumentPlayer::~InstrumentPlayer()
{
    processor.releaseResources();
}

void InstrumentPlayer::renderBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // The lock is declared in the if statement, so it is held through the else branch as well, and
    // the processor cannot become suspended in the middle of a block.
    if (const juce::ScopedLock lock (processor.getCallbackLock()); processor.isSuspended())
        buffer.clear();
    else
        processor.processBlock (buffer, midi);
}

Timing InstrumentPlayer::play (const BassLine& line, bool withNotes, Render* keep)
{
    // Allocated once for the run; each block works on a view of this memory, cut to the block's
    // length.
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (1024);

    return playBlocks (
        line, withNotes,
        [&] (int length, const std::vector<BassLine::Event>& events)
        {
            juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), 2, length);
            view.clear();
            midi.clear();

            for (const auto& event : events)
                midi.addEvent (event.bytes.data(), 3, event.position);

            renderBlock (view, midi);

            if (keep != nullptr)
            {
                // This copying is inside the timed call, so the timing of a run that keeps its
                // audio includes it; renderPatch ignores that timing.
                keep->left.insert (keep->left.end(), view.getReadPointer (0), view.getReadPointer (0) + length);
                keep->right.insert (keep->right.end(), view.getReadPointer (1), view.getReadPointer (1) + length);
            }
        });
}

ChainPlayer::ChainPlayer()
{
    // The order is the signal's path, and the first plug-in is the one that receives the MIDI.
    for (const auto* name : { "Monosynth", "Saturator", "Compressor", "Limiter" })
        chain.push_back (std::make_unique<Lv2Plugin> (host, std::string ("http://calf.sourceforge.net/plugins/") + name,
                                                      sampleRate, blockSize));
}

Timing ChainPlayer::play (const BassLine& line, bool withNotes)
{
    return playBlocks (
        line, withNotes,
        [this] (int length, const std::vector<BassLine::Event>& events)
        {
            for (const auto& event : events)
                chain.front()->sendMidi (event.position, event.bytes);

            for (std::size_t index = 0; index < chain.size(); ++index)
            {
                if (index > 0)
                {
                    // The output of the plug-in before, which has already run for this block, so
                    // the chain adds no block of delay between its members.
                    const auto& from = *chain[index - 1];
                    auto& to = *chain[index];

                    // Copies the channels that both sides have; further ports on either side are
                    // left alone.
                    for (int channel = 0; channel < std::min (from.getNumOutputs(), to.getNumInputs()); ++channel)
                        std::ranges::copy (from.getOutput (channel).first (static_cast<std::size_t> (length)),
                                           to.getInput (channel).begin());
                }

                chain[index]->run (length);
            }
        });
}
