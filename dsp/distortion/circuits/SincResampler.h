#pragma once

#include "dsp/common/DoublePair.h"
#include "dsp/distortion/circuits/CircuitRing.h"

#include <array>

/** Converts one signal from one rate to another with a Kaiser-windowed sinc. It delays the signal by six samples of
    the lower rate.
*/
class SincResampler
{
public:
    /** The first one of the process computes the kernel that all share. */
    SincResampler();

    /** Consumes count samples and pushes those that fall among them; returns how many that were.
        The ratio is the new rate over the old.
    */
    int resample (CircuitRing& from, CircuitRing& to, int count, double ratio) noexcept;

    template <std::size_t numChannels>
    using Rings = std::array<CircuitRing*, numChannels>;

    /** Two channels at once, each giving what it would alone. While the two are in step they share their taps, and
        their sums can be added up side by side. */
    static std::array<int, 2> resample (SincResampler& left, SincResampler& right, Rings<2> from, Rings<2> to,
                                        std::array<int, 2> counts, double ratio) noexcept;

private:
    class Kernel;

    template <std::size_t numChannels>
    int resampleAll (Rings<numChannels> from, Rings<numChannels> to, int count, double ratio) noexcept;

    /** The kernel's values at the taps of one output, whose position falls at a phase between two inputs. */
    struct Taps
    {
        static constexpr int maxPerWing = 256; ///< Enough to come down to 4.5 kHz.

        double phase = -1.0, ratio = 0.0;
        /// Backwards from the phase, then forwards. Each weight is held for two channels, which may share it.
        std::array<std::array<DoublePair, maxPerWing>, 2> wings {};
        std::array<int, 2> lengths {};
    };

    const Taps& findTaps (double phase, double ratio, double stride) noexcept;
    void computeTaps (Taps&, double phase, double ratio, double stride) const noexcept;

    const Kernel& kernel;
    double time = 0.0; ///< Of the next output, in input samples after the ring's read position.

    // Between whole-numbered rates the outputs fall at the same few phases again and again, so their taps are kept.
    // Other rates compute them for each output.
    std::array<Taps, 4> kept;
    Taps computed;
};
