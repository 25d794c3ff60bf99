#pragma once
// Numbers as LP and MPS files write them: a point as the decimal separator whatever the locale.

#include <optional>
#include <string>
#include <string_view>

namespace formats {

// The value of a whole token of the form [+-]digits[.digits][(e|E)[+-]digits] (digits may be missing on
// one side of the point), or nothing when the token has another form or its value is beyond the range.
std::optional<long double> ParseFileNumber(std::string_view token);

// LP and MPS readers (CPLEX's, the COIN ones) take limits of this magnitude and more as infinite.
inline constexpr long double kFileInfinity = 1e20L;

// A bound or a right-hand side as a file states it: infinite from kFileInfinity on.
long double FileLimit(long double value);

// The shortest text that reads back as the same long double ("3", "0.1", "1e+20").
std::string FileNumberText(long double value);

}  // namespace formats
