/*
 * Checks how sample records become menu rows, and which file names the chooser accepts. build()
 * takes the samples, the known tags, the favourites and the recent samples; describe() flattens
 * each resulting submenu into one string, so a single comparison covers order, ids, texts and
 * stars. Whether a record's file exists on disk decides if its row reads as missing, which is why
 * withFile() creates files.
 */
#include "ui/browser/samples/SampleMenu.h"

#include "library/samples/SampleManager.h"
#include "tests/support/Database.h"
#include "ui/browser/samples/SampleChooser.h"

#include <gtest/gtest.h>

namespace
{
OMB_SampleInfo withFile (const OMB_SampleInfo& record)
{
    EXPECT_TRUE (OMB_SampleManager::getSampleFile (record).create());
    return record;
}

// A star stands for a favourite, and the number in front of the text is the row's id.
std::string describe (const SampleMenu::TagSubMenuPair& menu)
{
    auto text = menu.name + ":";

    for (const auto& row : menu.rows)
        text << " [" << row.id << " " << row.text << (row.isFavourite ? "*]" : "]");

    return text.toStdString();
}
} // namespace

TEST (SampleMenu, ListsEverySampleUnderItsTagEvenOneThatTheLibraryLacks)
{
    auto untagged = withFile (makeRecord ("d"));
    untagged.primaryTag = {};

    const std::vector samples { withFile (makeRecord ("a")), makeRecord ("b"), withFile (makeRecord ("c", "Stray")),
                                untagged };
    // Ids under the tags are the index in samples plus one. Kicks stays although it is empty, the
    // blank tag is dropped, and Stray, which is not in the list, is added behind the known ones.
    const auto menu = SampleMenu::build (samples, { "Kicks", "", "Bass" }, { "b", "c" }, { samples[2], samples[0] });

    std::vector<std::string> tags;
    std::ranges::transform (menu.tags, std::back_inserter (tags), describe);

    EXPECT_EQ (tags, (std::vector<std::string> { "Kicks:", "Bass: [1 a] [2 b - missing!*]", "Stray: [3 c*]",
                                                 "Untagged: [4 d]" }));
    // The favourite b is left out because its file is missing. The id of c is 20000 plus its
    // index, 2.
    EXPECT_EQ (describe (menu.favourites), "Favorites: [20002 c*]");
    EXPECT_EQ (describe (menu.recent), "Recent samples: [10000 1.  c] [10001 2.  a]");
    EXPECT_EQ (menu.findRow (menu.clearId), nullptr);
    EXPECT_EQ (menu.findRow (menu.importId), nullptr);
}

TEST (SampleMenu, IdsStayApartInALibraryOfMoreThanTenThousand)
{
    std::vector<OMB_SampleInfo> samples (10000);
    samples.back().uuid = "last";

    const auto menu = SampleMenu::build (samples, {}, {}, { makeRecord ("a"), makeRecord ("b"), makeRecord ("c") });

    // Here 10000 belongs to the last sample, although it is the first recent row's id in the small
    // library above. Fixed id ranges would make the two collide.
    EXPECT_EQ (menu.findRow (10000)->record.uuid, "last");
    EXPECT_EQ (menu.findRow (menu.clearId), nullptr);
    EXPECT_EQ (menu.findRow (menu.importId), nullptr);
}

TEST (SampleChooser, OffersAudioFilesWhateverTheCaseOfTheirExtension)
{
    const auto patterns = juce::StringArray::fromTokens (SampleChooser::getPatterns(), ";", {});

    for (const juce::String name : { "a.wav", "a.WAV", "a.aif", "a.AIF", "a.aiff", "a.AIFF", "a.MP3" })
    {
        // Where file names are case-sensitive the match is too, so the patterns themselves must
        // then cover both spellings.
        const auto matches = [&] (auto& pattern)
        { return name.matchesWildcard (pattern, ! juce::File::areFileNamesCaseSensitive()); };
        EXPECT_TRUE (std::ranges::any_of (patterns, matches)) << name;
    }
}
