// lintabo-solve's report of an error that no file is to blame for.

#include "InternalError.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(InternalErrorOf, NamesAnEscapedErrorAsTheProgramsOwn) {
  EXPECT_EQ(InternalErrorOf([] {}), std::nullopt);
  EXPECT_EQ(InternalErrorOf([] { throw std::out_of_range("vector::_M_range_check"); }),
            QStringLiteral("Внутренняя ошибка программы: vector::_M_range_check"));
  EXPECT_EQ(InternalErrorOf([] { throw 42; }), QStringLiteral("Внутренняя ошибка программы: Unknown error"));
}

}  // namespace
