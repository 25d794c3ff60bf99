/*
 * Pins down which texts IntegerFromText turns into a 32-bit number and which it refuses with
 * nullopt.
 */
#include "IntegerText.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct TIntegerCase {
  const char16_t* Text;
  std::optional<int32_t> Expected;
};

TEST(IntegerFromText, AcceptsBlanksSignAndBothHexPrefixes) {
  // Hex digits may fill all 32 bits, so $80000000 is INT32_MIN and $FFFFFFFF is -1. Leading zeros
  // do not count towards the width: $00000000000A is 10.
  const TIntegerCase cases[] = {
      {u"42", 42},
      {u"  -5", -5},
      {u"+7", 7},
      {u"007", 7},
      {u"$FF", 255},
      {u"$ff", 255},
      {u"0x10", 16},
      {u"0X1f", 31},
      {u"-$10", -16},
      {u" -0x10", -16},
      {u"0", 0},
      {u"2147483647", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"$7FFFFFFF", INT32_MAX},
      {u"$80000000", INT32_MIN},
      {u"$FFFFFFFF", -1},
      {u"$00000000000A", 10},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerFromText(QString::fromUtf16(c.Text)), c.Expected)
        << QString::fromUtf16(c.Text).toStdString();
  }
}

TEST(IntegerFromText, RefusesEverythingElse) {
  // Blanks may lead but not follow, and a leading tab is no blank. Decimal 2147483648 is one past
  // INT32_MAX, and digits outside ASCII are refused too.
  const char16_t* const texts[] = {
      u"",      u"   ",        u"abc",         u"-",          u"$",
      u"0x",    u"x10",        u"5 ",          u"5x",         u"1.5",
      u"1e3",   u"+-1",        u"- 1",         u"\t5",        u"$0x10",
      u"0x$10", u"2147483648", u"-2147483649", u"$100000000", u"99999999999999999999",
      u"١٢",    u"\uFF15",
  };
  for (const auto* text : texts) {
    EXPECT_EQ(IntegerFromText(QString::fromUtf16(text)), std::nullopt)
        << QString::fromUtf16(text).toStdString();
  }
}

}  // namespace
