#pragma once

#include <string>
#include <vector>

/*  Fills a library with as many presets and samples as a collector's, next to the installed ones, with some of each
    starred. The same every time, so that figures taken on two builds can be compared. The library's services must be
    open on a library that holds the installed one. */
namespace largeLibrary
{
struct GeneratedSample
{
    std::string name, uuid, tag;
};

/** Short samples across the tags, with their records. */
bool addSamples (int count, std::vector<GeneratedSample>& made);

/** Each preset is one of the installed ones under a new name, playing one of the given samples where it plays any. */
bool addPresets (int count, const std::vector<GeneratedSample>& samples);
} // namespace largeLibrary
