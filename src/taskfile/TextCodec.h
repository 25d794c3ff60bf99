#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions between the grid's UTF-16 texts and the byte forms of a task file.
namespace taskfile {

bool IsAscii(std::u16string_view text);

// Single-byte texts are in the Windows-1251 code page.
std::u16string DecodeWindows1251(std::string_view bytes);
// The same into `out`, room for `count` units, which may be the very buffer that holds the bytes, so that
// no text is ever held twice: the bytes then lie in its upper half, from the byte `count` of `out` on.
void DecodeWindows1251(const std::uint8_t* bytes, std::size_t count, char16_t* out);

// Surrogate pairs become four-byte sequences; an unpaired surrogate is encoded on its own as a
// three-byte sequence, so that every UTF-16 text comes back unchanged from DecodeUtf8.
std::string EncodeUtf8(std::u16string_view text);

// Lenient decoding: a lead byte with bit 80 starts a two-byte sequence, with bit 20 as well a
// three-byte one, F0 to F7 a four-byte one; sequences are not checked for the shortest form. Returns
// nothing when a sequence is broken, cut short or beyond U+10FFFF.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);
// The same into `out`, room for `count` units (never more are needed), which may hold the bytes in its upper
// half as above. Returns how many units the text takes.
std::optional<std::size_t> DecodeUtf8(const std::uint8_t* bytes, std::size_t count, char16_t* out);

// Little-endian code units, taken as they stand (unpaired surrogates included).
std::u16string DecodeUtf16Le(std::string_view bytes);

}  // namespace taskfile
