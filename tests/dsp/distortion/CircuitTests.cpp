#include "dsp/distortion/circuits/CircuitCrossfader.h"
#include "dsp/distortion/circuits/DiodeClipperCircuit.h"
#include "dsp/distortion/circuits/StateSpaceCircuit.h"
#include "tests/dsp/distortion/StepByStep.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <algorithm>
#include <limits>

namespace
{
template <typename Stage>
Signal passThroughChannel (const Signal& input, int hostRate, Stage&& stage)
{
    CircuitChannel channel;
    Signal output;

    for (const auto sample : input)
        output.push_back (channel.process (sample, hostRate, stage));

    return output;
}

struct Wire
{
    StereoSample process (StereoSample input, const CircuitContext&) { return input; }
};

/** What the diodes and the 51 kilohms beside them take at a steady voltage. */
double steadyCurrent (double voltage)
{
    return voltage / 51000.0 + 2.0 * 2.52e-9 * std::sinh (voltage / 0.0453);
}

double settle (DiodePairSolver& solver, double current)
{
    for (int i = 0; i < 100; ++i)
        solver.solve (current, 0.0);

    return solver.solve (current, 0.0);
}
} // namespace

TEST (CircuitChannel, RunsItsStageAtTheCircuitsRateAndReturnsTheSignalTwelveSamplesLate)
{
    for (const auto rate : { 8000, 44100, 48000, 96000, 192000 })
    {
        const auto length = rate / 10;
        const auto sine = makeSine (rate / 200.0, rate, length);

        int numSteps = 0;
        const auto output = passThroughChannel (sine, rate, [&] (double x) { return ++numSteps, x; });

        // The first sample is 0, and wakes nothing. At 44.1 kHz the delay is rounded up to the circuit's samples.
        EXPECT_NEAR (numSteps, 192000.0 * (length - 1) / rate, 1.0) << rate;
        EXPECT_LT (maxDifference (slice (output, 112), slice (sine, 100, length - 12)), 0.01) << rate;
    }
}

TEST (CircuitChannel, RemovesHarmonicsThatTheHostRateCannotHold)
{
    // Cubing 12 kHz puts a quarter of the amplitude at 36 kHz, which would fold back to 8.1 kHz.
    const auto output =
        passThroughChannel (makeSine (12000.0, 44100.0, 4410), 44100, [] (double x) { return x * x * x; });

    EXPECT_NEAR (measureAmplitude (output, 12000.0, 44100.0), 0.75, 0.01);
    EXPECT_LT (toDecibels (measureAmplitude (output, 8100.0, 44100.0) / 0.25), -50.0);
}

TEST (CircuitChannel, RestsOnlyOnceItsOutputHasDiedAway)
{
    Signal burst (100, 1.0f);
    burst.resize (1000);

    int numSteps = 0;
    const auto output = passThroughChannel (burst, circuitRate, [&] (double x) { return ++numSteps, x; });

    EXPECT_EQ (output[111], 1.0f);
    EXPECT_EQ (numSteps, 113);
}

// Both channels are worked on side by side while both sound, and alone while the other rests. The right channel
// starts late, so that at 44.1 kHz the two are then out of step and now and then one has a sample more to take.
template <typename Circuit>
void expectEachChannelAsAlone (int hostRate)
{
    const auto length = hostRate / 20;
    const auto left = makeSine (110.0, hostRate, length);
    auto right = makeSine (173.0, hostRate, length);
    std::fill_n (right.begin(), 37, 0.0f);
    const CircuitContext context { hostRate, 0.8, 0.3 };
    Circuit both, leftAlone, rightAlone;

    for (std::size_t i = 0; i < left.size(); ++i)
    {
        const auto together = both.process ({ left[i], right[i] }, context);
        ASSERT_EQ (together[0], leftAlone.process ({ left[i], 0.0f }, context)[0]) << i;
        ASSERT_EQ (together[1], rightAlone.process ({ 0.0f, right[i] }, context)[1]) << i;
    }
}

