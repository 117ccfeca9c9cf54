/*
 * Copies a record to and from a property set by walking sampleTextFields, so both directions carry
 * the same text fields; the two numbers are named by hand.
 */
#include "library/samples/SampleInfo.h"

#include "library/samples/SampleTextFields.h"

juce::String OMB_SampleInfo::makeLocalPath (const juce::String& tag, const juce::String& fileName)
{
    return "/" + tag + "/" + fileName;
}

juce::PropertySet OMB_SampleInfo::toPropertySet() const
{
    juce::PropertySet properties;

    for (const auto& field : sampleTextFields)
        properties.setValue (field.name, this->*field.member);

    properties.setValue ("detectedPitch", detectedPitch);
    properties.setValue ("itemId", itemId);
    return properties;
}

void OMB_SampleInfo::fromPropertySet (const juce::PropertySet& properties)
{
    // A missing key also overwrites a default such as "not-set" with empty text.
    for (const auto& field : sampleTextFields)
        this->*field.member = properties.getValue (field.name);

    detectedPitch = properties.getDoubleValue ("detectedPitch");
    itemId = properties.getIntValue ("itemId");
}
