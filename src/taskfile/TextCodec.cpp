/*
 * Converts texts between UTF-16 units and the bytes of Windows-1251, UTF-8 and little-endian
 * UTF-16. The Windows-1251 and UTF-8 decoders each have a core that writes into the caller's
 * buffer and a wrapper that sizes a string at one unit per byte and calls it. The cores must run
 * forward, since input and output may share a buffer. Only UTF-8 decoding can fail; the other
 * conversions accept whatever they are given.
 */
#include "TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace taskfile {
namespace {

// Bytes 80 to BF of Windows-1251; C0 to FF are А to я in order. The unassigned 98 maps to U+0098.
constexpr std::array<char16_t, 64> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char16_t kCyrillicCapitalA = 0x0410;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The size of the code point picks one to four bytes; each byte after the first carries six bits
// under the mark 0x80. U+20AC takes the three-byte branch and becomes E2 82 AC. An unpaired
// surrogate lies below 0x10000 and takes that branch too.
void AppendCodePoint(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

}  // namespace

// True for an empty text as well, which the writer therefore stores in the short form with length
// 0.
bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

void DecodeWindows1251(const std::uint8_t* bytes, std::size_t count, char16_t* out) {
  // Forward: unit i overwrites bytes 2i and 2i+1 of a shared buffer only after byte `count` + i was read.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t value = bytes[i];
    if (value < 0x80) {
      out[i] = value;
    } else if (value < 0xC0) {
      out[i] = kWindows1251High[value - 0x80];
    } else {
      // Byte E0 gives 0x0410 + 0x20 = 0x0430, the small а.
      out[i] = static_cast<char16_t>(kCyrillicCapitalA + (value - 0xC0));
    }
  }
}

std::u16string DecodeWindows1251(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  DecodeWindows1251(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
  return text;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string out;
  // Three bytes per unit is the most ever needed, as a surrogate pair makes four bytes from two
  // units.
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // The bound is tested before the next unit is read, so a high surrogate at the very end is
    // encoded on its own.
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of i then skips the low half.
      AppendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendCodePoint(out, unit);
    }
  }
  return out;
}

std::optional<std::size_t> DecodeUtf8(const std::uint8_t* bytes, std::size_t count, char16_t* out) {
  // Every unit written has at least one byte read for it, so in a shared buffer no unit overwrites a byte
  // not read yet (see DecodeWindows1251).
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < count) {
    const std::uint8_t lead = bytes[i++];
    if (lead < 0x80) {
      out[units++] = lead;
      continue;
    }
    std::size_t followers = 1;
    char32_t point = lead & 0x1F;
    // The four-byte test must come first, because F0 to F7 have bit 20 set too and would pass for
    // three-byte leads.
    if ((lead & 0xF8) == 0xF0) {
      followers = 3;
      point = lead & 0x07;
    } else if ((lead & 0x20) != 0) {
      followers = 2;
      point = lead & 0x0F;
    }
    // i never exceeds count, so the subtraction cannot wrap, and a sequence cut short is found
    // before any byte past the end is read.
    if (count - i < followers) return std::nullopt;
    for (std::size_t k = 0; k < followers; ++k) {
      const std::uint8_t next = bytes[i++];
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // For D0 AF the lead leaves 0x10, and 0x10 << 6 | 0x2F is 0x042F, "Я".
      point = (point << 6) | (next & 0x3F);
    }
    // Surrogate values from three-byte sequences pass unchecked, which brings back the unpaired
    // ones that EncodeUtf8 wrote.
    if (point < 0x10000) {
      out[units++] = static_cast<char16_t>(point);
    } else if (point <= 0x10FFFF) {
      // Splits the point into a pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give
      // D83D and lower ten bits 0x200 give DE00.
      out[units++] = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
      out[units++] = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
    } else {
      return std::nullopt;
    }
  }
  return units;
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  const auto units =
      DecodeUtf8(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
  if (!units) return std::nullopt;
  // Drops the units that multi-byte sequences left unused.
  text.resize(*units);
  return text;
}

std::u16string DecodeUtf16Le(std::string_view bytes) {
  // Halving rounds down, so an odd last byte is ignored: 5 bytes give 2 units.
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Without the casts to unsigned bytes, a negative char would spread its sign over the other
    // half of the unit.
    text[i] = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                    (static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8));
  }
  return text;
}

}  // namespace taskfile