TEST (CircuitChannel, GivesEachChannelWhatItGivesAloneWhenTwoRunSideBySide)
{
    for (const auto rate : { 44100, 48000 })
    {
        expectEachChannelAsAlone<DiodeClipperCircuit> (rate);
        expectEachChannelAsAlone<StateSpaceCircuit> (rate);
    }
}

TEST (CircuitCrossfader, FadesInOverFiftyMilliseconds)
{
    CircuitCrossfader<Wire> crossfader;

    for (int i = 0; i < 3000; ++i)
        ASSERT_NEAR (crossfader.processSample ({ 1.0f, 1.0f }, 0.0f, 0.0f, 44100.0f)[1], std::min (i / 2205.0, 1.0),
                     1.0e-6);
}

TEST (DiodePairSolver, SettlesAtTheVoltageThatCarriesTheCurrent)
{
    for (const auto voltage : { 0.0, 0.01, -0.3, 0.53 })
    {
        DiodePairSolver solver;
        EXPECT_NEAR (settle (solver, steadyCurrent (voltage)), voltage, 1.0e-6);
    }

    // Across the working range, through a hundred thousand entries of the table, to within the search's own
    // tolerance: a millionth of a microampere over the 51 kilohms and the diodes.
    for (auto voltage = -0.55; voltage < 0.55; voltage += 0.00731)
    {
        DiodePairSolver solver;
        ASSERT_NEAR (settle (solver, steadyCurrent (voltage)), voltage, 1.0e-12 * 51000.0) << voltage;
    }

    // So sharp an edge takes hundreds of steps, all within its own sample.
    DiodePairSolver solver;
    EXPECT_NEAR (solver.solve (steadyCurrent (0.51), 0.0), 0.51, 0.005);
}

TEST (DiodePairSolver, RecoversFromAnyCurrent)
{
    DiodePairSolver solver;
    juce::Random random (1);

    for (const auto scale :
         { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.01, 1.0e30 })
    {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT (std::abs (solver.solve (scale * (random.nextDouble() - 0.5), 1.6)), 32.0) << scale;

        EXPECT_NEAR (settle (solver, steadyCurrent (0.3)), 0.3, 1.0e-6) << scale;
    }
}

TEST (StateSpaceTables, HoldTheCurrentsOfTheTransistor)
{
    // The last two lie beyond the corners.
    const struct
    {
        double q1, q2, base, collector;
    } points[] { { -0.64, -5.0, -6.737e-14, 6.734e-14 }, { 0.611, -10.0, 4.564e-7, 9.128e-5 },
                 { 0.611, -0.5, 4.564e-7, 9.128e-5 },    { 0.75, -10.0, 7.349e-6, 0.00147 },
                 { 0.75, -0.5, 8.526e-4, 2.358e-4 },     { 5.0, 5.0, 8.526e-4, 2.358e-4 },
                 { -5.0, -50.0, -6.737e-14, 6.734e-14 } };

    for (const auto& [q1, q2, base, collector] : points)
    {
        const auto currents = StateSpaceTables::get().gridCurrents (q1, q2);
        EXPECT_NEAR (currents.base / base, 1.0, 2.0e-4) << q1 << ", " << q2;
        EXPECT_NEAR (currents.collector / collector, 1.0, 2.0e-4) << q1 << ", " << q2;
    }
}

TEST (StateSpaceTables, HoldTheCurrentOfTheDiodes)
{
    const std::pair<double, double> points[] { { -100.0, -0.1039247 },    { -25.0, -0.1039247 }, { -2.5, -0.00782612 },
                                               { -0.00025, -2.7814e-11 }, { 2.0, 0.00573972 },   { 20.0, 0.0825026 },
                                               { 100.0, 0.0825026 } };

    for (const auto& [q, current] : points)
        EXPECT_NEAR (StateSpaceTables::get().curveCurrent (q) / current, 1.0, 2.0e-4) << q;
}

