/*
 * Exports banks as packs and installs packs through a whole instrument, then compares the
 * library's files, records and sound with what is expected. Helpers build archives entry by entry,
 * with manifests and presets made by the program's own XML code, so that a test can also put in
 * paths, links or sizes of its choice. Such an archive goes to one file outside the library, and
 * import() installs it from there. Where nothing may change, takeStock() compares whole folder
 * trees before and after. Tests replace the instrument where it has to read the library afresh.
 */
#include "library/folders/SafeFiles.h"
#include "library/presets/Bank.h"
#include "library/presets/BankExportManager.h"
#include "library/presets/PackImporter.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/PresetManager.h"
#include "library/presets/WrappedXml.h"
#include "library/samples/SampleManager.h"
#include "tests/support/AudioFiles.h"
#include "tests/support/FactoryLibrary.h"
#include "tests/support/Instrument.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/TemporaryLibrary.h"
#include "tests/support/Threads.h"

#include <gtest/gtest.h>

#include <barrier>

namespace
{
using Entries = std::vector<std::pair<juce::String, juce::MemoryBlock>>;

// Places in a ZIP file's directory entry.
constexpr int sizeField = 24, attributesField = 38;

juce::MemoryBlock bytes (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

// Without a samplePath the manifest lists no sample. With one, the record goes in as a "sample"
// child, and source lets it claim any origin. release() hands the element to the document, which
// then owns it.
Entries::value_type manifest (const juce::String& bank, const juce::String& samplePath = {},
                              const juce::String& sampleUuid = "0123", const juce::String& source = "user")
{
    juce::XmlElement document ("brontal_pack");
    document.setAttribute ("name", bank);

    if (samplePath.isNotEmpty())
    {
        OMB_SampleInfo record;
        record.uuid = sampleUuid;
        record.local_path = samplePath;
        record.source = source;
        document.addChildElement (record.toPropertySet().createXml ("sample").release());
    }

    return { "brontal-pack.xml", omb::wrapXml (document) };
}

/** A preset file with one parameter, whose value tells one version of it from another. */
juce::MemoryBlock presetFile (const juce::String& name, const juce::String& uuid, float value,
                              const juce::String& sampleUuid = {})
{
    // Equal arguments have to give equal bytes, because a test compares an installed file with a
    // freshly made one.
    OMB_Preset preset;
    preset.name = name;
    preset.uuid = uuid;
    const auto document = preset.createXml();
    omb::addParameterXml (*document, "Out_out_0_Output1_level", value);

    if (sampleUuid.isNotEmpty())
        document->createNewChildElement ("sample")->setAttribute ("uuid", sampleUuid);

    return omb::wrapXml (*document);
}

juce::MemoryBlock contentsOf (const juce::File& file)
{
    juce::MemoryBlock contents;
    file.loadFileAsData (contents);
    return contents;
}

juce::String encodedContentsOf (const juce::File& file)
{
    return contentsOf (file).toBase64Encoding();
}

juce::String listFiles (const juce::File& folder)
{
    juce::StringArray names;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        names.add (file.getFileName());

    // Sorting with regard to case puts capitals first, which is why "Deep.veld" is expected ahead
    // of "bank.png".
    names.sort (false);
    return names.joinIntoString ("|");
}

juce::MemoryBlock zip (const Entries& entries)
{
    juce::ZipFile::Builder builder;

    // The builder takes over the stream that release() gives it. The stream keeps its own copy of
    // the contents, so it does not depend on the entries when writeToStream() reads it.
    for (const auto& [name, contents] : entries)
        builder.addEntry (std::make_unique<juce::MemoryInputStream> (contents, true).release(), 4, name,
                          juce::Time::getCurrentTime());

    juce::MemoryOutputStream stream;
    builder.writeToStream (stream, nullptr);
    return stream.getMemoryBlock();
}

/** Overwrites a field of the last entry. */
juce::MemoryBlock forge (juce::MemoryBlock archive, int field, juce::uint32 value)
{
    // The last directory entry is found by its signature, and the field lies a fixed number of
    // bytes after that. Only the directory changes, so for a forged size it disagrees with the
    // data. The archive is passed by value, which leaves the caller's as it was.
    const auto entry = std::string_view (archive.begin(), archive.getSize()).rfind ("PK\1\2");
    archive.copyFrom (&value, static_cast<int> (entry) + field, sizeof (value));
    return archive;
}

/** Whether any entry of the pack holds exactly what the file does. */
bool holdsContents (const juce::File& pack, const juce::File& file)
{
    const auto contents = contentsOf (file);
    juce::ZipFile archive (pack);

    for (int index = 0; index < archive.getNumEntries(); ++index)
    {
        juce::MemoryBlock entry;
        const std::unique_ptr<juce::InputStream> stream (archive.createStreamForEntry (index));

        // The comma reads the entry first and then compares. Entries are compared unpacked and
        // regardless of name, so a renamed copy is found too. One whose stream cannot be opened
        // counts as no match.
        if (stream != nullptr && (stream->readIntoMemoryBlock (entry), entry == contents))
            return true;
    }

    return false;
}

/** Whether any file below the folder holds exactly what the file does. */
bool holdsCopyOf (const juce::File& folder, const juce::File& file)
{
    const auto copies = [&] (const juce::File& other) { return other.hasIdenticalContentTo (file); };
    return std::ranges::any_of (folder.findChildFiles (juce::File::findFiles, true), copies);
}

juce::StringArray listEntries (const juce::File& pack)
{
    const juce::ZipFile archive (pack);
    juce::StringArray names;

    for (int index = 0; index < archive.getNumEntries(); ++index)
        names.add (archive.getEntry (index)->filename);

    names.sort (false);
    return names;
}

/** Every file in and beside the library but its database, with its size. */
juce::StringArray takeStock (const juce::File& folder = libraryFile (".."))
{
    // Compares by path and size and not by contents, so a test must use contents of another length
    // to notice an overwritten file. The default starts one folder above the library, to catch
    // what is written beside it.
    juce::StringArray stock;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true))
        if (! file.hasFileExtension ("db"))
            stock.add (file.getFullPathName() + " " + juce::String (file.getSize()));

