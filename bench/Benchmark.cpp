// Times the instrument against the chain of general-purpose plug-ins that a producer would otherwise use for a bass,
// and how long it takes to start, open and load. Run it through bench/run.sh, which gives it a desktop.
//
//     brontal_bench                   prints the figures
//     brontal_bench render FOLDER     keeps a render of each of a spread of patches, as 32-bit WAV files
//     brontal_bench compare FOLDER    renders them again and prints how far each has moved from the kept one
//     brontal_bench play WORD         plays the first row whose name has the word in it, again and again, for a
//     profiler

#include "bench/Players.h"
#include "bench/large-library/LargeLibrary.h"
#include "core/engine/LevelManagerInterface.h"
#include "library/presets/PresetManager.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tools/InstalledLibrary.h"
#include "ui/frame/window/Editor.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace
{
// At 48000 Hz this is 480,000 samples, or 1875 whole blocks of 256.
constexpr double lineSeconds = 10.0;
// Odd, so that the median is one of the measured ratios: 7 / 2 gives index 3 of the seven in
// order.
constexpr int rounds = 7;

// The largest share of the chain's time that each row may take.
const std::map<std::string, double> targets {
    { "no note playing", 0.1 },
    { "default preset", 0.5 },
    { "sampler, saw and dovix, filter, \"Dark\", compressor and width", 1.0 },
    { "sampler, saw and dovix, filter, \"Over\", compressor and width", 3.0 },
    { "sampler, saw and dovix, filter, \"Grunge\", compressor and width", 3.0 },
    { "sampler, saw and dovix, filter, \"Tube\", compressor and width", 3.0 },
};

// Steady, so a change of the system's clock cannot distort an interval; a single value means
// nothing by itself. Unlike threadSeconds it also counts waiting and the work of other threads,
// which is what somebody waiting for a load notices.
double wallSeconds()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

double milliseconds (double seconds)
{
    return seconds * 1000.0;
}

/** Bytes in use on the heap, including what lives in blocks of its own. */
double heapMegabytes()
{
    const auto info = mallinfo2();
    return static_cast<double> (info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// ---- CPU time

void timeThePatches()
{
    const auto line = BassLine::make (lineSeconds);
    // 256 / 48000 s, about 5333 us: the time a block has before its sound is due.
    const auto blockSeconds = blockSize / sampleRate;
    ChainPlayer chain;

    std::printf ("CPU time for a %.0f-second bass line at %.0f Hz in blocks of %d: the least of %d runs each, and the "
                 "median ratio\n\n",
                 lineSeconds, sampleRate, blockSize, rounds);
    std::printf ("%-64s %9s %9s %8s %9s %12s\n", "patch", "chain ms", "ours ms", "ratio", "at most", "worst block");

    double worstBlock = 0.0;

    for (const auto& patch : getTimedPatches())
    {
        // Built before the rounds, so constructing, preparing and settling stay out of the
        // figures. The same player serves all rounds, each going on from the state the last one
        // left.
        InstrumentPlayer ours (patch);
        // The totals start above any real run, so that the first round replaces them. The worst
        // block starts at zero, because it is a maximum.
        Timing chainBest { 1.0e9, 0.0 }, oursBest { 1.0e9, 0.0 };
        std::vector<double> ratios;

        // In turn, so that both meet the same state of the machine; the median of the pairs' ratios is the least
        // disturbed by what else the machine does.
        for (int round = 0; round < rounds; ++round)
        {
            // The chain plays the notes in every row, even where ours does not. The row "no note
            // playing" therefore sets our silence against a chain at work, and its target is meant
            // for that ratio.
            const auto chainRun = chain.play (line, true);
            const auto oursRun = ours.play (line, patch.playsTheLine);
            chainBest.total = std::min (chainBest.total, chainRun.total);
            oursBest.total = std::min (oursBest.total, oursRun.total);
            // The largest of all rounds, where the totals keep the least: one slow block in any
            // round is enough to be heard as a dropout.
            oursBest.worstBlock = std::max (oursBest.worstBlock, oursRun.worstBlock);
            ratios.push_back (oursRun.total / chainRun.total);
        }

        // Puts the median at index 3 and leaves the rest only partly sorted, so no other index has
        // a meaning afterwards. Ratios of 0.9, 0.4, 0.5, 0.6, 0.45, 0.7 and 0.55 give 0.55.
        std::ranges::nth_element (ratios, ratios.begin() + rounds / 2);
        worstBlock = std::max (worstBlock, oursBest.worstBlock);
        // at() throws for a name that has no target, so a timed patch that is added or renamed
        // needs the same change in the table. The ratio is the median of the pairs and need not
        // equal the quotient of the two least times printed beside it. The target is printed for
        // the reader and not tested.
        std::printf ("%-64s %9.1f %9.1f %8.2f %9.2f %9.0f us\n", patch.name.c_str(), milliseconds (chainBest.total),
                     milliseconds (oursBest.total), ratios[rounds / 2], targets.at (patch.name),
                     1.0e6 * oursBest.worstBlock);
    }

    // A single run of the same length without notes, for information; it enters none of the
    // ratios.
    const auto chainIdle = chain.play (line, false);
    std::printf ("\nThe chain takes %.1f ms when it plays no note; the ratios are to the chain playing the line.\n",
                 milliseconds (chainIdle.total));
    std::printf ("Worst single block of ours: %.0f us of CPU, %.1f %% of the block's %.0f us\n", 1.0e6 * worstBlock,
                 100.0 * worstBlock / blockSeconds, 1.0e6 * blockSeconds);
}

// Takes the first timed patch whose name contains the word, with case respected: "Tube" finds that
// one row, while "sampler" fits four and gets "Dark". Returns false where none fits, which main
// turns into exit status 1.
bool playForAProfiler (const juce::String& word)
{
    // Twenty runs of ten seconds make 200 seconds of sound from one player, so that its
    // construction weighs little in the profile.
    constexpr int repeats = 20;
    const auto patches = getTimedPatches();
    const auto found =
        std::ranges::find_if (patches, [&] (const Patch& p) { return juce::String (p.name).contains (word); });

    if (found == patches.end())
        return false;

    InstrumentPlayer ours (*found);
    const auto line = BassLine::make (lineSeconds);
    double total = 0.0, least = 1.0e9;

    for (int i = 0; i < repeats; ++i)
    {
        const auto run = ours.play (line, found->playsTheLine).total;
        total += run;
        least = std::min (least, run);
    }

    std::printf ("%s: %.1f ms for each run, %.1f ms the least\n", found->name.c_str(), milliseconds (total / repeats),
                 milliseconds (least));
    return true;
}

// ---- Start-up and loading

void timePreparing (std::unique_ptr<VeldoAudioProcessor>& instance)
{
    instance = std::make_unique<VeldoAudioProcessor>();
    instance->setPlayConfigDetails (0, 2, sampleRate, blockSize);
    instance->prepareToPlay (sampleRate, blockSize);
}

void timeStartingUp()
{
    std::printf ("Start-up and loading, in wall-clock time\n\n");
    // Both live to the end of the function, so the further instance is timed, and its heap
    // measured, beside a living first one.
    std::unique_ptr<VeldoAudioProcessor> first, further;

    auto began = wallSeconds();
    timePreparing (first);
    std::printf ("Constructing and preparing the first instance:   %7.1f ms\n", milliseconds (wallSeconds() - began));

    // Taken once the first instance is prepared, so the difference is what the second adds and
    // leaves out what the first has already allocated.
    const auto heapBefore = heapMegabytes();
    began = wallSeconds();
    timePreparing (further);
    std::printf ("Constructing and preparing a further instance:   %7.1f ms, %.1f MB more on the heap\n",
                 milliseconds (wallSeconds() - began), heapMegabytes() - heapBefore);

    began = wallSeconds();
    auto editor = std::unique_ptr<juce::AudioProcessorEditor> (first->createEditorIfNeeded());
    editor->addToDesktop (0);
    editor->setVisible (true);
    // Kept at once, because the clock is restarted for the drawing.
    const auto opened = wallSeconds() - began;
    began = wallSeconds();
    // Draws the whole editor into an image before it returns. No message loop runs here, so making
    // the window visible is not enough to have it painted.
    const auto picture = editor->createComponentSnapshot (editor->getLocalBounds());
    std::printf ("Opening the editor:                              %7.1f ms, and %.1f ms to draw it whole\n",
                 milliseconds (opened), milliseconds (wallSeconds() - began));
    // JUCE expects this call before an editor is deleted, so that the processor lets go of its
    // pointer to it.
    first->editorBeingDeleted (editor.get());
    editor.reset();
    std::printf ("\n");
}

void timeLoadingASample (const TemporaryFolder& scratch)
{
    constexpr double seconds = 20.0;
    constexpr double hertz = 55.0;
    const auto file = scratch / "Twenty seconds.wav";
    // 20 s at 48000 Hz: 960,000 samples in each channel.
    juce::AudioBuffer<float> audio (2, static_cast<int> (seconds * sampleRate));

    for (int i = 0; i < audio.getNumSamples(); ++i)
    {
        const auto t = i / sampleRate;
        // The two amplitudes add up to 0.7 at most, so the file cannot clip.
        const auto value = static_cast<float> (0.5 * std::sin (juce::MathConstants<double>::twoPi * hertz * t)
                                               + 0.2 * std::sin (juce::MathConstants<double>::twoPi * 3 * hertz * t));
        audio.setSample (0, i, value);
        audio.setSample (1, i, value);
    }

    {
        // The scope ends before the import: destroying the writer completes the WAV header and
        // closes the file, and until then it cannot be read as a whole.
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (file.createOutputStream().release(), sampleRate, 2, 24, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    // A patch that changes nothing leaves the default preset. The player is made before the clock
    // starts, so the import alone is timed.
    InstrumentPlayer player ({ "", [] (VeldoAudioProcessor&) {} });
    const auto began = wallSeconds();
    // One path went in, so success is exactly one entry that is not null.
    const auto imported = player.processor.getLevelManager().importSampleFiles ({ file.getFullPathName() }, true);
    std::printf ("Importing a 20-second sample into the sampler:   %7.1f ms%s\n", milliseconds (wallSeconds() - began),
                 imported.size() == 1 && imported[0] != nullptr ? "" : " (and it failed)");
}

void timeAPresetChange()
{
    constexpr int numPresets = 2000;

    if (! largeLibrary::addPresets (numPresets, {}))
        throw std::runtime_error ("Could not write the presets");

    // Here the clock does cover the player's construction, since reading the library is part of
    // starting. The figure also includes the half second of sound that the constructor renders to
    // settle.
    auto began = wallSeconds();
    InstrumentPlayer player ({ "", [] (VeldoAudioProcessor&) {} });
    auto& presets = player.processor.getPresetManager();
    const auto listed = presets.getNumFilteredPresets();
    std::printf ("Starting with a library of %d presets:         %7.1f ms\n", listed,
                 milliseconds (wallSeconds() - began));

    // One block long, so that each turn of the loop below renders a single block.
    const auto silence = BassLine { blockSize, {} };
    began = wallSeconds();
    presets.selectFilteredPreset (listed / 2);

    // Each turn acts as the audio thread for one block and then as the message thread, so a change
    // that waits for either can go on. Both conditions must clear: a load may be over while the
    // processor is still suspended, and the player gives silence until it resumes. The blocks
    // follow one another without waiting for real time.
    while (presets.isLoadPending() || player.processor.isSuspended())
    {
        player.play (silence, false);
        dispatchPendingMessages();
    }

    std::printf ("A preset change among them, block to block:      %7.1f ms, to \"%s\"\n",
                 milliseconds (wallSeconds() - began), presets.getCurrentPreset().name.toRawUTF8());
}

// ---- Renders

juce::File renderFile (const juce::File& folder, const std::string& name)
{
    // Patch names hold quotes and commas, which createLegalFileName drops. Keeping and comparing
    // both come through here and so agree on the name, but two patches whose names differ only in
    // such characters would share a file.
    return folder.getChildFile (juce::File::createLegalFileName (name) + ".wav");
}

// A new player for each patch, so that no tail or setting of the last one reaches the next render.
// The line is played whatever playsTheLine says, which suits the rendered list, as it leaves out
// the silent row.
Render renderPatch (const Patch& patch)
{
    InstrumentPlayer player (patch);
    Render render;
    player.play (BassLine::make (lineSeconds), true, &render);
    return render;
}

// Stops at the first file that cannot be written and returns false; the renders kept before it
// stay in the folder.
bool keepRenders (const juce::File& folder)
{
    folder.createDirectory();
    juce::WavAudioFormat wav;

    for (const auto& patch : getRenderedPatches())
    {
        auto render = renderPatch (patch);
        float* channels[] { render.left.data(), render.right.data() };
        const auto file = renderFile (folder, patch.name);
        // JUCE opens an existing file at its end, so without this a new render would be appended
        // to the old one.
        file.deleteFile();
        // At 32 bits JUCE writes floating-point samples, so the render is kept without rounding,
        // and peaks above 1.0 survive.
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (file.createOutputStream().release(), sampleRate, 2, 32, {}, 0));

        if (writer == nullptr || ! writer->writeFromFloatArrays (channels, 2, static_cast<int> (render.left.size())))
            return false;

        std::printf ("Kept %s\n", file.getFullPathName().toRawUTF8());
    }

    return true;
}

// For ratios of amplitude; callers halve the result for a ratio of power, so 0.01 gives -40 and
// then -20 dB. A zero ratio gives minus infinity, which lets an identical render pass the
// comparison. So does 0 / 0, from two silent renders, since NaN is not above zero.
double toDecibels (double ratio)
{
    return ratio > 0.0 ? 20.0 * std::log10 (ratio) : -std::numeric_limits<double>::infinity();
}

/** The largest difference and the difference's power, each relative to the kept render's peak and power. */
bool compareRenders (const juce::File& folder)
{
    juce::WavAudioFormat wav;
    auto allClose = true;
    std::printf ("%-64s %10s %10s %14s %14s\n", "patch", "peak dBFS", "RMS dBFS", "peak diff dB", "power diff dB");

    for (const auto& patch : getRenderedPatches())
    {
        const auto render = renderPatch (patch);
        const std::unique_ptr<juce::AudioFormatReader> reader (
            wav.createReaderFor (renderFile (folder, patch.name).createInputStream().release(), true));

        // A render that is absent or of another length fails the comparison as a whole, but the
        // remaining patches are still compared and printed.
        if (reader == nullptr || reader->lengthInSamples != static_cast<juce::int64> (render.left.size()))
        {
            std::printf ("%-64s has no kept render of its length\n", patch.name.c_str());
            allClose = false;
            continue;
        }

        juce::AudioBuffer<float> kept (2, static_cast<int> (reader->lengthInSamples));
        reader->read (&kept, 0, kept.getNumSamples(), 0, true, true);
        double peak = 0.0, power = 0.0, peakDifference = 0.0, differencePower = 0.0;

        for (int channel = 0; channel < 2; ++channel)
        {
            const auto& now = channel == 0 ? render.left : render.right;

            for (int i = 0; i < kept.getNumSamples(); ++i)
            {
                const double before = kept.getSample (channel, i);
                const double difference = now[static_cast<std::size_t> (i)] - before;
                peak = std::max (peak, std::abs (before));
                power += before * before;
                peakDifference = std::max (peakDifference, std::abs (difference));
                differencePower += difference * difference;
            }
        }

        // One peak is taken over both channels, so a difference in a quiet channel is measured
        // against the louder one.
        const auto peakDecibels = toDecibels (peakDifference / peak);
        const auto powerDecibels = 0.5 * toDecibels (differencePower / power);
        // -80 dB is a ten-thousandth of the kept peak: with a peak of 0.5, a single sample that is
        // off by 0.00005 or more fails the patch. The difference in power is printed but decides
        // nothing.
        allClose = allClose && peakDecibels < -80.0;
        // The power is summed over two channels, hence the 2 in the mean. A constant 0.1 has a
        // mean square of 0.01, which is -40 and, halved, -20 dBFS.
        std::printf ("%-64s %10.1f %10.1f %14.1f %14.1f\n", patch.name.c_str(), toDecibels (peak),
                     0.5 * toDecibels (power / (2.0 * kept.getNumSamples())), peakDecibels, powerDecibels);
    }

    return allClose;
}
} // namespace

int main (int argc, char** argv)
{
    // The order of these locals matters. The folders and the variables are in place before JUCE
    // starts and the library is made, and destruction runs backwards, so the library goes before
    // the framework and the folders go last.
    const TemporaryFolder home, scratch;
    const ScopedEnvironmentVariable homeVariable ("HOME", home.get().getFullPathName());
    const ScopedEnvironmentVariable dataVariable ("XDG_DATA_HOME", {});
    const juce::ScopedJuceInitialiser_GUI framework;
    const TemporaryLibrary library;

    if (! installLibrary (juce::File (BRONTAL_INSTALLED_LIBRARY_PATH)))
    {
        std::fprintf (stderr, "Could not install the library from %s\n", BRONTAL_INSTALLED_LIBRARY_PATH);
        return 1;
    }

    const auto command = juce::String (argc > 1 ? argv[1] : "");
    const auto argument = juce::String (argc > 2 ? argv[2] : "");
    // An absolute path is taken as it is, a relative one from the working directory. For "play"
    // the argument is a word, and this goes unused.
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argument);

    if (command == "render")
        return keepRenders (folder) ? 0 : 1;

    if (command == "compare")
        return compareRenders (folder) ? 0 : 1;

    if (command == "play")
        return playForAProfiler (argument) ? 0 : 1;

    if (command.isNotEmpty())
    {
        // Status 2 marks a wrong command, apart from the 1 of a command that failed.
        std::fprintf (stderr, "usage: %s [render FOLDER | compare FOLDER | play WORD]\n", argv[0]);
        return 2;
    }

    // The library's services start with the first instance, as they would in a host.
    TemporaryLibrary::closeServices();
    // Has to come before the others: they make players of their own, after which no instance would
    // be the first.
    timeStartingUp();
    timeThePatches();
    timeLoadingASample (scratch);
    timeAPresetChange();
    return 0;
}
