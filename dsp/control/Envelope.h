#pragma once

#include "dsp/common/ControlSignals.h"
#include "dsp/common/Levels.h"

/** An attack, decay, sustain and release contour from 0 to 1, made of exponential segments and driven by a gate. */
class Envelope
{
public:
    enum class Stage
    {
        finished = 0,
        attack = 1,
        decay = 2,
        sustain = 3,
        release = 5,
        idle = 6 ///< Nothing has happened since the reset.
    };

    /** The three segments are given by their coefficients. */
    struct Shape
    {
        double attack, decay, release;
        float sustain;
        bool startsFromZero;
    };

    /** The coefficient of a segment that crosses the whole range in this time. */
    static double coefficientFor (float seconds, float sampleRate) noexcept;

    /** One step of the smoothing that keeps a moving sustain or level control from crackling. */
    static float smooth (float current, float target) noexcept;

    void reset (float sustain) noexcept;

    /** Moves on by one sample and gives the new value.

        Once the smoothed sustain has arrived at the control it stays there, and its step, which would change nothing,
        can be left out: with it goes the longer of the two chains of arithmetic that each sample waits for.
    */
    template <bool sustainHasArrived = false>
    float advance (Gate, const Shape&) noexcept;

    Stage getStage() const noexcept { return stage; }
    float getValue() const noexcept { return value; }
    float getSmoothedSustain() const noexcept { return smoothedSustain; }

    bool operator== (const Envelope&) const = default;

private:
    /** Each segment aims this far beyond its end, so that it arrives in a finite time. */
    static constexpr double overshoot = 0.02f;

    static constexpr double smoothing = 0.002;
    static constexpr float highestStart = 0.9999f;
    static constexpr float silenceThreshold = 0.00001f;

    void start (const Shape&) noexcept;
    void hold (const Shape&) noexcept;
    void fall (const Shape&) noexcept;
    void moveTowards (double target, double coefficient) noexcept;

    Stage stage = Stage::idle;
    float value = 0.0f;
    float smoothedSustain = 0.0f;
};

// What runs for every sample is defined here, so that it becomes part of the caller's loop.

inline float Envelope::smooth (float current, float target) noexcept
{
    return static_cast<float> (omb::approach<double> (current, target, smoothing));
}

template <bool sustainHasArrived>
float Envelope::advance (Gate gate, const Shape& shape) noexcept
{
    if constexpr (! sustainHasArrived)
        smoothedSustain = smooth (smoothedSustain, shape.sustain);

    switch (gate)
    {
        case Gate::start: start (shape); break;
        case Gate::held: hold (shape); break;
        case Gate::release: stage = Stage::release; break;
        case Gate::off: fall (shape); break;
    }

    return value;
}

inline void Envelope::start (const Shape& shape) noexcept
{
    stage = Stage::attack;

    if (shape.startsFromZero || value < 0.0f)
        value = 0.0f;
    else if (value >= 1.0f)
        value = highestStart;
}

inline void Envelope::hold (const Shape& shape) noexcept
{
    if (stage == Stage::attack)
    {
        moveTowards (1.0 + overshoot, shape.attack);

        if (value >= 1.0f)
        {
            value = 1.0f;
            stage = Stage::decay;
        }
    }
    else if (stage == Stage::decay)
    {
        moveTowards (smoothedSustain - overshoot, shape.decay);

        if (value <= shape.sustain)
        {
            smoothedSustain = shape.sustain;
            stage = Stage::sustain;
        }
    }
    else if (stage == Stage::sustain)
    {
        value = smoothedSustain;
    }
}

inline void Envelope::fall (const Shape& shape) noexcept
{
    moveTowards (-overshoot, shape.release);

    if (value < silenceThreshold)
    {
        value = 0.0f;
        stage = Stage::finished;
    }
}

inline void Envelope::moveTowards (double target, double coefficient) noexcept
{
    value = static_cast<float> (coefficient * value + (1.0 - coefficient) * target);
}
