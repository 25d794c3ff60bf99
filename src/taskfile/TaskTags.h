#pragma once

#include <cstdint>

// Tag bytes of the values in a task file.
namespace taskfile::tag {

inline constexpr std::uint8_t kListEnd = 0x00;
inline constexpr std::uint8_t kListBegin = 0x01;
inline constexpr std::uint8_t kInt8 = 0x02;
inline constexpr std::uint8_t kInt16 = 0x03;
inline constexpr std::uint8_t kInt32 = 0x04;
inline constexpr std::uint8_t kShortString = 0x06;
inline constexpr std::uint8_t kLongString = 0x0C;
inline constexpr std::uint8_t kUtf16String = 0x12;
inline constexpr std::uint8_t kUtf8String = 0x14;

inline constexpr std::uint8_t kSignature[4] = {0x54, 0x50, 0x46, 0x30};  // "TPF0"

}  // namespace taskfile::tag
