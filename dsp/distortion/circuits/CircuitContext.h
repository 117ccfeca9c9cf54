#pragma once

#include <array>

/** The circuits are solved at this rate, whatever the host's. */
constexpr int circuitRate = 192000;
constexpr double circuitPeriod = 1.0 / circuitRate;

using StereoSample = std::array<float, 2>;

/** What a circuit is told with every host sample. */
struct CircuitContext
{
    int hostRate;
    double drive, crunch; ///< From 0 to 1.
};

/** A knob of a circuit. It starts fully down and glides to where it is turned. */
class CircuitPot
{
public:
    /** In radians per second: a hundredth of the way with every sample at 44.1 kHz. */
    static constexpr double normalSpeed = 441.0;

    double glideTo (double target, int hostRate, double speed = normalSpeed) noexcept
    {
        const auto share = speed / hostRate;
        return position = share * target + (1.0 - share) * position;
    }

private:
    double position = 0.0;
};
