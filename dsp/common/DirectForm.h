#pragma once

#include <array>
#include <cstddef>
#include <tuple>

/** The transfer function (b0 + b1/z + ...) / (1 + a1/z + ...). Filters with the same response can share one. */
template <std::size_t order>
struct FilterCoefficients
{
    using Polynomial = std::array<double, order + 1>;

    /** Passes nothing. */
    constexpr FilterCoefficients() = default;

    constexpr FilterCoefficients (const Polynomial& numerator, const Polynomial& denominator) noexcept
    {
        for (std::size_t i = 0; i <= order; ++i)
        {
            b[i] = numerator[i] / denominator[0];
            a[i] = denominator[i] / denominator[0];
        }
    }

    Polynomial b {}, a {};
};

/** The memory of a recursive filter in direct form I, which stays calm while its coefficients move.
    With a DoublePair for its value it filters two channels at once.
*/
template <std::size_t order, typename Value = double>
class DirectForm
{
public:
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

    bool operator== (const DirectForm&) const = default;

    /** The memory itself, for moving it between a form that holds one channel and one that holds two. */
    auto state() noexcept { return std::tie (inputs, outputs); }

private:
    std::array<Value, order> inputs {}, outputs {};
};
