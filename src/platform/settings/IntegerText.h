#pragma once
// The integer form that a settings string is read in.

#include <QStringView>
#include <cstdint>
#include <optional>

// The number a settings string holds, or nothing when it does not hold one. Form: blanks, an optional sign,
// then decimal digits, or hexadecimal digits after "$", "0x" or "0X", and nothing after them; an empty string
// holds none. Decimal numbers must lie within the 32-bit signed range; hexadecimal ones may use all 32 bits
// and are taken as the two's complement pattern, the way a dword shows them ("$FFFFFFFF" is -1).
std::optional<int32_t> IntegerFromText(QStringView text);