TEST (GridStateModel, StartsAtItsOperatingPoint)
{
    // The control voltages of the starting states, as the booster's first two rows give them with no input, and the
    // currents that flowed there.
    const double s0 = -0.655481753, s1 = -4.06590807, s2 = 4.72138982, base = 2.0960507e-6, collector = 0.00041921015;
    const auto q1 = -0.9931680893008865 * s0 + 0.005603352309442401 * s1 + 0.0005206592360383534 * s2
                    + 18.0 * 0.0026034404231099293 - 55.218530842777234 * base - 26.03440423109929 * collector;
    const auto q2 = -1.0534302341751673 * s0 - 0.07452532354375412 * s1 - 0.09581462072114752 * s2
                    - 18.0 * 0.47909964799312704 - 29.184126611679055 * base + 4790.996479931269 * collector;

    EXPECT_NEAR (q1, 0.6665, 1.0e-4);
    EXPECT_NEAR (q2, -6.074, 1.0e-3);

    const auto currents = StateSpaceTables::get().gridCurrents (q1, q2);
    EXPECT_NEAR (currents.base / base, 1.0, 2.0e-4);
    EXPECT_NEAR (currents.collector / collector, 1.0, 2.0e-4);

    // The tables' currents there differ a little from those that flowed, so the booster first gives out a small
    // offset, which the output's high-pass takes away.
    GridStateModel<> booster;
    Signal offsets;

    for (int i = 0; i < circuitRate / 10; ++i)
        offsets.push_back (static_cast<float> (booster.processSample (0.0)));

    EXPECT_NEAR (measureMean (slice (offsets, 1, 11)), 1.5e-4, 0.3e-4);
    EXPECT_LT (measurePeak (offsets), 3.0e-4);
}

namespace
{
/** The "Over" circuit worked out for one channel at the circuit's own rate, one equation after the other. */
struct StepByStepOver
{
    static constexpr double T = 1.0 / 192000.0;

    struct HighPass
    {
        double process (double u)
        {
            y = (2 * tau * (u - x) + (2 * tau - T) * y) / (2 * tau + T);
            x = u;
            return y;
        }

        double tau, x = 0, y = 0;
    };

    struct TwoHighPasses
    {
        double process (double x)
        {
            const auto p = 4 * tau1 * tau2, j = p + 2 * T * (tau1 + tau2) + T * T;
            const auto y =
                (p * (x - 2 * x1 + x2) - (2 * T * T - 8 * tau1 * tau2) * y1 - (p - 2 * T * (tau1 + tau2) + T * T) * y2)
                / j;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }

        double tau1, tau2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    double stage (double x)
    {
        const auto o = highPass2.process (highPass1.process (1.5 * x));
        constexpr double omega = 4526.935264825714;
        current = (o - lastO + (4700 - 2350 * T * omega) * current) / (2350 * T * omega + 4700);
        lastO = o;

        // The diodes.
        const auto resistance = 51000 + 500000 * driveGain, i = current * (1 + driveGain);
        const auto f = [&] (double v)
        {
            return (1.5 * v - 2 * lastV + 0.5 * previousV) * 5.1e-11 * 192000 - i + v / resistance
                   + 2 * 2.52e-9 * std::sinh (v / 0.0453);
        };
        auto v = guess;

        // A hundred secant steps that have not met the tolerance will not meet it.
        for (int step = 0; std::abs (f (v)) >= 1e-12; ++step)
        {
            if (step == 100)
            {
                ADD_FAILURE() << "The diodes' voltage does not converge from " << guess;
                break;
            }

            const auto probed = v + 1e-13;
            v = probed - f (probed) / ((f (probed) - f (v)) / 1e-13);
        }

        previousV = lastV, guess = 2 * v - lastV, lastV = v;

        // The tone network.
        const auto input = o + 1.25818 * v, w = tone, a = load;
        const auto A = 0.060288941474787534 * a, B = 0.94812537955992 * w, C = 0.06147031779501272 * a,
                   D = 0.94812537955992 * a * w, E = 0.9980267153262316 * a * w * w, F = 0.9980267153262316 * w * w;
        const auto a0 = 1 + 86.31786345731369 * w - 86.26746180867576 * w * w;
        const auto a1 = 256.58026438979715 * w * w - 256.6306634394072 * w - 2.8721256525896424;
        const auto a2 = 254.30785606215693 * w - 254.35825771079485 * w * w + 2.746882982397195;
        const auto a3 = 84.04545512967344 * w * w - 83.99505608006342 * w - 0.8747571944415159;
        const auto b0 = B - C - D + E - F + 0.06147031779501272, b1 = A - B + D - E + F - 0.060288941474787534;
        const auto b2 = C - B + D - E + F - 0.06147031779501272, b3 = B - A - D + E - F + 0.060288941474787534;
        const auto t = (b0 * input + b1 * xs[0] + b2 * xs[1] + b3 * xs[2] - a1 * ys[0] - a2 * ys[1] - a3 * ys[2]) / a0;
        xs = { input, xs[0], xs[1] }, ys = { t, ys[0], ys[1] };

        const auto z = output.process (t);
        return x * dryGain * (1 - mix * mix) + z * wetGain * 2.75 * mix * mix;
    }

