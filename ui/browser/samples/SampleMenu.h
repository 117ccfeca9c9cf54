#pragma once

#include "library/samples/SampleInfo.h"

#include <vector>

/** What the sample menu lists, and what each item id stands for, as the library was when it was made. */
struct SampleMenu
{
    struct Row
    {
        int id = 0;
        juce::String text;
        OMB_SampleInfo record;
        bool isRecent = false, isFavourite = false, isMissing = false;
    };

    struct TagSubMenuPair
    {
        juce::String name;
        std::vector<Row> rows;
    };

    /** Looks for every sample's file. A sample whose tag is not among the tags gets a sub-menu after theirs. */
    static SampleMenu build (const std::vector<OMB_SampleInfo>& samples, const juce::StringArray& tagNames,
                             const juce::StringArray& favouriteUuids, const std::vector<OMB_SampleInfo>& recentSamples);

    /** These two give null when there is none. The second looks only under the tags. */
    const Row* findRow (int id) const;
    const Row* findTaggedRow (const juce::String& uuid) const;

    TagSubMenuPair recent { "Recent samples", {} }, favourites { "Favorites", {} };
    std::vector<TagSubMenuPair> tags;
    int clearId = 1, importId = 2;
};
