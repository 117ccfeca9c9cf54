#pragma once

#include "dsp/common/DirectForm.h"
#include "dsp/common/DoublePair.h"
#include "dsp/distortion/circuits/CircuitContext.h"

// The networks of resistors and capacitors that join the stages of the circuits, each by the bilinear transform at
// the circuit's rate. A time constant is in seconds.

/** A filter that no knob moves. */
template <std::size_t order, typename Value = double>
class FixedFilter
{
public:
    Value processSample (Value x) noexcept { return memory.processSample (coefficients, x); }

    auto state() noexcept { return memory.state(); }

protected:
    explicit FixedFilter (const FilterCoefficients<order>& response) noexcept : coefficients (response) {}

private:
    const FilterCoefficients<order> coefficients;
    DirectForm<order, Value> memory;
};

/** A coupling capacitor: s tau / (1 + s tau). */
class RcHighPass : public FixedFilter<1>
{
public:
    explicit RcHighPass (double tau) noexcept
        : FixedFilter ({ { 2.0 * tau, -2.0 * tau }, { 2.0 * tau + circuitPeriod, circuitPeriod - 2.0 * tau } })
    {
    }
};

/** Two of them in a row. */
template <typename Value>
class BasicCascadedHighPass : public FixedFilter<2, Value>
{
public:
    BasicCascadedHighPass (double tau1, double tau2) noexcept : FixedFilter<2, Value> (design (tau1, tau2)) {}

private:
    static constexpr FilterCoefficients<2> design (double tau1, double tau2) noexcept
    {
        const auto product = 4.0 * tau1 * tau2;
        const auto sum = 2.0 * circuitPeriod * (tau1 + tau2);
        const auto squared = circuitPeriod * circuitPeriod;

        return { { product, -2.0 * product, product },
                 { product + sum + squared, 2.0 * squared - 2.0 * product, product - sum + squared } };
    }
};

using CascadedHighPass = BasicCascadedHighPass<double>;
