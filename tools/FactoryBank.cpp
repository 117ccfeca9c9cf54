#include "tools/FactoryBank.h"

#include "library/presets/Bank.h"
#include "library/presets/WrappedXml.h"
#include "tools/PresetDesign.h"

namespace
{
/** The first by name is the one that a new user hears. The output levels make them equally loud on notes 24 to 36.

    Two sources never share the fundamental: their phases run free, so the sum would differ from note to note.
    Resonance gives the filter a DC offset, so it is only used ahead of a wholly wet distortion, whose low cut removes
   it.
*/
std::vector<PresetDesign> designPresets()
{
    using enum PresetDesign::Wave;
    using enum PresetDesign::Distortion;
    using enum PresetDesign::Length;
    using enum PresetDesign::Glide;

    return {
        // The all-rounder: a long drum with enough harmonics for small speakers. Overlapping notes slide.
        PresetDesign ("Anchor", "b4bb6a81efd54d3081c65bf5c613b79f")
            .sample ("Warm Drum", -6.0f)
            .envelope (0.001f, 1.0f, 100.0f, 0.25f)
            .distort (dark, 2.0f, 3.0f, 50.0f, 6000.0f)
            .glide (medium)
            .output (-9.2f),

        // Holds for as long as the key does, for slides across an octave.
        PresetDesign ("Boom Slide", "bf40f80db2144cc2a145bd92e8efdc45")
            .sample ("Deep Drum", -3.0f)
            .stretch (endless)
            .envelope (0.001f, 1.0f, 100.0f, 0.3f)
            .distort (over, 6.0f, 4.0f, 40.0f, 4000.0f)
            .glide (slow)
            .output (-5.8f),

        // Nothing but the bottom octave, to lie under another bass.
        PresetDesign ("Clean Sub", "ece0581fc50e4f088066290cdf25c940")
            .dovix (-3.0f, 0.0f)
            .envelope (0.008f, 1.0f, 100.0f, 0.09f)
            .output (-6.1f),

        PresetDesign ("Concrete", "fff78941051e4994b4da5fd84675dde5")
            .sample ("Driven Drum", -7.0f)
            .envelope (0.001f, 1.0f, 100.0f, 0.18f)
            .distort (grunge, 6.0f, 5.0f, 40.0f, 5000.0f)
            .glide (quick)
            .output (-7.8f),

        PresetDesign ("Dub Weight", "897b1ab0004c492d865fed39a7c0878d")
            .sample ("Hollow Sub", -3.0f)
            .loop()
            .envelope (0.012f, 0.5f, 85.0f, 0.14f)
            .lowPass (1400.0f, 0.0f)
            .filterSweep (12.0f, 0.2f)
            .glide (quick)
            .output (-4.4f),

        // A bass drum from the oscillator alone, so it is as long on every note.
        PresetDesign ("Ember", "b1b3340bd7a849f4b53a5d77d28e2057")
            .synth (sine, 0, -7.0f)
            .pitchDrop (26.0f, 0.06f)
            .envelope (0.001f, 4.5f, 0.0f, 0.3f)
            .distort (tube, 5.0f, 5.0f, 65.0f, 5000.0f)
            .glide (medium)
            .output (-8.5f),

        PresetDesign ("Growler", "e5912784f34e48caa571a522ef3e871d")
            .synth (saw, 1, -8.0f)
            .dovix (-6.0f, -12.0f)
            .envelope (0.004f, 1.0f, 100.0f, 0.12f)
            .lowPass (2200.0f, 28.0f)
            .filterSweep (24.0f, 0.45f)
            .distort (over, 6.0f, 5.0f, 100.0f, 7000.0f)
            .glide (medium)
            .widen (30.0f)
            .output (-3.5f),

        PresetDesign ("Hollow Pluck", "2aa2137873e04e01b682d2650cb8252f")
            .synth (square, 1, -9.0f)
            .dovix (-5.0f, -6.0f)
            .envelope (0.001f, 1.2f, 45.0f, 0.12f)
            .lowPass (900.0f, 30.0f)
            .filterSweep (40.0f, 0.22f)
            .distort (dark, 1.5f, 2.0f, 100.0f, 12000.0f)
            .output (-3.7f),

        // The kick keeps its pitch, and the note swells up behind it.
        PresetDesign ("Kick and Tail", "f314f616b41d4695bc83109e57e1d755")
            .sample ("Tight Kick", -4.0f)
            .fixedPitch()
            .synth (sine, 0, -8.0f)
            .envelope (0.001f, 4.0f, 60.0f, 0.2f)
            .distort (dark, 2.0f, 2.0f, 50.0f, 9000.0f)
            .duckSynth (-24.0f, 8.0f, 20.0f)
            .lowCut (70.0f)
            .output (-6.9f),

        PresetDesign ("Long Haul", "c8e5359960cd4c448ee15c7b84420af9")
            .sample ("Endless Drum", -6.0f)
            .stretch (fourTimes)
            .envelope (0.001f, 1.0f, 100.0f, 0.8f)
            .distort (tube, 3.0f, 3.0f, 40.0f, 3000.0f)
            .glide (slow)
            .output (-7.6f),

        PresetDesign ("Reed Drone", "bfcc24227f534764a2e0cc07c3d81f71")
            .sample ("Reed Sub", 0.0f)
            .loop()
            .lowCut (160.0f)
            .dovix (-5.0f, -20.0f)
            .envelope (0.06f, 1.0f, 100.0f, 0.5f)
            .lowPass (5000.0f, 0.0f)
            .glide (slow)
            .widen (60.0f)
            .output (-3.2f),

        // For fast patterns: gone before the next note.
        PresetDesign ("Short Stop", "c51ff1b4b1d14bf28d27e1823906e93d")
            .sample ("Punch Drum", -5.0f)
            .stretch (quarter)
            .envelope (0.001f, 1.0f, 100.0f, 0.1f)
            .distort (dark, 3.0f, 4.0f, 60.0f, 9000.0f)
            .output (-6.6f),

        // A knock on top, a body in the middle and a sub below, each on its own fader.
        PresetDesign ("Three Storeys", "234573f0163547e2b361500213a47903")
            .sample ("Knock Kick", -7.0f)
            .fixedPitch()
            .lowCut (110.0f)
            .synth (triangle, 1, -11.0f)
            .dovix (-6.0f, -20.0f)
            .envelope (0.001f, 2.5f, 70.0f, 0.2f)
            .distort (grunge, 3.0f, 4.0f, 35.0f, 6000.0f)
            .output (-5.2f),
    };
}

/** A bass drum's waveform, in the colours of the three sources. */
juce::Image drawCover()
{
    constexpr auto size = static_cast<float> (omb::bankImageSize);
    constexpr float margin = 9.0f, height = 27.0f;
    constexpr int numPoints = 400;

    juce::Path wave;
    wave.startNewSubPath (margin, size / 2);

    for (int point = 1; point <= numPoints; ++point)
    {
        const auto time = static_cast<float> (point) / numPoints;
        const auto cycles = 2.0f * time + 1.53f * (1.0f - std::exp (-4.0f * time));
        const auto level = std::exp (-1.8f * time * time) * std::sin (juce::MathConstants<float>::twoPi * cycles);
        wave.lineTo (margin + time * (size - 2 * margin), size / 2 - height * level);
    }

    juce::Image image (juce::Image::RGB, omb::bankImageSize, omb::bankImageSize, false, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0xff33363b), 0.0f, juce::Colour (0xff141517), size));
    g.fillAll();

    auto colours =
        juce::ColourGradient::horizontal (juce::Colour (0xffff8a00), margin, juce::Colour (0xffb545ec), size - margin);
    colours.addColour (0.2, juce::Colour (0xfffcc400));
    colours.addColour (0.55, juce::Colour (0xff05ba6e));
    g.setGradientFill (colours);
    g.strokePath (wave, juce::PathStrokeType (2.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    return image;
}
} // namespace

bool writeFactoryBank (const juce::File& folder)
{
    for (const auto& design : designPresets())
        if (! omb::writeWrappedXml (omb::getPresetFile (folder, design.identity.name), *design.createXml()))
            return false;

    return omb::writeBankImage (folder.getChildFile (omb::bankImageName), drawCover());
}
