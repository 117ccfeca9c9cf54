#pragma once

#include "dsp/common/DirectForm.h"
#include "dsp/common/DoublePair.h"
#include "dsp/distortion/circuits/CircuitContext.h"

#include <tuple>

// The networks of resistors and capacitors that join the stages of the circuits, each by the bilinear transform at
// the circuit's rate. A time constant is in seconds.

/** The memory of a recursive filter in direct form I, as DirectForm keeps it, but open to a stage that steps one of
    two channels held side by side on its own. Value is a double, or a DoublePair for two channels.
*/
template <std::size_t order, typename Value = double>
struct FilterMemory
{
    Value processSample (const FilterCoefficients<order>& coefficients, Value x) noexcept
    {
        auto y = coefficients.b[0] * x;

        for (std::size_t i = 0; i < order; ++i)
            y += coefficients.b[i + 1] * inputs[i];

        // The newest output comes last, so that the rest of the sum need not wait for it.
        for (auto i = order; i > 0; --i)
            y -= coefficients.a[i] * outputs[i - 1];

        for (auto i = order - 1; i > 0; --i)
        {
            inputs[i] = inputs[i - 1];
            outputs[i] = outputs[i - 1];
        }

        inputs[0] = x;
        outputs[0] = y;
        return y;
    }

    auto state() noexcept { return std::tie (inputs, outputs); }

    std::array<Value, order> inputs {}, outputs {};
};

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
    FilterMemory<order, Value> memory;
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
