#pragma once

#include <cmath>

#if defined(__SSE2__) || defined(_M_X64)
    #define BRONTAL_USE_SSE2 1
    #include <emmintrin.h>
#endif

/** One value for each of two channels, with the arithmetic of a double. A plain number stands for both.

    A recursive filter spends its time waiting for its own last output, so a second channel beside the first is free.
    Work on a local copy of such state inside a sample loop: compilers do not keep a member of this type in a register.
*/
class DoublePair
{
public:
    DoublePair (double both = 0.0) noexcept : DoublePair (both, both) {}

#if BRONTAL_USE_SSE2
    DoublePair (double first, double second) noexcept : lanes (_mm_set_pd (second, first)) {}

    double left() const noexcept
    {
        return _mm_cvtsd_f64 (lanes);
    }
    double right() const noexcept
    {
        return _mm_cvtsd_f64 (_mm_unpackhi_pd (lanes, lanes));
    }

    friend DoublePair operator+ (DoublePair a, DoublePair b) noexcept
    {
        return _mm_add_pd (a.lanes, b.lanes);
    }
    friend DoublePair operator- (DoublePair a, DoublePair b) noexcept
    {
        return _mm_sub_pd (a.lanes, b.lanes);
    }
    friend DoublePair operator* (DoublePair a, DoublePair b) noexcept
    {
        return _mm_mul_pd (a.lanes, b.lanes);
    }
    friend DoublePair operator/ (DoublePair a, DoublePair b) noexcept
    {
        return _mm_div_pd (a.lanes, b.lanes);
    }
#else
    DoublePair (double first, double second) noexcept : l (first), r (second) {}

    double left() const noexcept
    {
        return l;
    }
    double right() const noexcept
    {
        return r;
    }

    friend DoublePair operator+ (DoublePair a, DoublePair b) noexcept
    {
        return { a.l + b.l, a.r + b.r };
    }
    friend DoublePair operator- (DoublePair a, DoublePair b) noexcept
    {
        return { a.l - b.l, a.r - b.r };
    }
    friend DoublePair operator* (DoublePair a, DoublePair b) noexcept
    {
        return { a.l * b.l, a.r * b.r };
    }
    friend DoublePair operator/ (DoublePair a, DoublePair b) noexcept
    {
        return { a.l / b.l, a.r / b.r };
    }
#endif

    DoublePair& operator+= (DoublePair other) noexcept
    {
        return *this = *this + other;
    }
    DoublePair& operator-= (DoublePair other) noexcept
    {
        return *this = *this - other;
    }

    bool operator== (const DoublePair& other) const noexcept
    {
        return left() == other.left() && right() == other.right();
    }

    /** Whether both values lie within this distance of zero; a NaN does not. */
    bool isWithin (double limit) const noexcept
    {
#if BRONTAL_USE_SSE2
        const auto magnitudes = _mm_andnot_pd (_mm_set1_pd (-0.0), lanes);
        return _mm_movemask_pd (_mm_cmple_pd (magnitudes, _mm_set1_pd (limit))) == 3;
#else
        return std::abs (l) <= limit && std::abs (r) <= limit;
#endif
    }

    /** Rounds both values to single precision. */
    void store (float& first, float& second) const noexcept
    {
        first = static_cast<float> (left());
        second = static_cast<float> (right());
    }

private:
#if BRONTAL_USE_SSE2
    DoublePair (__m128d both) noexcept : lanes (both) {}

    __m128d lanes;
#else
    double l, r;
#endif
};
