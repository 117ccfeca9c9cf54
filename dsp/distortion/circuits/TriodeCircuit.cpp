/*
 * Scales a stereo sample to grid volts, steps the triode's table with it, and filters the result
 * with the tone stack at the circuit's rate and the shelf at the host's. Pot positions, gains and
 * filter coefficients serve both channels, while table position, filter states and delays belong
 * to one channel each. The output is silent until the loader has published its tables.
 */
#include "dsp/distortion/circuits/TriodeCircuit.h"

namespace
{
constexpr int samplesPerPotUpdate = 4;
constexpr double tonePotSpeed = 0.5 * CircuitPot::normalSpeed;

constexpr double inputScale = 45.0; // volts at the grid for full scale
constexpr double outputScale = 0.19;

FilterCoefficients<1> designShelf (int hostRate) noexcept
{
    constexpr double corner = 125.0, gain = 3.5;

    // The gain is 3.5 at 0 Hz, 1 at half the host's rate, and the square root of 3.5, about 1.87,
    // at the corner.
    const auto k = std::sqrt (gain) * std::tan (1.570796326795 - corner * 3.14159265359 / hostRate);
    return { { gain + k, gain - k }, { 1.0 + k, 1.0 - k } };
}
} // namespace

StereoSample TriodeCircuit::process (StereoSample input, const CircuitContext& context) noexcept
{
    StereoSample output {};

    if (! tablesLoaded && ! takeUpTables())
        return output;

    // Starting from 0, this moves the pots on the first sample, then on samples 4, 8 and so on.
    if (countdown-- == 0)
    {
        countdown = samplesPerPotUpdate - 1;
        updatePots (context);
    }

    if (shelfRate != context.hostRate)
    {
        shelfRate = context.hostRate;
        shelfCoefficients = designShelf (shelfRate);
    }

    auto& [left, right] = channels;

    if (context.hostRate != circuitRate && left.frame.willCompute (input[0]) && right.frame.willCompute (input[1]))
    {
        const auto amplifyLeft = [&] (double x) { return amplify (left, x); };
        const auto amplifyRight = [&] (double x) { return amplify (right, x); };
        const auto amplifyBoth = [&] (std::array<double, 2> x) {
            return std::array { amplifyLeft (x[0]), amplifyRight (x[1]) };
        };
        const auto amplified = CircuitChannel::resampled (left.frame, right.frame, input, context.hostRate, amplifyBoth,
                                                          amplifyLeft, amplifyRight);

        for (size_t c = 0; c < channels.size(); ++c)
            output[c] =
                channels[c].frame.settle (mix (channels[c], channels[c].frame.delayed (input[c]), amplified[c]));

        return output;
    }

    for (size_t c = 0; c < channels.size(); ++c)
        output[c] = channels[c].frame.unlessSilent (
            input[c], [&] { return processChannel (channels[c], input[c], context.hostRate); });

    return output;
}

bool TriodeCircuit::takeUpTables() noexcept
{
    if (const auto* restingStage = loader.getRestingStage())
    {
        // Each channel steps a copy of its own, but the copies still read the loader's data, which
        // lasts as long as the loader.
        for (auto& channel : channels)
            channel.table = *restingStage;

        tablesLoaded = true;
    }

    return tablesLoaded;
}

void TriodeCircuit::updatePots (const CircuitContext& context) noexcept
{
    const auto rate = context.hostRate;

    // The drive covers 44 dB, from -24 dB.
    if (const auto position = drivePot.glideTo (context.drive, rate); position != drive)
    {
        drive = position;
        // A drive of 0.5 gives -2 dB, a gain of about 0.79. At 1 the gain is 10, so a full-scale
        // sample asks for 450 V and reads the table's edge.
        inputGain = std::pow (10.0, (11.0 * drive - 6.0) * 4.0 / 20.0);
    }

    wetShare = juce::square (mixPot.glideTo (1.0, rate));
    outputGain = 2.0 * juce::square (levelPot.glideTo (1.0, rate));

    toneStack.updateCoefficients (bassPot.glideTo (context.crunch, rate, tonePotSpeed),
                                  midPot.glideTo (0.5, rate, tonePotSpeed),
                                  treblePot.glideTo (1.25 * context.crunch, rate, tonePotSpeed));
}

double TriodeCircuit::amplify (Channel& channel, double x) const noexcept
{
    // A look-up moves the cathode's voltage on, so it must happen once per circuit sample. Taking
    // off the bias leaves 0 for a stage at rest.
    const auto swing = channel.table.lookup (x * inputGain * inputScale) - channel.table.getBiasVoltage();
    return toneStack.processSample (channel.toneStack, swing * outputScale / inputScale * 2.5);
}

double TriodeCircuit::processChannel (Channel& channel, double x, int hostRate) const noexcept
{
    // Without resampling, dry and wet are in step, so the finished mix is delayed as a whole.
    if (hostRate == circuitRate)
        return channel.frame.delayed (mix (channel, x, amplify (channel, x)));

    return mix (channel, channel.frame.delayed (x),
                channel.frame.resampled (x, hostRate, [&] (double sample) { return amplify (channel, sample); }));
}

double TriodeCircuit::mix (Channel& channel, double dry, double amplified) const noexcept
{
    // The triode inverts, so it is subtracted; and it gets a little quieter as the drive rises.
    const auto wet = channel.shelf.processSample (shelfCoefficients, amplified);
    // Runs from 0.75 at no drive to 1.25 at full drive, so the wet factor falls from 0.33 to 0.2.
    const auto attenuation = (2.0 * drive - 1.0) * 0.25 + 1.0;
    return ((1.0 - wetShare) * dry - wetShare * 0.25 * wet / attenuation) * outputGain;
}
