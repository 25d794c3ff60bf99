#include <gtest/gtest.h>

#include <QtGlobal>

#include "DecimalSeparator.h"

namespace {

struct LocaleCase {
  const char* lcAll;  // nullptr: not set
  const char* lcNumeric;
  const char* lang;
  char expected;
};

void SetOrUnset(const char* variable, const char* value) {
  if (value == nullptr)
    qunsetenv(variable);
  else
    qputenv(variable, value);
}

class DecimalSeparatorTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DecimalSeparatorTest, FollowsTheFirstLocaleVariableSet) {
  const LocaleCase& c = GetParam();
  SetOrUnset("LC_ALL", c.lcAll);
  SetOrUnset("LC_NUMERIC", c.lcNumeric);
  SetOrUnset("LANG", c.lang);
  EXPECT_EQ(DecimalSeparator(), QChar(QLatin1Char(c.expected)));
}

// Every case runs in the same process after another one, so each also shows that the environment is
// read at the moment of the call.
INSTANTIATE_TEST_SUITE_P(
    Variables, DecimalSeparatorTest,
    ::testing::Values(
        LocaleCase{"ru_RU.UTF-8", nullptr, "en_US.UTF-8", ','},
        LocaleCase{"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", '.'},
        LocaleCase{nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','},
        LocaleCase{nullptr, "en_GB", "ru_RU.UTF-8", '.'}, LocaleCase{nullptr, nullptr, "ru_RU.UTF-8", ','},
        LocaleCase{"", "", "ru_RU", ','},  // set but empty counts as not set
        LocaleCase{"C", nullptr, "ru_RU.UTF-8", '.'}, LocaleCase{"POSIX", "ru_RU.UTF-8", nullptr, '.'},
        LocaleCase{"C.UTF-8", nullptr, nullptr, '.'}, LocaleCase{nullptr, nullptr, nullptr, '.'},
        LocaleCase{"de_CH.UTF-8", nullptr, nullptr, '.'},  // German, but a Swiss point
        LocaleCase{"fr_FR@euro", nullptr, nullptr, ','}, LocaleCase{"%%%", nullptr, "ru_RU.UTF-8", '.'}));

}  // namespace
