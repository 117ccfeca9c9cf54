#pragma once

#include "bench/Patches.h"
#include "core/processor/Processor.h"
#include "hosts/Lv2Host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 256;

/** A bass line of eighth notes at 120 beats a minute, with rests and slides, as MIDI bytes at sample positions. */
struct BassLine
{
    struct Event
    {
        int position;
        std::array<std::uint8_t, 3> bytes;
    };

    static BassLine make (double seconds);

    int numSamples;
    std::vector<Event> events;
};

/** What a run took, in seconds of the playing thread's own CPU time. */
struct Timing
{
    double total = 0.0;
    double worstBlock = 0.0;
};

/** Stereo audio, as it left the player. */
struct Render
{
    std::vector<float> left, right;
};

/** The instrument, as a host that links it plays it: prepared, on the default preset with the patch's changes, and
    past the fade that follows a preset change. Needs a library. */
class InstrumentPlayer
{
public:
    explicit InstrumentPlayer (const Patch&);
    ~InstrumentPlayer();

    /** With no line, plays nothing for as long. */
    Timing play (const BassLine&, bool withNotes, Render* keep = nullptr);

    VeldoAudioProcessor processor;

private:
    void renderBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&);
};

/** The yardstick: the synthesiser, saturator, compressor and limiter that a producer would otherwise chain for a
    bass, each at its defaults. */
class ChainPlayer
{
public:
    ChainPlayer();

    Timing play (const BassLine&, bool withNotes);

private:
    Lv2Host host;
    std::vector<std::unique_ptr<Lv2Plugin>> chain;
};

/** The calling thread's CPU time in seconds. */
double threadSeconds();
