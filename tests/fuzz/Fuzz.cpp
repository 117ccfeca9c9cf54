// A libFuzzer target for everything that the instrument reads from outside: the first byte of an input says what the
// rest becomes. Built with -DBRONTAL_SANITIZE=fuzzer and clang; run with a folder of seeds, which
// BRONTAL_FUZZ_SEEDS=folder writes from the installed library.

#include "core/processor/Processor.h"
#include "core/settings/ModelManager.h"
#include "library/folders/FileManager.h"
#include "library/presets/Bank.h"
#include "library/presets/PackExporter.h"
#include "library/presets/PackImporter.h"
#include "library/presets/PackResult.h"
#include "library/presets/Preset.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/PresetManager.h"
#include "library/presets/WrappedXml.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleManager.h"
#include "tests/support/Instrument.h"
#include "tools/InstalledLibrary.h"

#include <cstdlib>

namespace
{
// The order is part of the input format, since the first byte is cast straight to one of these: 0
// is a state, 2 a pack, 6 the settings. Inserting a value before others would give saved inputs
// another meaning. count is the bound that LLVMFuzzerTestOneInput checks against, so it has to
// stay last.
enum class Kind
{
    state,
    preset,
    pack,
    image,
    audio,
    database,
    settings,
    count
};

// Holds paths alone; the folders are made in LLVMFuzzerInitialize and startLibrary. root comes
// first because library and home are derived from it, and checkNothingOutside relies on those two
// being its only children.
struct Scratch
{
    const juce::File root =
        juce::File::getSpecialLocation (juce::File::tempDirectory)
            .getChildFile ("brontal-fuzz-" + juce::String (juce::Time::getCurrentTime().toMilliseconds()));
    const juce::File library = root.getChildFile ("Library"), home = root.getChildFile ("home");
    const juce::File generated { BRONTAL_GENERATED_LIBRARY };
};

// Neither is destroyed at exit, after JUCE's own statics have gone.
Scratch* scratch = nullptr;
Instrument* instrument = nullptr;

// Aborting makes libFuzzer report the input as a crash and save it, so a broken rule is kept just
// as a memory error is.
void fail (const char* what)
{
    fprintf (stderr, "%s\n", what);
    std::abort();
}

// Rebuilds the instrument on a freshly installed database and settings file. The instrument goes
// first, then the two singletons, and then the files are replaced. The callback runs after the
// installation, so that its file takes the place of the installed one, and before the new
// instrument starts.
void startLibrary (const std::function<void()>& beforeInstrument = {})
{
    delete std::exchange (instrument, nullptr);
    OMB_PersistentStore::deleteInstance();
    OMB_FileManager::deleteInstance();

    // Whatever else an input has added stays; the installation brings back only what is missing.
    scratch->library.getChildFile ("Brontal.db").deleteFile();
    scratch->library.getChildFile ("settings.xml").deleteFile();
    scratch->library.createDirectory();

    if (! installLibrary (scratch->generated))
        fail ("The generated library is missing: build brontal_installed_library.");

    if (beforeInstrument)
        beforeInstrument();

    instrument = new Instrument();
}

/** Plays a note through whatever the input left, which must stay finite. */
void play()
{
    // Silences notes that an earlier input may have left sounding, so that the check below hears
    // this one.
    instrument->engine().allNotesOff();
    const auto sound = instrument->play (40, 0.05, 0.05);

    if (! isFinite (sound.left) || ! isFinite (sound.right))
        fail ("Non-finite output");
}

/** Nothing may appear beside the library, nor in the home folder. */
void checkNothingOutside()
{
    // The search is not recursive: it counts the direct children of root, which must be library
    // and home. A third entry fails, and so does a library that has been deleted, as that leaves
    // one.
    const auto besides = scratch->root.findChildFiles (juce::File::findFilesAndDirectories, false);

    if (besides.size() != 2 || scratch->home.getNumberOfChildFiles (juce::File::findFilesAndDirectories) != 0)
        fail ("Something was written outside the library");
}

// Puts an input's body into the library in place of the previous file of that name. For an empty
// body JUCE's replaceWithData deletes the file, so the result may name nothing on disk and the
// caller then tries a missing file.
juce::File write (const juce::String& relativePath, const uint8_t* data, size_t size)
{
    const auto file = scratch->library.getChildFile (relativePath);
    file.getParentDirectory().createDirectory();
    file.replaceWithData (data, size);
    return file;
}

void writeSeeds (const juce::File& folder)
{
    folder.createDirectory();
    const auto seed = [&] (Kind kind, const juce::String& name, const juce::MemoryBlock& body)
    {
        juce::MemoryBlock bytes;
        // Copies one byte of the wider enum, which is its value on a little-endian machine:
        // Kind::image gives 3.
        bytes.append (&kind, 1);
        bytes.append (body.getData(), body.getSize());
        folder.getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize());
    };
    const auto fileSeed = [&] (Kind kind, const juce::String& name, const juce::File& file)
    {
        juce::MemoryBlock body;
        file.loadFileAsData (body);
        seed (kind, name, body);
    };

    startLibrary();
    seed (Kind::state, "state", instrument->getState());

