#pragma once

/** What a gate or trigger cable carries, one code per sample. */
enum class Gate
{
    off = 0,
    start = 1, ///< For one sample.
    held = 2,
    release = 3 ///< For one sample.
};

constexpr float toSignal (Gate gate) noexcept
{
    return static_cast<float> (gate);
}

constexpr Gate toGate (float signal) noexcept
{
    return static_cast<Gate> (static_cast<int> (signal));
}

/** A pitch cable carries 0 for note 60 and rises by 1 for every four octaves. */
constexpr int semitonesPerPitchUnit = 48;
constexpr int noteAtPitchZero = 60;
