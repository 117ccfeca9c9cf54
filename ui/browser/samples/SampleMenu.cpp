/*
 * Turns the sample library into rows grouped by tag, along with recent and favourite rows, and
 * gives each a number by which a menu choice can be traced back to its sample. build() makes the
 * whole structure in one pass over each list, and the find functions search the result. The three
 * kinds of row have separate id ranges, so the same sample can appear in several places.
 */
#include "ui/browser/samples/SampleMenu.h"

#include "library/samples/SampleManager.h"

#include <unordered_set>

namespace
{
using Row = SampleMenu::Row;
using SubMenus = std::vector<SampleMenu::TagSubMenuPair>;

/** Library rows count from 1, recent rows from here and favourites from twice this, unless the library needs more. */
constexpr int idsPerSection = 10000;

// The reference is good until another sub-menu is added, which may move the vector's contents, so
// use it at once.
std::vector<Row>& findOrAddRows (SubMenus& menus, const juce::String& tag)
{
    const auto name = tag.isNotEmpty() ? tag : "Untagged";
    const auto found = std::ranges::find (menus, name, &SubMenus::value_type::name);

    return found != menus.end() ? found->rows : menus.emplace_back (SubMenus::value_type { name, {} }).rows;
}

template <typename Predicate>
const Row* findIn (std::span<const SampleMenu::TagSubMenuPair> menus, Predicate matches)
{
    for (const auto& menu : menus)
        if (const auto row = std::ranges::find_if (menu.rows, matches); row != menu.rows.end())
            return &*row;

    return nullptr;
}
} // namespace

SampleMenu SampleMenu::build (const std::vector<OMB_SampleInfo>& samples, const juce::StringArray& tagNames,
                              const juce::StringArray& favouriteUuids, const std::vector<OMB_SampleInfo>& recentSamples)
{
    const auto numSamples = static_cast<int> (samples.size());
    const std::unordered_set<juce::String> starred (favouriteUuids.begin(), favouriteUuids.end());

    SampleMenu menu;
    // With 3 samples the rows take 1 to 3, clearing gets 4 and importing 5.
    menu.clearId = numSamples + 1;
    menu.importId = numSamples + 2;

    // With 12000 samples importing has id 12002, so recent rows start at 12003 and favourites at
    // 24006.
    const auto firstRecentId = std::max (idsPerSection, menu.importId + 1);
    const auto firstFavouriteId = 2 * firstRecentId;

    // Adding the tags first fixes their order and gives a sub-menu even to a tag without samples.
    for (const auto& tag : tagNames)
        if (tag.isNotEmpty())
            findOrAddRows (menu.tags, tag);

    for (int index = 0; const auto& record : samples)
    {
        Row row { .id = index + 1, .text = record.name, .record = record };
        row.isFavourite = starred.contains (record.uuid);
        row.isMissing = ! OMB_SampleManager::getSampleFile (record).existsAsFile();

        if (row.isMissing)
            row.text += " - missing!";
        else if (row.isFavourite)
            menu.favourites.rows.emplace_back (row).id = firstFavouriteId + index;

        // The row is moved from here, so the favourites' copy has to be made before this. That
        // copy differs in its id alone.
        findOrAddRows (menu.tags, record.primaryTag).push_back (std::move (row));
        ++index;
    }

    for (int index = 0; const auto& record : recentSamples)
    {
        const auto text = juce::String (index + 1) + ".  " + record.name;
        // Neither the file nor the star is looked up for a recent row, so both of those flags stay
        // false.
        menu.recent.rows.push_back ({ .id = firstRecentId + index, .text = text, .record = record, .isRecent = true });
        ++index;
    }

    return menu;
}

const Row* SampleMenu::findRow (int id) const
{
    const auto hasId = [id] (const Row& row) { return row.id == id; };

    // Each of these is a single sub-menu, passed as a span of one so that the same search serves.
    // The pointer found leads into this menu and lasts no longer than its rows do.
    for (const auto* menu : { &recent, &favourites })
        if (const auto* row = findIn ({ menu, 1 }, hasId))
            return row;

    return findIn (tags, hasId);
}

const Row* SampleMenu::findTaggedRow (const juce::String& uuid) const
{
    return findIn (tags, [&] (const Row& row) { return row.record.uuid == uuid; });
}
