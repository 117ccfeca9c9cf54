/*
 * Turns each host sample into an overdriven one: the pots glide a step, their positions become one
 * set of settings, and both channels' stages use it for every sample at the circuit's rate that
 * this host sample yields. In a stage, the filtered input drives a current into the diode solver,
 * whose voltage is added back to that clean signal before the tone filter and the blend with the
 * dry input. Filters and solver carry state, so each stage must take every sample once and in
 * order.
 */
#include "dsp/distortion/circuits/DiodeClipperCircuit.h"

namespace
{
/** The tone network at the circuit's rate. w is the tone pot's taper, and a what the level pot leaves as a load. */
FilterCoefficients<3> designTone (double w, double a) noexcept
{
    constexpr double outer = 0.06147031779501272, inner = 0.060288941474787534;

    const auto linear = 0.94812537955992 * w, quadratic = 0.9980267153262316 * w * w;
    const auto shared = a * quadratic - a * linear - quadratic;

    // The first and third values cancel, as do the second and fourth. At a = 1, with the level pot
    // at zero, all four are zero.
    return { { linear - outer * a + shared + outer, inner * a - linear - shared - inner,
               outer * a - linear - shared - outer, linear - inner * a + shared + inner },
             { 1.0 + 86.31786345731369 * w - 86.26746180867576 * w * w,
               256.58026438979715 * w * w - 256.6306634394072 * w - 2.8721256525896424,
               254.30785606215693 * w - 254.35825771079485 * w * w + 2.746882982397195,
               84.04545512967344 * w * w - 83.99505608006342 * w - 0.8747571944415159 } };
}
} // namespace

double DiodeClipperStage::processSample (double x, const Settings& settings) noexcept
{
    const auto fed = feed (x);
    return mixClipped (x, fed, diode.solve (fed.current, settings.driveGain), settings);
}

std::array<double, 2> DiodeClipperStage::processPair (std::array<DiodeClipperStage, 2>& stages, std::array<double, 2> x,
                                                      const Settings& settings) noexcept
{
    auto& [left, right] = stages;
    const std::array fed { left.feed (x[0]), right.feed (x[1]) };
    const auto clipped =
        DiodePairSolver::solve (left.diode, right.diode, { fed[0].current, fed[1].current }, settings.driveGain);

    return { left.mixClipped (x[0], fed[0], clipped[0], settings),
             right.mixClipped (x[1], fed[1], clipped[1], settings) };
}

DiodeClipperStage::Feed DiodeClipperStage::feed (double x) noexcept
{
    const auto clean = highPass2.processSample (highPass1.processSample (inputGain * x));
    // The high-pass gives the voltage across the resistor, so 0.47 V there makes 0.1 mA. Its
    // corner is near 720 Hz, which keeps most of the bass out of the diodes but not out of the
    // clean part.
    return { clean, coupling.processSample (clean) / couplingResistor };
}

double DiodeClipperStage::mixClipped (double x, const Feed& fed, double clipped, const Settings& settings) noexcept
{
    const auto wet = outputHighPass.processSample (tone.processSample (settings.tone, fed.clean + 1.25818 * clipped));

    const auto wetShare = settings.mix * settings.mix;
    return x * settings.dryGain * (1.0 - wetShare) + wet * settings.wetGain * 2.75 * wetShare;
}

const FilterCoefficients<3>& DiodeClipperCircuit::ToneDesign::designFor (double newW, double newA) noexcept
{
    // The stored values start as NaN, which equals nothing, so the first call always designs.
    if (newW != w || newA != a)
    {
        w = newW;
        a = newA;
        coefficients = designTone (w, a);
    }

    return coefficients;
}

StereoSample DiodeClipperCircuit::process (StereoSample input, const CircuitContext& context) noexcept
{
    const auto dullness = 1.0 - tonePot.glideTo (context.crunch, context.hostRate);
    const auto drive = drivePot.glideTo (context.drive, context.hostRate);
    const auto mix = mixPot.glideTo (1.0, context.hostRate);
    const auto level = levelPot.glideTo (0.6f, context.hostRate);

    // Half drive gives 1.6 * 0.125 = 0.2, so the solver uses 151 kilohms and 1.2 times the
    // current.
    return stages.process (input, context.hostRate,
                           { .driveGain = 1.6 * drive * drive * drive,
                             .tone = tone.designFor (dullness * dullness * dullness, 1.0 - level),
                             .mix = mix,
                             .dryGain = 2.0 * level * level,
                             .wetGain = 0.4 * level });
}
