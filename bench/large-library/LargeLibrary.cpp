/*
 * Fills the open library in two steps. addSamples synthesises each sound, stores its record and
 * hands back its uuid; addPresets then copies the factory presets under new names and points them
 * at those uuids, so it runs second. Names, banks and stars follow from the running index and
 * uuids from fixed seeds, so nothing depends on the moment of the run. Both stop at the first
 * failure and leave in place what they had already written.
 */
#include "bench/large-library/LargeLibrary.h"

#include "library/folders/FileManager.h"
#include "library/folders/SafeFiles.h"
#include "library/presets/Bank.h"
#include "library/presets/PresetDocument.h"
#include "library/presets/WrappedXml.h"
#include "library/samples/PersistentStore.h"
#include "library/samples/SampleFiles.h"
#include "tools/FactoryBank.h"
#include "tools/FactorySamples.h"

namespace
{
constexpr int numBanks = 8;
constexpr int favouriteEvery = 9;
constexpr double sampleSeconds = 0.1;

const juce::StringArray adjectives { "Dark",  "Warm",  "Deep",  "Round", "Gritty", "Hollow", "Wide",  "Soft",
                                     "Heavy", "Tight", "Dusty", "Sharp", "Smooth", "Broken", "Early", "Late" };
const juce::StringArray nouns { "Sub",  "Drum", "Pulse", "Growl", "Pluck", "Drone", "Thump", "Wobble",
                                "Reed", "Boom", "Tail",  "Hum",   "Stab",  "Slide", "Knock", "Swell" };
const juce::StringArray extraTags { "Reese", "Plucks", "Growls", "Found Sounds" };

/** Two words that recur, as in a real library, and the number that keeps each name apart. */
juce::String makeName (int index)
{
    // The first word changes with each index and the second after every 16, so index 17 gives
    // "Warm Drum 0018". The pairs recur after 256 names.
    return adjectives[index % adjectives.size()] + " " + nouns[(index / adjectives.size()) % nouns.size()] + " "
           + juce::String (index + 1).paddedLeft ('0', 4);
}

juce::String makeUuid (juce::Random& random)
{
    // The bytes come from the caller's seeded generator, since a default-made juce::Uuid would
    // differ in every run.
    juce::uint8 bytes[16];
    random.fillBitsRandomly (bytes, sizeof (bytes));
    return juce::Uuid (bytes).toString();
}

} // namespace

namespace largeLibrary
{
bool addSamples (int count, std::vector<GeneratedSample>& made)
{
    auto& store = *OMB_PersistentStore::getInstance();
    auto tags = store.getTags();

    // The copy in tags was taken before these are added, so they are appended to it by hand below.
    for (const auto& tag : extraTags)
        if (! store.addTagIfMissing (tag))
            return false;

    tags.addArray (extraTags);
    juce::Random random (7);

    for (int index = 0; index < count; ++index)
    {
        made.push_back ({ makeName (index).toStdString(), makeUuid (random).toStdString(),
                          tags[index % tags.size()].toStdString() });
        // The recipe is handed pointers into these strings. They stay valid because nothing more
        // is added to made in this round.
        const auto& sample = made.back();

        // Index 30 gives 24 + 6 = 30 here and 1 harmonic below. As 6 divides 24, the pair of
        // values repeats every 24 samples.
        SampleRecipe recipe { sample.name.c_str(), sample.uuid.c_str(), sample.tag.c_str(), 24 + index % 24,
                              sampleSeconds };
        recipe.numHarmonics = 1 + index % 6;
        recipe.decaySeconds = 0.05;

        auto record = recipe.createRecord();
        record.source = OMB_SampleInfo::userSource;

        // The file is written before its record, so a failed write leaves no record without a
        // file. Starring names the record by uuid and so comes after the insertion; indexes 0, 9,
        // 18 and so on are starred.
        if (! recipe.writeTo (omb::resolveSamplePath (record.local_path)) || ! store.insertSampleInfo (record)
            || (index % favouriteEvery == 0 && ! store.setFavorite (record.uuid, true)))
            return false;
    }

    return true;
}

/** Each preset is one of the installed ones under a new name, playing one of the new samples where it plays any. */
bool addPresets (int count, const std::vector<GeneratedSample>& samples)
{
    const auto factoryFolder = omb::getBankFolder (factoryBankName);
    std::vector<std::unique_ptr<juce::XmlElement>> designs;

    for (const auto& file : factoryFolder.findChildFiles (juce::File::findFiles, false, "*.veld"))
        if (auto document = omb::readWrappedXml (file))
            designs.push_back (std::move (document));

    // An empty list would make the modulo in the loop divide by zero.
    if (designs.empty())
        return false;

    juce::Random random (11);

    for (int index = 0; index < count; ++index)
    {
        // Multiplying first spreads the presets in even runs: of 2000, indexes 0 to 249 go to
        // Collection 1 and 1750 to 1999 to Collection 8.
        const auto bank = "Collection " + juce::String (1 + index * numBanks / count);
        const auto folder = omb::getBankFolder (bank);
        const auto name = makeName (index);

        if (! folder.isDirectory()
            && (! folder.createDirectory().wasOk()
                || ! omb::copyFile (omb::getBankImageFile (factoryBankName), omb::getBankImageFile (bank))))
            return false;

        // A deep copy, because the same design serves again once the index has gone through them
        // all.
        juce::XmlElement document (*designs[static_cast<size_t> (index) % designs.size()]);

        if (auto* info = document.getChildByName (PresetXml::info))
        {
            info->setAttribute (PresetXml::name, name);
            info->setAttribute (PresetXml::uuid, makeUuid (random));
            info->setAttribute (PresetXml::favourite, index % favouriteEvery == 0 ? "1" : "0");
        }

        if (auto* sample = document.getChildByName (PresetXml::sample); sample != nullptr && ! samples.empty())
            sample->setAttribute (PresetXml::uuid,
                                  juce::String (samples[static_cast<size_t> (index) % samples.size()].uuid));

        if (! omb::writeWrappedXml (omb::getPresetFile (folder, name), document))
            return false;
    }

    return true;
}
} // namespace largeLibrary
