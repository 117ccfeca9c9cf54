#pragma once

#include "library/samples/SampleInfo.h"
#include "library/sql/SqlDatabase.h"

/** The library's database as another program sees it. */
class OutsideConnection
{
public:
    OutsideConnection();

    /** The first column of every row. Fails the test when the statement does. */
    juce::StringArray run (const juce::String& statement);

    /** From now on every insert, update and delete on the table fails, as on a full or read-only disk. */
    void refuseWrites (const juce::String& table = "samples");

private:
    SqlDatabase database;
};

/** A record named after its uuid, for the file of that name in the tag's folder. Nothing is written. */
OMB_SampleInfo makeRecord (const juce::String& uuid, const juce::String& tag = "Bass");