    float process (float x, double drive, double crunch)
    {
        const auto glide = [] (double& pot, double target)
        { pot = 441.0 / 192000 * target + (1 - 441.0 / 192000) * pot; };
        glide (p1, crunch), glide (p2, drive), glide (p3, 1.0), glide (p4, 0.6f);
        driveGain = 1.6 * p2 * p2 * p2, tone = (1 - p1) * (1 - p1) * (1 - p1), load = 1 - p4;
        mix = p3, dryGain = 2 * p4 * p4, wetGain = 0.4 * p4;
        return late (stage (x));
    }

    double p1 = 0, p2 = 0, p3 = 0, p4 = 0, driveGain = 0, tone = 0, load = 0, mix = 0, dryGain = 0, wetGain = 0;
    HighPass highPass1 { 0.00682 }, highPass2 { 0.01 };
    double current = 0, lastO = 0, guess = 0, lastV = 0, previousV = 0;
    std::array<double, 3> xs {}, ys {};
    TwoHighPasses output { 0.032811188811188816, 1.0 };
    LateAndFadedIn late;
};
} // namespace

TEST (DiodeClipperCircuit, FollowsTheCircuitStepByStep)
{
    CircuitCrossfader<DiodeClipperCircuit> circuit;
    StepByStepOver reference;
    expectToFollowStepByStep (circuit, reference, 0.3f, 0.9f);
}

namespace
{
/** The "Grunge" circuit for one channel at the circuit's own rate, from its matrices as they stand. Its currents come
    from the tables, which are tested on their own.
*/
struct StepByStepGrunge
{
    double stage (double x)
    {
        const auto a = input.process (x);

        // The booster.
        constexpr double S[] { -0.9931680893008865, 0.005603352309442401, 0.0005206592360383534,
                               -1.0534302341751673, -0.07452532354375412, -0.09581462072114752 };
        constexpr double R[] { 0.996584044650443, 0.0026034404231099293, 0.526715117087584, -0.47909964799312704 };
        constexpr double Q[] { -0.003415955349556916, 0.0026034404231099293, 0.526715117087584, -0.47909964799312704 };
        constexpr double P[] { -55.218530842777234, -26.03440423109929, -29.184126611679055, 4790.996479931269 };
        constexpr double A[] { 0.9931680893008865,      -0.005603352309442401,  -0.0005206592360383534,
                               -1.0534302341751673,     -0.07452532354375412,   -0.09581462072114752,
                               -5.2065923603969005e-05, -5.096522378785497e-05, 0.9998945279671986 };
        constexpr double B[] { 0.003415955349556916, -0.0026034404231099293, 0.526715117087584,
                               -0.47909964799312704, 2.603296180199411e-05,  2.6688630307220655e-05 };
        constexpr double C[] { 55.218530842777234, 26.03440423109929,      -29.184126611679055,
                               4790.996479931269,  -0.0014424291778576514, -0.2668863030722065 };

        const auto q1 = S[0] * s[0] + S[1] * s[1] + S[2] * s[2] + R[0] * a + 9 * R[1] + Q[0] * xp + 9 * Q[1]
                        + P[0] * i1p + P[1] * i2p;
        const auto q2 = S[3] * s[0] + S[4] * s[1] + S[5] * s[2] + R[2] * a + 9 * R[3] + Q[2] * xp + 9 * Q[3]
                        + P[2] * i1p + P[3] * i2p;
        const auto [i1, i2] = StateSpaceTables::get().gridCurrents (q1, q2);
        std::array<double, 3> next;

        for (int row = 0; row < 3; ++row)
            next[row] = A[3 * row] * s[0] + A[3 * row + 1] * s[1] + A[3 * row + 2] * s[2] + B[2 * row] * (a + xp)
                        + B[2 * row + 1] * 18 + C[2 * row] * (i1 + i1p) + C[2 * row + 1] * (i2 + i2p);

        s = next, xp = a, i1p = i1, i2p = i2;
        const auto b = a - s[0] - s[1] - s[2];

        // The amplifier.
        const auto w = drive;
        const auto k = 4.974406677643524e-05 - 19.19952245695895 * w + 18.33765277646509 * w * w;
        const auto e = 9.168826388232544;
        auto c = ((1 + 9.600000000000001 * w - e * w * w) * b + k * eqX[0]
                  + (9.599522456958947 * w - 0.9999502559332236 - e * w * w) * eqX[1] - k * eqY[0]
                  - (10.5546085390665 * w - 0.9999502559332236 - e * w * w) * eqY[1])
                 / (1 + 8.644913917892444 * w - e * w * w);
        eqX = { b, eqX[0] }, eqY = { c, eqY[0] };
        c *= 0.6 * w + 0.4;

        // The diodes.
        const auto q =
            0.7887906241012363 * d0 - 0.2112093758987634 * d1 + 0.1056046879493816 * (c + cp) - 232.9154458465151 * ip;
        const auto i = StateSpaceTables::get().curveCurrent (q);
        const auto nextD0 = 0.7887906241012363 * d0 - 0.2112093758987634 * d1 + 0.1056046879493816 * (c + cp)
                            - 232.9154458465151 * (i + ip);
        d1 = -0.004493816508484472 * d0 + 0.9955061834915157 * d1 + 0.002246908254242143 * (c + cp)
             + 0.5851323578756064 * (i + ip);
        d0 = nextD0, cp = c, ip = i;

        // The tone control.
        const auto p = std::pow (tone, 1.2);
        const auto t = (0.6754501747565896 * p + 0.003712059165748678) * d0
                       + (0.0001265949991806628 - 1.35000701589231 * p) * toneX[0]
                       + (0.6743669486369489 * p - 0.003585464166568015) * toneX[1] + 1.956229466591808 * toneY[0]
                       - 0.9565591410688413 * toneY[1];
        toneX = { d0, toneX[0] }, toneY = { t, toneY[0] };

        const auto f = output.process (t);
        return level * level * level * (3 * (1 - mix * mix) * x + 3 * mix * mix * f);
    }

