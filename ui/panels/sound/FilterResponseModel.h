#pragma once

/** The magnitude response that pictures the filter's settings: second-order sections at 44.1 kHz, not a measurement
    of the running filter. */
class FilterResponseModel
{
public:
    /** The filter itself has the first three, which are two equal sections in series. */
    enum class Type
    {
        lowPass = 0,
        bandPass = 1,
        highPass = 2,
        gentleLowPass = 3,
        gentleBandPass = 4,
        gentleHighPass = 5
    };

    /** The cutoff and the resonance are normalised. */
    FilterResponseModel (Type, float cutoff, float resonance);

    /** 1 at every frequency for a type that is none of the above. */
    double getMagnitude (double hertz) const;

    bool isKnownType() const noexcept { return type >= Type::lowPass && type <= Type::gentleHighPass; }

    bool isLowPass() const noexcept { return type == Type::lowPass || type == Type::gentleLowPass; }
    bool isHighPass() const noexcept { return type == Type::highPass || type == Type::gentleHighPass; }

private:
    /** A second-order low-pass. Its numerator is b0 times 1, 2, 1. */
    struct Section
    {
        Section() = default;
        Section (double cornerAngle, double damping);

        double getGain (double hertz) const;

        double b0 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    bool isGentle() const noexcept { return type >= Type::gentleLowPass; }

    Type type;
    float splitFrequency; ///< Where a band-pass changes from one section to the other.
    Section lowPassSection;
    Section highPassSection; ///< Designed and read at mirrored frequencies, which makes it a high-pass.
};
