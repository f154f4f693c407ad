#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

// Names each case of a parameterised test in its output: after the case's `name`, or after the
// text itself where the cases are plain texts.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& tested) const
    {
        if constexpr (std::is_convertible_v<Case, const char*>)
            return std::string(tested.param);
        else
            return std::string(tested.param.name);
    }
};