    float process (float x, double driveTarget, double crunchTarget)
    {
        const auto glide = [] (double& pot, double target)
        { pot = 441.0 / 192000 * target + (1 - 441.0 / 192000) * pot; };
        glide (tone, crunchTarget), glide (drive, driveTarget), glide (mix, 1.0), glide (level, 1.0);

        return late (stage (x));
    }

    double tone = 0, drive = 0, mix = 0, level = 0;
    StepByStepOver::TwoHighPasses input { 0.014399407407407408, 0.047 },
        output { 0.038454545454545457, 0.09999999999999999 };
    std::array<double, 3> s { -0.655481753, -4.06590807, 4.72138982 };
    double xp = 0, i1p = 2.0960507e-6, i2p = 0.00041921015;
    std::array<double, 2> eqX {}, eqY {}, toneX {}, toneY {};
    double d0 = 0, d1 = 0, cp = 0, ip = 0;
    LateAndFadedIn late;
};
} // namespace

TEST (StateSpaceCircuit, FollowsTheCircuitStepByStep)
{
    CircuitCrossfader<StateSpaceCircuit> circuit;
    StepByStepGrunge reference;
    expectToFollowStepByStep (circuit, reference, 0.6f, 0.95f);
}

namespace
{
/** The way to the circuit's rate and back, worked out with rings of their own and a kernel made afresh. */
struct StepByStepResampling
{
    struct Ring
    {
        double at (int k) const { return values[static_cast<size_t> ((k < 0 ? k + 1024 : k) % 1024)]; }
        void push (double v) { values[static_cast<size_t> (write)] = v, write = (write + 1) % 1024; }
        double pop()
        {
            const auto v = at (read);
            read = (read + 1) % 1024;
            return v;
        }
        int available() const { return ((write - read) % 1024 + 1024) % 1024; }

