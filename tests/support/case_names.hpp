#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// A parameterised case's test name may hold only letters, digits and '_':
// this keeps the letters and digits of a text, so "Black Bears #4" names a
// case BlackBears4.
inline std::string lettersAndDigits(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        }
    }
    return name;
}

// A parameterised case's test name from its name field, for
// INSTANTIATE_TEST_SUITE_P: byName<FitCase>.
template <typename Param>
std::string byName(const ::testing::TestParamInfo<Param>& info)
{
    return std::string(info.param.name);
}
