#pragma once

#include <optional>
#include <tuple>

/** Stands in for a costly pure function, and calls it only when the arguments differ from the last ones. It suits
    what is worked out in every chunk from controls that seldom move.
*/
template <auto function>
class Memoised;

template <typename Result, typename... Arguments, Result (*function) (Arguments...) noexcept>
class Memoised<function>
{
public:
    const Result& operator() (Arguments... arguments) noexcept
    {
        if (lastArguments != std::tuple { arguments... })
        {
            lastArguments.emplace (arguments...);
            result = function (arguments...);
        }

        return result;
    }

private:
    std::optional<std::tuple<Arguments...>> lastArguments;
    Result result {};
};
