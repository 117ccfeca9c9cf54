/*
 * Sorts incoming messages into note-on, note-off and pitch bend calls on the engine, with both
 * kinds of note going through the same number mapping.
 */
#include "core/engine/MidiProcessor.h"

#include "core/engine/LevelManagerInterface.h"
#include "dsp/mixing/Output.h"

namespace
{
constexpr int sequencerNoteShift = 36;
}

void OMB_MidiProcessor::processMidiMessage (const juce::MidiMessage& message, int sampleOffset)
{
    // JUCE counts a note-on with velocity 0 as a note-off, so such a message takes the second
    // branch.
    if (message.isNoteOn())
    {
        const auto velocity = message.getFloatVelocity();
        engine.noteOn (message.getChannel(), getNote (message), velocity, sampleOffset);
        engine.getModule<OMB_Output> (OMB_ModuleId::output).velocityGain = engine.isVelocityEnabled() ? velocity : 1.0f;
    }
    else if (message.isNoteOff())
    {
        engine.noteOff (message.getChannel(), getNote (message), message.getFloatVelocity(), sampleOffset);
    }
    else if (message.isPitchWheel())
    {
        engine.pitchBend (message.getChannel(), message.getPitchWheelValue());
    }
}

int OMB_MidiProcessor::getNote (const juce::MidiMessage& message) const
{
    // With the shift on, note 60 becomes 24, and notes 0 to 36 all become 0 instead of going
    // negative.
    return std::max (message.getNoteNumber() - (engine.isFruityLoopsMode() ? sequencerNoteShift : 0), 0);
}