    for (const auto& preset :
         scratch->library.getChildFile ("Patches").findChildFiles (juce::File::findFiles, true, "*.veld"))
        fileSeed (Kind::preset, "preset-" + preset.getFileNameWithoutExtension(), preset);

    // Short sounds in each format, which the fuzzer can mutate quickly.
    for (const auto& format : { ".wav", ".aiff", ".flac", ".ogg" })
    {
        juce::AudioBuffer<float> tone (2, 300);

        for (int i = 0; i < tone.getNumSamples(); ++i)
            tone.setSample (i % 2, i, std::sin (0.1f * static_cast<float> (i)));

        juce::AudioFormatManager formats;
        formats.registerBasicFormats();
        juce::MemoryBlock body;
        // The writer owns the stream once createWriterFor succeeds, hence the raw pointer and the
        // delete in the other branch. The writer is destroyed at the end of the if statement,
        // which completes the file in body before a seed is made from it.
        auto* stream = new juce::MemoryOutputStream (body, false);

        if (const std::unique_ptr<juce::AudioFormatWriter> writer {
                formats.findFormatForFileExtension (format)->createWriterFor (stream, 48000.0, 2, 16, {}, 0) })
            writer->writeFromAudioSampleBuffer (tone, 0, tone.getNumSamples());
        else
            delete stream;

        seed (Kind::audio, juce::String ("audio") + format, body);
    }

    fileSeed (Kind::database, "database", scratch->library.getChildFile ("Brontal.db"));
    fileSeed (Kind::settings, "settings", OMB_ModelManager::getSettingsFile());

    // A bank of one preset without a sample.
    const auto pack = scratch->root.getChildFile ("seed.brontpack");
    const auto bank = scratch->library.getChildFile ("Patches/Seed");
    bank.createDirectory();
    omb::writeWrappedXml (bank.getChildFile ("One.veld"), *omb::createDefaultPresetXml());

    if (PackExporter (bank).writeTo (pack) == PackResult::exported)
        fileSeed (Kind::pack, "pack", pack);

    pack.deleteFile();

    juce::Image image (juce::Image::RGB, 80, 80, true);
    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream (image, png);
    seed (Kind::image, "image.png", png.getMemoryBlock());
}

void runOne (Kind kind, const uint8_t* data, size_t size)
{
    switch (kind)
    {
        case Kind::state:
            instrument->processor.setStateInformation (data, static_cast<int> (size));
            play();
            break;

        case Kind::preset:
        {
            const auto file = write ("Patches/Fuzz/input.veld", data, size);
            instrument->processor.getPresetManager().loadPreset (OMB_Preset (file));
            play();
            break;
        }

        case Kind::pack:
        {
            const auto file = write ("input.brontpack", data, size);
            // Refusing a damaged pack is a proper answer, so the result is dropped; what counts is
            // a crash or a file outside the library.
            std::ignore = PackImporter (instrument->processor.getSampleManager()).install (file);
            file.deleteFile();
            break;
        }

        case Kind::image: std::ignore = omb::loadBankImage (write ("input.png", data, size)); break;

        case Kind::audio:
        {
            const auto file = write ("input.wav", data, size);
            const auto imported = instrument->engine().importSampleFiles ({ file.getFullPathName() }, true);

            // The list may be empty or hold a null when the bytes give no sample; play() then uses
            // whatever the sampler held before.
            if (! imported.empty() && imported.front() != nullptr)
                instrument->engine().loadSampleIntoSampler (imported.front(), false);

            play();
            break;
        }

        case Kind::database:
            // The input has to be in place before the instrument is built, so it is written from
            // the callback.
            startLibrary ([&] { write ("Brontal.db", data, size); });
            std::ignore = instrument->engine().getNumSamples();
            // Index 0 is asked for even when the database lists no samples, which tries the lookup
            // on an empty library too.
            instrument->engine().loadSampleByIndex (0);
            play();
            break;

        case Kind::settings:
            startLibrary ([&] { write ("settings.xml", data, size); });
            play();
            break;

        case Kind::count: break;
    }

    checkNothingOutside();
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // Never shut down: JUCE's own statics go first at exit.
    new juce::ScopedJuceInitialiser_GUI();
    scratch = new Scratch;
    scratch->home.createDirectory();
    // Both variables have to be set before the first startLibrary(), here or in writeSeeds(), so
    // that the scratch folders are used from the start.
    setenv ("HOME", scratch->home.getFullPathName().toRawUTF8(), 1);
    setenv (OMB_FileManager::rootVariable, scratch->library.getFullPathName().toRawUTF8(), 1);

    if (const auto* seeds = std::getenv ("BRONTAL_FUZZ_SEEDS"))
    {
        writeSeeds (juce::File (seeds));
        std::_Exit (0);
    }

    startLibrary();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Returning -1 keeps an input out of libFuzzer's corpus. That applies to an empty input and to
    // a first byte of 7 or more.
    if (size == 0 || data[0] >= static_cast<uint8_t> (Kind::count))
        return -1;

    const auto kind = static_cast<Kind> (data[0]);
    runOne (kind, data + 1, size - 1);

    // A state, a preset or a sample may have changed the instrument for the inputs that follow.
    if (kind != Kind::image && kind != Kind::pack && kind != Kind::database && kind != Kind::settings)
        instrument->processor.getPresetManager().loadDefaultPreset();

    return 0;
}