    stock.sort (false);
    return stock;
}

// Holds one instrument, the pack file outside the library and the bank name from an import. The
// accessors refer into the current instrument, so what they return is invalid once instrument is
// replaced or reset. instrument is declared last and so is destroyed first, while the outside
// folder still exists.
class Packs : public testing::Test
{
protected:
    OMB_BankExportManager& packs() { return instrument->processor.getBankExportManager(); }
    OMB_PresetManager& presets() { return instrument->processor.getPresetManager(); }
    OMB_LevelManagerInterface& engine() { return instrument->engine(); }

    // Overwrites the same pack file on each call, so a test that needs an earlier archive has to
    // import it again.
    PackResult import (const juce::MemoryBlock& archive)
    {
        EXPECT_TRUE (omb::replaceFile (pack, archive));
        return packs().importPack (pack, importedName);
    }

    /** Saves the current sound, with a new sample "tone.wav" under a tag of its own. */
    void saveWithTone (const juce::String& name, double hertz)
    {
        // The same path is written again for each sound, so several samples come from a file
        // called tone.wav. at (0) throws if the import gave nothing, which ends the test before
        // the [0] below is reached.
        const auto imported =
            engine().importSampleFiles ({ writeToneFile (outside / "tone.wav", hertz).getFullPathName() }, false);
        ASSERT_TRUE (instrument->processor.getSampleManager().refileSample (*imported.at (0), "tone", name));
        // Loaded before the save, as the preset takes in the current sound with its sample.
        ASSERT_TRUE (
            engine().loadSampleByUuid (imported[0]->getInfo().uuid, OMB_LevelManagerInterface::storedRootNote, false));
        ASSERT_TRUE (presets().saveNewPreset (name, "Mine"));
    }

