#include "dsp/distortion/circuits/DiodeClipperCircuit.h"

namespace
{
/** The tone network at the circuit's rate. w is the tone pot's taper, and a what the level pot leaves as a load. */
FilterCoefficients<3> designTone (double w, double a) noexcept
{
    constexpr double outer = 0.06147031779501272, inner = 0.060288941474787534;

    const auto linear = 0.94812537955992 * w, quadratic = 0.9980267153262316 * w * w;
    const auto shared = a * quadratic - a * linear - quadratic;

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
    const auto clean = highPass2.processSample (highPass1.processSample (inputGain * x));
    const auto current = coupling.processSample (clean) / couplingResistor;
    const auto clipped = diode.solve (current, settings.driveGain);
    const auto wet = outputHighPass.processSample (tone.processSample (settings.tone, clean + 1.25818 * clipped));

    const auto wetShare = settings.mix * settings.mix;
    return x * settings.dryGain * (1.0 - wetShare) + wet * settings.wetGain * 2.75 * wetShare;
}

StereoSample DiodeClipperCircuit::process (StereoSample input, const CircuitContext& context) noexcept
{
    const auto dullness = 1.0 - tonePot.glideTo (context.crunch, context.hostRate);
    const auto drive = drivePot.glideTo (context.drive, context.hostRate);
    const auto mix = mixPot.glideTo (1.0, context.hostRate);
    const auto level = levelPot.glideTo (0.6f, context.hostRate);

    return stages.process (input, context.hostRate,
                           { .driveGain = 1.6 * drive * drive * drive,
                             .tone = designTone (dullness * dullness * dullness, 1.0 - level),
                             .mix = mix,
                             .dryGain = 2.0 * level * level,
                             .wetGain = 0.4 * level });
}