        std::array<double, 1024> values {};
        int write = 0, read = 0;
    };

    StepByStepResampling()
    {
        const auto bessel = [] (double x)
        {
            double sum = 0, factorial = 1;

            for (int k = 0; k < 10; ++k)
            {
                factorial *= k > 0 ? k : 1;
                sum += std::pow (std::pow (x / 2, k) / factorial, 2);
            }

            return sum;
        };

        for (int i = 0; i < 3072; ++i)
        {
            const auto a = i / 512.0, pi = 3.14159265359;
            const auto s = i == 0 ? 1.0 : std::sin (pi * a) / (pi * a);
            table[static_cast<size_t> (i)] = s * bessel (6 * std::sqrt (1 - std::pow (i / 3072.0, 2))) / bessel (6);
        }
    }

    double kernel (double p) const
    {
        const auto j = static_cast<size_t> (std::floor (p));
        const auto t = p - static_cast<double> (j);
        return j == 3071 ? (1 - t) * table[j] : (1 - t) * table[j] + t * table[j + 1];
    }

    int resample (Ring& from, Ring& to, double count, double ratio, double& time) const
    {
        auto b = time;
        const auto c = ratio < 1 ? std::ceil (6 / ratio) : 6.0, d = ratio < 1 ? 512 * ratio : 512.0;
        int pushed = 0;

        for (; b < count; b += 1 / ratio, ++pushed)
        {
            const auto e = std::floor (b), phi = b - e;
            const auto first = static_cast<int> (e) + from.read - static_cast<int> (c);
            double sum = 0;

            for (auto [p, k] = std::pair { d * phi, first }; p < 3072; p += d, --k)
                sum += kernel (p) * from.at (k);

            for (auto [p, k] = std::pair { d * (1 - phi), first + 1 }; p < 3072; p += d, ++k)
                sum += kernel (p) * from.at (k);

            to.push (ratio < 1 ? sum * ratio : sum);
        }

        from.read = (from.read + static_cast<int> (count)) % 1024;
        time = b - count;
        return pushed;
    }

    template <typename Stage>
    float process (float x, int hostRate, Stage&& stage)
    {
        if (! active && ! (std::abs (static_cast<double> (x)) > 1e-12))
            return 0.0f;

        // A ring holds 1024 samples, so as many inputs without an output mean that the resamplers give none.
        for (int pushed = 0; pushed == 0 || output.available() < 1; ++pushed)
        {
            if (pushed == 1024)
            {
                ADD_FAILURE() << "The resamplers give no output";
                return 0.0f;
            }

            input.push (x);

            for (auto n = resample (input, up, 1, 192000.0 / hostRate, upTime); n > 0; --n)
                model.push (stage (up.pop()));

            resample (model, output, model.available(), hostRate / 192000.0, downTime);
        }

        const auto y = static_cast<float> (output.pop());
        active = std::abs (y) > 1e-12;
        return y;
    }

    std::array<double, 3072> table {};
    Ring input, up, model, output;
    double upTime = 0, downTime = 0;
    bool active = false;
};
} // namespace

TEST (CircuitChannel, ConvertsAsWorkedOutWithRingsOfItsOwn)
{
    const auto stage = [] (double u) { return std::tanh (3.0 * u); };

    for (const auto rate : { 44100, 48000, 96000 })
    {
        auto burst = makeSine (1000.0, rate, rate / 10, 0.5);
        burst.resize (burst.size() + 200);

        StepByStepResampling reference;
        CircuitChannel channel;
        Signal expected, output;

        for (const auto sample : burst)
        {
            expected.push_back (reference.process (sample, rate, stage));
            output.push_back (channel.process (sample, rate, stage));
        }

        EXPECT_GT (measurePeak (expected), 0.5);
        EXPECT_LT (maxDifference (output, expected), 1.0e-7) << rate;
    }
}
