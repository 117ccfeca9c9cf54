#pragma once

#include "dsp/common/ControlSignals.h"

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

    /** Moves on by one sample and gives the new value. */
    float advance (Gate, const Shape&) noexcept;

    Stage getStage() const noexcept { return stage; }
    float getValue() const noexcept { return value; }
    float getSmoothedSustain() const noexcept { return smoothedSustain; }

private:
    void start (const Shape&) noexcept;
    void hold (const Shape&) noexcept;
    void fall (const Shape&) noexcept;
    void moveTowards (double target, double coefficient) noexcept;

    Stage stage = Stage::idle;
    float value = 0.0f;
    float smoothedSustain = 0.0f;
};
