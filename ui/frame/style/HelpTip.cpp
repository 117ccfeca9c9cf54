/*
 * Maps each help tip to the sentence shown to the user. The texts are string literals picked by a
 * switch, and getHelpText copies the chosen one into a juce::String. Several sentences describe
 * gestures, signal routing or limits that are set elsewhere, so a change in behaviour has to be
 * carried over here by hand.
 */
#include "ui/frame/style/HelpTip.h"

namespace
{
// The result points to a literal, which lives as long as the program, so nobody has to free it.
// There is no default case, which lets a compiler warn when a new tip has no text.
const char* findText (HelpTip tip)
{
    switch (tip)
    {
        case HelpTip::compressorRatio:
            return "Controls how much level reduction is applied once the signal passes over the threshold";
        case HelpTip::compressorGain: return "Controls the compressor output level";
        // Where a sentence is split, the compiler joins the pieces as they stand. The space before
        // the first closing quote is what keeps "below" and "the" apart.
        case HelpTip::compressorRelease:
            return "Controls the time it takes to remove the level reduction, once the signal has passed back below "
                   "the threshold";
        // The mix texts come in pairs, one for the sampler and one for the synth, with the same
        // wording for compressor, distortion and filter. The user reads "oscillator" where the
        // code says synth, so keep to that word in new texts.
        case HelpTip::compressorSamplerMix: return "Controls the amount of sampler signal that is compressed";
        case HelpTip::compressorSynthMix: return "Controls the amount of oscillator signal that is compressed";
        // Sends the user to the two mix controls described just above. If either is renamed on
        // screen or its range is no longer given in percent, this sentence must follow.
        case HelpTip::compressorSidechain:
            return "Sidechains the sampler to the synth engine - set the oscillator mix level to 100% and sampler mix "
                   "level to 0%";
        case HelpTip::compressorThreshold:
            return "Sets the level the signal must reach for the compressor to take effect";
        case HelpTip::distortionSamplerMix: return "Controls the amount of sampler signal that is distorted";
        case HelpTip::distortionSynthMix: return "Controls the amount of oscillator signal that is distorted";
        case HelpTip::filterSamplerMix: return "Controls the amount of sampler signal that is filtered";
        case HelpTip::filterSynthMix: return "Controls the amount of oscillator signal that is filtered";
        case HelpTip::filterKeyFollow: return "Controls whether the filter cutoff follows the notes";
        case HelpTip::distortionGain: return "Controls distortion output level";
        case HelpTip::distortionDrive: return "Adds harmonics and limits the sound";
        case HelpTip::distortionCrunch:
            return "Adds dissonant high frequency harmonics to crunch and brighten the sound";
        case HelpTip::synthLevel: return "Controls the oscillator volume";
        case HelpTip::samplerLevel: return "Controls the sampler volume";
        // States a fact about the audio path, that this signal skips compressor and distortion.
        // Rerouting it makes the text wrong without any error from the compiler.
        case HelpTip::dovixLevel:
            return "Controls the dovix volume - dovix goes directly to the output, bypassing the compressor and "
                   "distortion";
        case HelpTip::sampleDrop:
            return "Drag and drop your sample here - Brontal will detect the pitch and place it on the correct key";
        case HelpTip::rootNote: return "Moves the sample to this note on your keyboard";
        // Two tips share one sentence: the empty case runs on into the next. The root note and
        // root octave have a sentence each because they are set separately by the user.
        case HelpTip::detectedNote:
        case HelpTip::detectedOctave: return "Brontal has detected that this is the note of the imported sample";
        case HelpTip::rootOctave: return "Move the sample to this octave on your keyboard";
        case HelpTip::samplerKeyTracking: return "Controls if the sample pitch is fixed, or follows the notes played";
        case HelpTip::loopOn: return "Controls if sample looping mode is on";
        case HelpTip::loopSnap:
            return "Controls if the loop points snap to silent moments in the audio sample, to avoid clicks and pops";
        case HelpTip::loopDirection: return "Controls the direction the loop plays back inside the loop";
        // The four spectrum tips run from the lowest range to the highest. Only this one names a
        // limit, 30Hz, so moving that boundary in the display means changing the text as well.
        case HelpTip::spectrumInaudible: return "Frequencies below 30Hz can't be heard on most speakers";
        case HelpTip::spectrumSubBass:
            return "This area contains the sub bass - these low frequencies are felt more than they are heard";
        case HelpTip::spectrumBass: return "This area contains the bass - this area affects how fat or thin a sound is";
        case HelpTip::spectrumAboveBass:
            return "This area is out of the bass range - but can help your bass sound cut through the mix";
        // The envelope texts follow the order in which the stages happen. With an attack of 10 ms
        // and a decay of 200 ms, the sustain level is held from 210 ms until the note is released.
        // Sustain is therefore described as a level, and the other three stages as times.
        case HelpTip::envelopeAttack:
            return "Controls the amount of time it takes for the signal to reach its peak level";
        case HelpTip::envelopeDecay:
            return "Controls the amount of time it takes for the signal to drop to the sustain level, after hitting "
                   "its initial peak";
        case HelpTip::envelopeSustain:
            return "Controls the level that the signal remains at until the note is released, after the attack and "
                   "decay portions have expired";
        case HelpTip::envelopeRelease:
            return "Controls the amount of time it takes for the signal to return to 0, after the note has been "
                   "released";
        case HelpTip::envelopeAmount: return "Controls how strongly the envelope is applied to the signal";
        // Octave and semitone tune the same pitch in coarse and fine steps, one octave being
        // twelve semitones.
        case HelpTip::oscillatorOctave: return "Controls the octave tuning of the oscillator";
        case HelpTip::oscillatorSemitone: return "Controls the semitone tuning of the oscillator";
        case HelpTip::glideTime:
            return "Controls the amount of time it takes for the pitch to transition from the last played note to the "
                   "current note";
        case HelpTip::sineWave: return "Sets the oscillator to a sine wave";
        case HelpTip::sawWave: return "Sets the oscillator to a saw wave";
        case HelpTip::squareWave: return "Sets the oscillator to a square wave";
        case HelpTip::triangleWave: return "Sets the oscillator to a triangle wave";
        case HelpTip::filterCutoff: return "Controls the filter cutoff amount";
        case HelpTip::filterResonance: return "Controls filter resonance amount";
        case HelpTip::filterType: return "Controls the filter type";
        // One text covers both directions of the pad and has to agree with its axes: cutoff
        // across, resonance up and down. They are the same two quantities that filterCutoff and
        // filterResonance describe.
        case HelpTip::filterPad:
            return "Horizontal drag controls filter cutoff, vertical drag controls filter resonance";
        // A low cut removes what lies at the bottom and a high cut what lies at the top. The
        // sample's pair further down uses the same wording, so change both pairs together.
        case HelpTip::distortionLowCut:
            return "Controls the amount of low frequencies that are removed from the distorted signal";
        case HelpTip::distortionHighCut:
            return "Controls the amount of high frequencies that are removed from the distorted signal";
        case HelpTip::dovixSubLevel: return "Controls the level of the sub bass octave";
        case HelpTip::dovixPad:
            return "Horizontal drag controls the weighting of harmonic overtones, vertical drag controls their level";
        case HelpTip::sampleStart: return "Controls the position in the sample where playback begins";
        case HelpTip::sampleEnd: return "Controls the position in the sample where playback ends";
        case HelpTip::sampleFadeIn: return "Controls the amount of time it takes for the sample level to fade in";
        case HelpTip::sampleFadeOut: return "Controls the amount of time it takes for the sample level to fade out";
        // The escaped quotes put the plus sign in quotation marks on screen. The start and end
        // texts mirror each other, each naming its own marker first, so edit them as a pair.
        case HelpTip::loopStart:
            return "The loop start marker - for a clean loop without clicks, try matching a \"+\" start marker to a "
                   "\"+\" end marker or vice-versa";
        case HelpTip::loopEnd:
            return "The loop end marker - for a clean loop without clicks, try matching a \"+\" end marker to a \"+\" "
                   "start marker or vice-versa";
        case HelpTip::loopCrossfade:
            return "Controls the amount of cross fade used at the beginning and end of the loop, to smooth out the "
                   "loop and remove any clicks";
        case HelpTip::sampleLowCut: return "Controls the amount of low frequencies that are removed from the sample";
        case HelpTip::sampleHighCut: return "Controls the amount of high frequencies that are removed from the sample";
        case HelpTip::outputLevel: return "Controls the output level";
        // Besides explaining the numbers, this text promises that a click resets them, so it
        // depends on how the read-out handles the mouse.
        case HelpTip::peakReadOut: return "Shows the peak and current output volume in dBs - click to reset";
        case HelpTip::maximiser: return "Maximizes your bass";
        case HelpTip::masterLevel: return "Controls the level of the master output";
        case HelpTip::sampleImpact: return "Maximise the sample";
        case HelpTip::stereoWidth: return "Widens the sound while leaving the bass in mono";
        case HelpTip::glideSettings: return "Glide settings for slide notes, mod wheel etc";
        case HelpTip::sampleDelay: return "Delays the sample start. Use this for \"Delayed 808\" technique";
        case HelpTip::sampleFineTune: return "Tunes the sample";
        case HelpTip::muteSynth: return "Mute Synth";
        case HelpTip::muteSampler: return "Mute Sampler";
        case HelpTip::muteDovix: return "Mute Dovix";
        // The recorder has a tip for each state, from idle to finished, and one for clearing.
        // HelpTipClient reads its tip when the mouse enters, so a change of state under a resting
        // mouse does not by itself replace the text on show.
        case HelpTip::recordIdle: return "Record a sample of the note you play, which you can drag out of Brontal.";
        case HelpTip::recordArmed: return "Play any midi note and recording with start.";
        case HelpTip::recordRunning:
            return "Recording in progress, when the note finishes your audio file will appear here.";
        case HelpTip::recordFinished: return "Drag and drop this file to your desktop, DAW channel or another plug-in.";
        case HelpTip::recordClear: return "Clear the recorded sample file";
        case HelpTip::globalTuning: return "Ajust the global tuning in semitones";
        case HelpTip::stretchOn: return "Stretch your 808";
        case HelpTip::stretchLength: return "Stretch out your 808";
        // Names two gestures, a drag and a double-click, which the split marker has to support for
        // the sentence to hold.
        case HelpTip::stretchSplit:
            return "Drag to set where the attack ends and the body starts. Double-click for auto";
        case HelpTip::settings: return "Opens Brontal's settings";
        case HelpTip::dovixGlide: return "Toggles if Dovix's pitch glides with the synth oscillators";
        case HelpTip::dovix2: return "Dovix v2: every note starts the same way and Dovix locks its phase to the synth";
        // Leaves the switch for the common return below, which also catches a number cast to
        // HelpTip that matches no case.
        case HelpTip::none: break;
    }

    // A single space rather than null, so the caller has a valid string to convert. isEmpty() is
    // false for the result.
    return " ";
}
} // namespace

// The conversion from a plain char pointer expects 7-bit ASCII. A text with an accent or a
// typographic dash would need juce::String::fromUTF8.
juce::String getHelpText (HelpTip tip)
{
    return findText (tip);
}
