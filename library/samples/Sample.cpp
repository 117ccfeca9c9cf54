/*
 * Holds the audio of one sample together with its record, tuning and cycle analyses. The
 * constructor reads the audio and finds the zero crossings, which stay fixed; the rest can be set
 * later. infoLock guards the record, while the analyses are made once under analysisLock and then
 * published through the analysed flag, so that getCycleAnalysis needs no lock.
 */
#include "library/samples/Sample.h"

#include "core/common/Notes.h"
#include "library/samples/AudioReading.h"

namespace
{
using omb::CycleAnalysis;

const CycleAnalysis::Ptr noAnalysis;

/** Far beyond any keyboard, yet every frequency and every ratio of two stays finite and above 0. */
int limitNote (int note) noexcept
{
    return std::clamp (note, -128, 255);
}

std::vector<ZeroCrossing> findCrossings (const juce::AudioBuffer<float>& audio)
{
    if (audio.getNumChannels() == 0)
        return {};

    return OMB_AudioAnalyzer::findZeroCrossings (
        { audio.getReadPointer (0), static_cast<std::size_t> (audio.getNumSamples()) });
}

std::vector<float> listPositions (const std::vector<ZeroCrossing>& crossings)
{
    std::vector<float> positions (crossings.size());
    std::ranges::transform (crossings, positions.begin(), &ZeroCrossing::normalisedPosition);
    return positions;
}

// Shift 0 lands in the middle slot. A shift below -maxShift wraps to a huge number, so
// getCycleAnalysis needs only the upper bound test.
std::size_t slotForShift (int shift) noexcept
{
    return static_cast<std::size_t> (shift + CycleAnalysis::maxShift);
}
} // namespace

// Members are initialised in the order of their declaration: hasAudio() reads numSamples, and the
// crossings need the audio, so that order must not change.
OMB_Sample::OMB_Sample (const juce::String& nameOfFile, juce::AudioFormatReader& reader, double maxSeconds,
                        const juce::String& path)
    : fileName (nameOfFile), sampleRate (reader.sampleRate), numSamples (omb::countFrames (reader, maxSeconds)),
      audio (hasAudio() ? omb::readFrames (reader, numSamples + numGuardFrames) : juce::AudioBuffer<float>()),
      zeroCrossings (findCrossings (audio)), zeroCrossingPositions (listPositions (zeroCrossings))
{
    info.name = fileName;
    info.local_path = path;
    setRootNote (recordedNote);
}

OMB_SampleInfo OMB_Sample::getInfo() const
{
    const std::scoped_lock guard (infoLock);
    return info;
}

void OMB_Sample::setInfo (const OMB_SampleInfo& newInfo)
{
    const std::scoped_lock guard (infoLock);
    info = newInfo;
    // Text that is not a number reads as 0. The root note stays as it is until setRootNote is
    // called.
    recordedNote = limitNote (info.midiNote.getIntValue());
}

void OMB_Sample::setRootNote (int note) noexcept
{
    setRootNote (note, midiNoteToFrequency (limitNote (note)));
}

void OMB_Sample::setRootNote (int note, double hertz) noexcept
{
    rootNote = limitNote (note);
    rootFrequency = hertz;
}

void OMB_Sample::analyseCycles()
{
    const std::scoped_lock guard (analysisLock);

    if (analysed || ! hasAudio())
        return;

    const auto* left = audio.getReadPointer (0);
    // For a mono sample the last channel is the first, so both pointers are the same.
    const auto* right = audio.getReadPointer (audio.getNumChannels() - 1);
    cycleAnalysis = CycleAnalysis::analyse (left, right, audio.getNumSamples(), sampleRate);

    for (int shift = -CycleAnalysis::maxShift; shift <= CycleAnalysis::maxShift; ++shift)
        shiftedAnalyses[slotForShift (shift)] = cycleAnalysis->withShiftedStart (shift, left, audio.getNumSamples());

    // Must come last: from here on other threads read the analyses without the lock, so they may
    // not change again.
    analysed = true;
}

const CycleAnalysis::Ptr& OMB_Sample::getCycleAnalysis (int shift) const noexcept
{
    if (! analysed)
        return noAnalysis;

    const auto slot = slotForShift (shift);
    return slot < shiftedAnalyses.size() && shiftedAnalyses[slot] != nullptr ? shiftedAnalyses[slot] : cycleAnalysis;
}

std::unique_ptr<juce::XmlElement> OMB_Sample::createXml() const
{
    const auto record = getInfo();
    auto element = std::make_unique<juce::XmlElement> ("sample");
    element->setAttribute ("name", record.name);
    element->setAttribute ("uuid", record.uuid);
    // The current tuning, which may differ from the record's midiNote.
    element->setAttribute ("note", getRootNote());
    return element;
}
