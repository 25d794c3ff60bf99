#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct TParseCase {
  const char16_t* Text;
  std::optional<long double> Expected;
};

TEST(CellTextToNumber, AcceptedFormWithCommaSeparator) {
  const TParseCase cases[] = {
      {u" 2,5 ", 2.5L},
      {u"-1,5e-2", -0.015L},
      {u"3E2", 300.0L},
      {u"7,", 7.0L},
      {u",5", 0.5L},
      {u",", 0.0L},
      {u"-,", -0.0L},
      {u"+4", 4.0L},
      {u"1e", 1.0L},
      {u"1E+", 1.0L},
      {u"  12  ", 12.0L},
      {u"1e-5000", 0.0L},
      {u"2.5", std::nullopt},
      {u"1 000", std::nullopt},
      {u"1,2,3", std::nullopt},
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"abc", std::nullopt},
      {u"1e5000", std::nullopt},
      {u"-1e5000", std::nullopt},
      {u"e5", std::nullopt},
      {u"+-1", std::nullopt},
      {u"1\t", std::nullopt},
      {u"1 e5", std::nullopt},
      {u"١", std::nullopt},
      {u"1e+-2", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto value = CellTextToNumber(QString::fromUtf16(c.Text), u',');
    ASSERT_EQ(value.has_value(), c.Expected.has_value()) << QString::fromUtf16(c.Text).toStdString();
    if (value) {
      // -0.015 has no exact form: the reader must round exactly as the literal does.
      EXPECT_EQ(*value, *c.Expected) << QString::fromUtf16(c.Text).toStdString();
    }
  }
}

TEST(CellTextToNumber, SeparatorIsTheOneGiven) {
  EXPECT_EQ(CellTextToNumber(QStringLiteral("2.5"), u'.'), 2.5L);
  EXPECT_FALSE(CellTextToNumber(QStringLiteral("2,5"), u'.'));
}

TEST(CellTextToNumber, IsCorrectlyRoundedInTheExtendedFormat) {
  // 0.1 is not a double: a conversion through double would differ in the low bits.
  EXPECT_EQ(*CellTextToNumber(QStringLiteral("0,1"), u','), 0.1L);
  EXPECT_EQ(*CellTextToNumber(QStringLiteral("123456789012345678901234567890"), u','),
            123456789012345678901234567890.0L);
  const auto tiny = CellTextToNumber(QStringLiteral("1e-4940"), u',');
  ASSERT_TRUE(tiny);
  EXPECT_GT(*tiny, 0.0L);
  EXPECT_LT(*tiny, std::numeric_limits<long double>::min());
}

struct TFormatCase {
  long double Value;
  const char16_t* Expected;
};

TEST(NumberToDisplayText, GeneralFormWithCommaSeparator) {
  const TFormatCase cases[] = {
      {2.5L, u"2,5"},
      {-0.5L, u"-0,5"},
      {100.0L, u"100"},
      {1.0L / 3.0L, u"0,333333333333333"},
      {2.0L / 3.0L, u"0,666666666666667"},
      {0.0001L, u"0,0001"},
      {0.00001L, u"1E-5"},
      {123456789012345.0L, u"123456789012345"},
      {1e15L, u"1E15"},
      {1.5e20L, u"1,5E20"},
      {-2.5e-7L, u"-2,5E-7"},
      {0.0L, u"0"},
      {-0.0L, u"0"},
      {std::numeric_limits<long double>::denorm_min(), u"0"},
      {-std::numeric_limits<long double>::denorm_min(), u"0"},
      {999999999999999.5L, u"1E15"},  // rounding carries into a new digit and notation
      {0.99999999999999995L, u"1"},   // sixteenth digit 9 (after the nearest extended value) rounds up
      {1234567890123425.0L, u"1,23456789012343E15"},  // an exact half rounds up, not to even
      {12.5L, u"12,5"},
      {1234567.0L, u"1234567"},
      {1e300L, u"1E300"},
      {1e-300L, u"1E-300"},
      {1e4000L, u"1E4000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NumberToDisplayText(c.Value, u','), QString::fromUtf16(c.Expected)) << double(c.Value);
}

TEST(NumberToDisplayText, ExactValueDecidesTheSixteenthDigit) {
  // The nearest extended value to 0.1234567890123455 lies just below the written digits; its exact
  // expansion, not the literal, decides.
  const long double below = std::nextafter(0.1234567890123455L, 0.0L);
  EXPECT_EQ(NumberToDisplayText(below, u'.'), QStringLiteral("0.123456789012345"));
  const long double above = std::nextafter(0.1234567890123455L, 1.0L);
  EXPECT_EQ(NumberToDisplayText(above, u'.'), QStringLiteral("0.123456789012346"));
}

}  // namespace