    /** A note of each preset in a bank, each from a new instrument. */
    std::vector<Signal> playBank (const juce::String& bank)
    {
        // The notes come in the order of the file names, so that two calls for equal banks can be
        // compared by index.
        std::vector<Signal> notes;
        auto files = omb::getBankFolder (bank).findChildFiles (juce::File::findFiles, false, "*.veld");
        files.sort();

        for (const auto& file : files)
        {
            // Destroys the old instrument before it makes a new one, so no tail or setting of an
            // earlier preset reaches this note.
            instrument.emplace();
            presets().loadPreset (OMB_Preset (file));
            instrument->noteOn (36);
            notes.push_back (instrument->render (8192).left);
        }

        // Leaves no instrument: a caller has to emplace one before it uses packs(), presets() or
        // engine() again. In return, the library can be exchanged while no instrument of the
        // fixture is using it.
        instrument.reset();
        return notes;
    }

    const TemporaryFolder outside;
    const juce::File pack = outside / "test.brontpack";
    juce::String importedName;
    std::optional<Instrument> instrument { std::in_place };
};
} // namespace

TEST_F (Packs, ABankSoundsTheSameInAnEmptyLibraryThoughItsSamplesShareAName)
{
    installFactoryLibrary();
    // The fixture's first instrument started before the factory files were there.
    instrument.emplace();
    ASSERT_TRUE (presets().saveNewPreset ("Installed", "Mine"));
    saveWithTone ("Low", 55.0);
    saveWithTone ("High", 110.0);
    // Has the same sample as "High", which the pack must hold only once: four presets go with
    // three sample files.
    ASSERT_TRUE (presets().saveNewPreset ("High again", "Mine"));

    ASSERT_EQ (packs().exportPack (omb::getBankFolder ("Mine"), pack), PackResult::exported);
    // The two samples called tone.wav get different names here, as the entries lie side by side
    // without folders.
    EXPECT_EQ (
        listEntries (pack).joinIntoString ("|"),
        "High again.veld|High.veld|Installed.veld|Low.veld|Warm Drum.wav|brontal-pack.xml|tone (2).wav|tone.wav");
    const auto original = playBank ("Mine");

    const TemporaryLibrary empty;
    instrument.emplace();

    // The second import must recognise what the first one installed and add nothing: there are
    // still four presets and three records.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ (packs().importPack (pack, importedName), PackResult::imported);

    EXPECT_EQ (importedName, "Mine");
    EXPECT_EQ (presets().getNumFilteredPresets(), 4);
    EXPECT_EQ (libraryFile ("Temp/Import").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    juce::StringArray records;

    for (const auto& record : instrument->processor.getSampleManager().getSamples())
        records.add (record.source + " " + record.local_path);

    // The factory sample keeps its source and folder, while the others are filed under the name of
    // the bank.
    EXPECT_EQ (records, juce::StringArray ("factory /Bass Drums/Warm Drum.wav", "DizuzIzorudud /Mine/tone.wav",
                                           "DizuzIzorudud /Mine/tone (2).wav"));

    const auto copy = playBank ("Mine");
    ASSERT_EQ (copy.size(), original.size());

    for (size_t index = 0; index < copy.size(); ++index)
    {
        // Loudness comes first, since two silent notes would also be equal.
        EXPECT_GT (measureRms (copy[index]), 0.01);
        EXPECT_EQ (maxDifference (copy[index], original[index]), 0.0);
    }
}

TEST_F (Packs, AFailedExportLeavesAnEarlierPack)
{
    // A bank with nothing but a cover has no presets, so there is nothing to export.
    ASSERT_TRUE (pack.replaceWithText ("earlier") && libraryFile ("Patches/Empty/bank.png").create());
    ASSERT_TRUE (presets().saveNewPreset ("a", "Full"));

    for (const auto* bank : { "Empty", "Favorites", ".." })
        EXPECT_EQ (packs().exportPack (omb::getBankFolder (bank), pack), PackResult::noPresets) << bank;

    // This bank has a preset, but the target lies below an ordinary file, so no folder can be made
    // for it.
    EXPECT_EQ (packs().exportPack (omb::getBankFolder ("Full"), pack.getChildFile ("below a file")),
               PackResult::exportFailed);
    EXPECT_EQ (pack.loadFileAsString(), "earlier");
}

TEST_F (Packs, ImportInstallsPresetsImagesAndThirdPartyFilesAndNothingElse)
{
    // The backslash in "ThirdParty\\Maker/b.txt" has to count as a separator on each platform.
    // run.sh is neither a preset nor the cover, and "Deeper" is not the third-party folder, so
    // neither of these entries is installed.
    EXPECT_EQ (import (zip ({ manifest ("New"),
                              { "a.veld", bytes ("1") },
                              { "bank.png", bytes ("2") },
                              { "run.sh", bytes ("3") },
                              { "ThirdParty/", {} },
                              { "ThirdParty\\Maker/b.txt", bytes ("4") },
                              { "Deeper/c.veld", bytes ("5") } })),
               PackResult::imported);

    EXPECT_EQ (libraryFile ("Patches/New").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
    EXPECT_EQ (libraryFile ("Patches/New/bank.png").loadFileAsString(), "2");
    EXPECT_EQ (libraryFile ("ThirdParty/Maker/b.txt").loadFileAsString(), "4");
    // The bank gets its sample tag although the pack has no sample.
    EXPECT_TRUE (engine().getSampleTags().contains ("New"));
}

TEST_F (Packs, APackBesideTheUsersBankRenewsItsOwnPresetsAndNeverReplacesTheirs)
{
    ASSERT_TRUE (presets().saveNewPreset ("Wobble", "My Subs"));
    const auto folder = libraryFile ("Patches/My Subs");
    // A file that cannot be read as a preset has no uuid to compare, so it must count as the
    // user's.
    ASSERT_TRUE (folder.getChildFile ("Broken.veld").replaceWithText ("damaged"));
    const auto usersWobble = encodedContentsOf (folder.getChildFile ("Wobble.veld"));

    // The first round puts the pack's presets beside the user's. The second has to find them by
    // uuid and overwrite them: otherwise more numbered copies would appear, and "Wobble (2).veld"
    // would still hold 0.25.
    for (const auto version : { 0.25f, 0.75f })
    {
        EXPECT_EQ (import (zip ({ manifest ("My Subs"),
                                  { "Wobble.veld", presetFile ("Wobble", "pack-wobble", version) },
                                  { "Broken.veld", presetFile ("Broken", "pack-broken", version) },
                                  { "Fresh.veld", presetFile ("Fresh", "pack-fresh", version) } })),
                   PackResult::imported)
            << version;
    }

    EXPECT_EQ (listFiles (folder), "Broken (2).veld|Broken.veld|Fresh.veld|Wobble (2).veld|Wobble.veld");
    EXPECT_EQ (encodedContentsOf (folder.getChildFile ("Wobble.veld")), usersWobble);
    EXPECT_EQ (folder.getChildFile ("Broken.veld").loadFileAsString(), "damaged");

    // A copy beside the user's preset carries the name of its own file, so that the two rows differ.
    for (const auto& [file, name, uuid] : { std::tuple ("Wobble (2).veld", "Wobble (2)", "pack-wobble"),
                                            std::tuple ("Broken (2).veld", "Broken (2)", "pack-broken"),
                                            std::tuple ("Fresh.veld", "Fresh", "pack-fresh") })
    {
        // Compared byte for byte: apart from the name, an installed copy is what the pack held in
        // its later version.
        EXPECT_EQ (encodedContentsOf (folder.getChildFile (file)), presetFile (name, uuid, 0.75f).toBase64Encoding())
            << file;
    }

    // Saved under the name and bank that it shows, the copy writes its own file.
    presets().loadPreset (OMB_Preset (folder.getChildFile ("Wobble (2).veld")));
    ASSERT_TRUE (presets().saveNewPreset (presets().getCurrentPreset().name, presets().getCurrentBankName()));
    EXPECT_EQ (presets().getCurrentPreset().path, folder.getChildFile ("Wobble (2).veld"));
    EXPECT_EQ (encodedContentsOf (folder.getChildFile ("Wobble.veld")), usersWobble);
}

TEST_F (Packs, AStarredPresetOfAPackSavedIntoItsOwnFileKeepsItsStarAndBecomesTheUsers)
{
    const auto folder = libraryFile ("Patches/Bank");
    const auto importPack = [&] {
        return import (zip ({ manifest ("Bank"), { "Wobble.veld", presetFile ("Wobble", "pack-wobble", 0.25f) } }));
    };

    ASSERT_EQ (importPack(), PackResult::imported);
    // Hides the fixture's packs() within this test. It holds what the file said before the star
    // was set, so the file is read again further down.
    const OMB_Preset packs (folder.getChildFile ("Wobble.veld"));
    ASSERT_TRUE (presets().setPresetFavorite (packs, true));
    presets().loadPreset (packs);
    ASSERT_TRUE (presets().saveNewPreset (packs.name, packs.bank));

    const OMB_Preset users (packs.path);
    EXPECT_TRUE (users.favourite);
    // The save gives the preset a new uuid, which is what makes the file the user's in the next
    // import.
    EXPECT_NE (users.uuid, packs.uuid);
    const auto usersWobble = encodedContentsOf (users.path);

    // Told apart from the pack's own by the uuid, it stays as the user saved it, and the pack's goes in beside it.
    ASSERT_EQ (importPack(), PackResult::imported);
    EXPECT_EQ (listFiles (folder), "Wobble (2).veld|Wobble.veld");
    EXPECT_EQ (encodedContentsOf (users.path), usersWobble);
    EXPECT_EQ (OMB_Preset (folder.getChildFile ("Wobble (2).veld")).uuid, "pack-wobble");
}

TEST_F (Packs, AReimportKeepsTheUsersFavouritesAndTheirOwnCover)
{
    const auto folder = libraryFile ("Patches/Bank");
    const auto packCover = outside / "pack.png", ownCover = outside / "own.png";
    ASSERT_TRUE (omb::writeBankImage (packCover, juce::Image (juce::Image::RGB, 80, 80, true)));
    // Red, while the pack's cover is black, so that the two files differ.
    juce::Image own (juce::Image::RGB, 80, 80, false);
    own.clear (own.getBounds(), juce::Colours::red);
    ASSERT_TRUE (omb::writeBankImage (ownCover, own));

    // Packs the same two presets with another parameter value, so that a renewed file can be told
    // from an untouched one.
    const auto importVersion = [&] (float version)
    {
        auto starred = presetFile ("Starred", "pack-starred", version);
        auto plain = presetFile ("Plain", "pack-plain", version);

        // The pack's maker had marked the plain one.
        const auto marked = omb::unwrapXml (plain.getData(), plain.getSize());
        marked->getChildByName ("info")->setAttribute ("favorited", "1");

        return import (zip ({ manifest ("Bank"),
                              { "Starred.veld", starred },
                              { "Plain.veld", omb::wrapXml (*marked) },
                              { "bank.png", contentsOf (packCover) } }));
    };

    ASSERT_EQ (importVersion (0.25f), PackResult::imported);
    EXPECT_TRUE (folder.getChildFile ("bank.png").hasIdenticalContentTo (packCover));

    // Sets both marks after the first import, the plain one against the maker's. The second import
    // has to keep them.
    for (const auto& [file, favourite] : { std::pair ("Starred.veld", true), std::pair ("Plain.veld", false) })
        ASSERT_TRUE (presets().setPresetFavorite (OMB_Preset (folder.getChildFile (file)), favourite));

    ASSERT_EQ (packs().setBankImage (folder, ownCover), PackResult::imageUpdated);
    ASSERT_EQ (importVersion (0.75f), PackResult::imported);

    for (const auto& [file, favourite] : { std::pair ("Starred.veld", true), std::pair ("Plain.veld", false) })
    {
        const auto document = omb::readWrappedXml (folder.getChildFile (file));
        EXPECT_EQ (OMB_Preset (folder.getChildFile (file)).favourite, favourite) << file;
        // 0.75 shows that the file was renewed, so its mark was not kept merely because the import
        // skipped it.
        EXPECT_EQ (document->getChildByName ("parameter")->getDoubleAttribute ("value"), 0.75) << file;
    }

    EXPECT_TRUE (folder.getChildFile ("bank.png").hasIdenticalContentTo (ownCover));
}

TEST_F (Packs, AHostileOrDamagedPackChangesNoFile)
{
    using enum PackResult;
    saveWithTone ("Kept", 55.0);
    // An ordinary file where the last case needs a folder for its samples.
    ASSERT_TRUE (libraryFile ("Samples/Blocked").create());
    const auto before = takeStock();
    // Has the name of a preset that the user already has in this bank, but a much shorter content,
    // so takeStock() notices if it is written.
    const Entries::value_type preset { "Kept.veld", bytes ("new contents") };
    // The preset is the last entry, which is the one that forge() changes.
    const auto sound = zip ({ manifest ("Mine"), preset });
    const auto absolutePath = libraryFile ("../escaped").getFullPathName();

    // Half an archive lacks the directory at its end, so not even the manifest is found. "short
    // entry" claims 100000 bytes for contents of 12. "absent sample" names a file that the user
    // has and the pack does not, and the library's file must not stand in for it.
    const std::tuple<const char*, juce::MemoryBlock, PackResult> cases[] {
        { "no ZIP", bytes ("text"), manifestMissing },
        { "cut short", { sound.getData(), sound.getSize() / 2 }, manifestMissing },
        { "no manifest", zip ({ preset }), manifestMissing },
        { "damaged manifest", zip ({ { "brontal-pack.xml", bytes ("<brontal_pack/>") }, preset }), manifestMissing },
        { "climbing entry", zip ({ manifest ("Mine"), preset, { "../../../../escaped", {} } }), importFailed },
        { "entry climbing later", zip ({ manifest ("Mine"), { "a\\..\\..\\..\\..\\..\\escaped", {} } }), importFailed },
        { "absolute entry", zip ({ manifest ("Mine"), { absolutePath, {} } }), importFailed },
        { "symbolic link", forge (sound, attributesField, 0xa1ed0000), importFailed },
        { "short entry", forge (sound, sizeField, 100000), importFailed },
        { "climbing bank", zip ({ manifest (".."), preset }), importFailed },
        { "absolute bank", zip ({ manifest (absolutePath), preset }), importFailed },
        { "climbing sample", zip ({ manifest ("Mine", "/../../escaped"), { "escaped", bytes ("x") }, preset }),
          importFailed },
        { "absent sample", zip ({ manifest ("Mine", "/Kept/tone.wav"), preset }), importFailed },
        { "no room for samples", zip ({ manifest ("Blocked"), preset }), sampleFolderFailed },
    };

    // The stock is compared after each case, so that a change is reported with the case that made
    // it.
    for (const auto& [description, archive, result] : cases)
    {
        EXPECT_EQ (import (archive), result) << description;
        EXPECT_EQ (takeStock(), before) << description;
    }

    // None of their files joins the next import, and its sample cannot take the place of the user's.
    const auto toneSize = libraryFile ("Samples/Kept/tone.wav").getSize();
    // "other" has 5 bytes, so a tone.wav overwritten by it would have another size.
    EXPECT_EQ (import (zip ({ manifest ("Next", "/Kept/tone.wav"), { "tone.wav", bytes ("other") } })), imported);
    // This pack has no preset of its own, so a file here would come from one of the packs before
    // it.
    EXPECT_EQ (libraryFile ("Patches/Next").getNumberOfChildFiles (juce::File::findFiles), 0);
    EXPECT_EQ (libraryFile ("Samples/Kept/tone.wav").getSize(), toneSize);
}

TEST_F (Packs, ACoverMustBeAWholeImageOfEightyPixelsSquare)
{
    const MessageLog messages (packs(), Delivery::asynchronous);
    const auto chosen = outside / "chosen.png";
    const auto choose = [&] (const char* bank, int width, int height)
    {
        EXPECT_TRUE (omb::writeBankImage (chosen, juce::Image (juce::Image::RGB, width, height, true)));
        return packs().setBankImage (omb::getBankFolder (bank), chosen);
    };

    // A folder called bank.png keeps the cover from being written there.
    ASSERT_TRUE (presets().createBankFolder ("Bank") && libraryFile ("Patches/Blocked/bank.png").createDirectory());
    EXPECT_EQ (choose ("Bank", 80, 80), PackResult::imageUpdated);
    EXPECT_EQ (choose ("Bank", 80, 81), PackResult::imageWrongSize);
    EXPECT_EQ (choose ("Favorites", 80, 80), PackResult::noSuchBank);
    EXPECT_EQ (choose ("Blocked", 80, 80), PackResult::imageNotWritten);

    // The eight bytes that each PNG starts with, and nothing after them: extension and start are
    // right, but there is no image.
    ASSERT_TRUE (chosen.replaceWithData ("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ (packs().setBankImage (omb::getBankFolder ("Bank"), chosen), PackResult::imageInvalid);

    EXPECT_EQ (omb::loadBankImage (libraryFile ("Patches/Bank/bank.png")).getBounds(), juce::Rectangle (80, 80));
    // Delivery is asynchronous, so the log is complete only after this.
    dispatchPendingMessages();
    // One message for the one change; the four refusals send none.
    EXPECT_EQ (messages.types(), std::vector { MessageType::bankImageChanged });
}

TEST_F (Packs, ANestedBankExportsItsOwnPresetsAndTakesItsOwnCoverBesideABankOfItsName)
{
    // Two banks called "Old", one inside "Bass" and one at the top. Code that went by the name
    // alone would mix them up.
    const auto nested = libraryFile ("Patches/Bass/Old"), top = libraryFile ("Patches/Old");
    ASSERT_TRUE (omb::replaceFile (nested.getChildFile ("Deep.veld"), presetFile ("Deep", "deep", 0.5f)));
    ASSERT_TRUE (omb::replaceFile (libraryFile ("Patches/Bass/Top.veld"), presetFile ("Top", "top", 0.5f)));
    ASSERT_TRUE (omb::replaceFile (top.getChildFile ("Shallow.veld"), presetFile ("Shallow", "shallow", 0.5f)));
    ASSERT_TRUE (omb::writeBankImage (top.getChildFile ("bank.png"), juce::Image (juce::Image::RGB, 80, 80, true)));
    const auto topCover = encodedContentsOf (top.getChildFile ("bank.png"));

    EXPECT_EQ (packs().exportPack (nested, pack), PackResult::exported);
    EXPECT_EQ (listEntries (pack).joinIntoString ("|"), "Deep.veld|brontal-pack.xml");

    const auto chosen = outside / "chosen.png";
    // Red, because the top bank's cover is black and the two must be told apart.
    juce::Image red (juce::Image::RGB, 80, 80, false);
    red.clear (red.getBounds(), juce::Colours::red);
    ASSERT_TRUE (omb::writeBankImage (chosen, red));
    EXPECT_EQ (packs().setBankImage (nested, chosen), PackResult::imageUpdated);

    EXPECT_EQ (OMB_Preset (nested.getChildFile ("Deep.veld")).getBankImageFile(), nested.getChildFile ("bank.png"));
    EXPECT_TRUE (nested.getChildFile ("bank.png").hasIdenticalContentTo (chosen));
    EXPECT_EQ (encodedContentsOf (top.getChildFile ("bank.png")), topCover);
    EXPECT_FALSE (libraryFile ("Patches/Bass/bank.png").exists());

    // A pack of that name goes to the top, and leaves the nested bank alone.
    EXPECT_EQ (import (zip ({ manifest ("Old"), { "Deep.veld", presetFile ("Deep", "pack-deep", 0.25f) } })),
               PackResult::imported);
    EXPECT_EQ (listFiles (nested), "Deep.veld|bank.png");
    EXPECT_EQ (listFiles (top), "Deep.veld|Shallow.veld|bank.png");
}

// Each round starts where no import has run yet, so that all of them make the shared folders at the same moment.
TEST_F (Packs, ImportsAtOnceAllMakeTheSharedFolderAndEachRemovesOnlyItsOwn)
{
    constexpr int importers = 8, rounds = 20, importsEach = 2;
    // Each thread has a manager and a list of results of its own, so that the threads meet only in
    // the files on the disk.
    std::array<OMB_SampleManager, importers> instruments;
    std::array<std::vector<PackResult>, importers> results;
    std::vector<juce::File> files;

    for (int i = 0; i < importers; ++i)
    {
        const auto bank = "Bank " + juce::String (i);
        files.push_back (outside / (bank + ".brontpack"));
        ASSERT_TRUE (omb::replaceFile (files.back(), zip ({ manifest (bank, "/" + bank + "/tone.wav"),
                                                            { "tone.wav", bytes ("audio") },
                                                            { "a.veld", presetFile ("a", bank, 0.5f) } })));
    }

    for (int round = 0; round < rounds; ++round)
    {
        // Removes the folder that the round before made; otherwise only the first round would test
        // its creation.
        ASSERT_TRUE (libraryFile ("Temp").deleteRecursively());
        // Declared before threads, so that it is destroyed after them.
        std::barrier start (importers);
        std::vector<std::unique_ptr<TestThread>> threads;

        // Each thread takes its own copy of i, since the loop goes on counting while the thread
        // runs.
        for (int i = 0; i < importers; ++i)
            threads.push_back (std::make_unique<TestThread> (
                [&, i]
                {
                    start.arrive_and_wait();

                    // The second import can overlap with another thread that is clearing up after
                    // its first, which must not take the shared folder away.
                    for (int time = 0; time < importsEach; ++time)
                        results[i].push_back (PackImporter (instruments[i]).install (files[i]));
                }));
    }

    for (const auto& outcomes : results)
        EXPECT_EQ (std::ranges::count (outcomes, PackResult::imported), rounds * importsEach);

    EXPECT_TRUE (libraryFile ("Temp/Import").isDirectory());
    EXPECT_EQ (libraryFile ("Temp/Import").getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

TEST_F (Packs, ASamplePathInAPackNeverLeadsOutOfTheLibrary)
{
    const auto secret = writeToneFile (outside / "secret.wav", 440.0, 0.1);
    const auto native = secret.getFullPathName();
    // Taken with the secret in place but before a pack is written, which is why the pack is
    // deleted ahead of the comparison at the end.
    const auto outsideBefore = takeStock (outside.get());
    std::vector secrets { secret };

#if ! JUCE_WINDOWS
    // The tests' own home, where "~" leads.
    const juce::File home ("~/secret.wav");
    secrets.push_back (writeToneFile (home, 220.0, 0.1));
#endif

    // The same file as this platform, the other platform and a network would name it, in a record that claims to be
    // the user's own or the installed library's.
    const std::pair<juce::String, const char*> records[] {
        { native, OMB_SampleInfo::userSource },
        { native, OMB_SampleInfo::factorySource },
        { native.replaceCharacter ('\\', '/'), OMB_SampleInfo::userSource },
        { "~/secret.wav", OMB_SampleInfo::userSource },
        { "\\\\localhost\\" + native.replaceCharacter (':', '$'), OMB_SampleInfo::userSource },
        { "\\\\?\\" + native, OMB_SampleInfo::userSource },
        { "/../" + secret.getRelativePathFrom (libraryFile ("Samples")), OMB_SampleInfo::userSource },
    };

    // Which of them a platform takes in does not matter here, only what it reads.
    for (int index = 0; const auto& [path, source] : records)
    {
        // Each record has a uuid of its own and a preset that refers to it, so that the export has
        // to look for each sample that was taken in.
        const auto uuid = "secret " + juce::String (index++);
        import (zip ({ manifest ("Bank", path, uuid, source),
                       { "secret.wav", bytes ("the pack's own") },
                       { uuid + ".veld",
                         presetFile (uuid, uuid, 0.5f, uuid) } }));
    }

    // Their files go missing from the library, and the instrument starts again.
    for (const auto& record : instrument->processor.getSampleManager().getSamples())
        OMB_SampleManager::getSampleFile (record).deleteFile();

    // Starts again without the sample files, so that an export which went by a stored path would
    // have to read the file outside.
    instrument.emplace();
    ASSERT_EQ (packs().exportPack (omb::getBankFolder ("Bank"), pack), PackResult::exported);

    for (const auto& file : secrets)
    {
        // Contents are compared and not names, because the pack's own file is called secret.wav
        // too.
        EXPECT_FALSE (holdsContents (pack, file)) << file.getFullPathName();
        EXPECT_FALSE (holdsCopyOf (libraryFile (".."), file)) << file.getFullPathName();
    }

#if ! JUCE_WINDOWS
    home.deleteFile();
#endif

    pack.deleteFile();
    // Also shows that deleting the records' files above did not reach the secret itself.
    EXPECT_EQ (takeStock (outside.get()), outsideBefore);
}
