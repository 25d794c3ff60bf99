/*
 * Pins down how bytes become UTF-16 text in three encodings. UTF-8 is checked both against fixed
 * bytes and by encoding and decoding again, where unpaired surrogates must survive too. Malformed
 * UTF-8 has to give no text at all, not a partial one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TextCodec.h"

namespace taskfile {
namespace {

TEST(TextCodec, Windows1251CoversEveryByte) {
  std::string bytes;
  for (int byte = 0; byte < 0x100; ++byte) bytes += static_cast<char>(byte);
  std::u16string expected;
  for (char16_t unit = 0; unit < 0x80; ++unit) expected += unit;
  expected +=
      u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\u0098™љ›њќћџ\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї°±Ііґµ¶·ё№є»јЅѕї"
      u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";
  EXPECT_EQ(DecodeWindows1251(bytes), expected);
}

TEST(TextCodec, DecodesUtf8ByTheLeadByteRule) {
  // The payload bits alone decide the result: 85 80 gives 5 << 6 = 0x140, while F4 90 80 80 gives
  // 0x110000, one past the last code point.
  const struct {
    const char* bytes;
    std::optional<std::u16string> text;
  } cases[] = {
      {"A", u"A"},
      {"\xD0\xB4", u"д"},
      {"\xE2\x82\xAC", u"€"},
      {"\xF0\x9F\x98\x80", u"😀"},
      {"\xC0\x80", std::u16string(1, u'\0')},  // longer than needed, taken as it stands
      {"\x85\x80", u"\u0140"},                 // any byte with bit 80 may lead
      {"\xFF\xBF\xBF", u"\uFFFF"},             // F8 to FF lead three-byte sequences
      {"\xED\xA0\x80", std::u16string(1, char16_t{0xD800})},
      {"\xF4\x90\x80\x80", std::nullopt},  // beyond U+10FFFF
      {"\xD0\x41", std::nullopt},
      {"\xE2\x82", std::nullopt},
      {"\xF0\x9F\x98", std::nullopt},
      {"A\xE2\x82\xC0", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.text) << c.bytes;
}

TEST(TextCodec, EveryUtf16TextSurvivesUtf8) {
  // The counter is an int because a char16_t would wrap to 0 before reaching 0x10000 and the loop
  // would never end.
  for (int unit = 0; unit < 0x10000; ++unit) {
    const std::u16string text = {u'a', static_cast<char16_t>(unit), u'z'};
    ASSERT_EQ(DecodeUtf8(EncodeUtf8(text)), text) << unit;
  }
  const std::u16string mixed[] = {
      {0xD800, 0xDC00}, {0xDBFF, 0xDFFF}, {0xD83D, 0xDE00, 0xD83D}, {0xDC00, 0xD800, 0xDC00, 0xDC00},
      {0xD800, 0xD800},
  };
  for (const std::u16string& text : mixed) EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
}

TEST(TextCodec, Utf16TakesUnitsLittleEndian) {
  // The explicit length 6 is needed because the bytes contain zeros; without it the string would
  // end after two bytes.
  EXPECT_EQ(DecodeUtf16Le(std::string("\x34\x04\x00\xD8\x41\x00", 6)),
            (std::u16string{0x0434, 0xD800, 0x0041}));
}

}  // namespace
}  // namespace taskfile
