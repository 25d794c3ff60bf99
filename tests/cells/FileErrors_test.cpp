// Which errors a handler may report as a file's failure: a file's own, with their messages; anything else
// goes on to the program's error report.

#include "FileErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "LpModel.h"
#include "TaskFileError.h"

namespace {

template <typename Error>
std::string CaughtMessage(const Error& error) {
  try {
    throw error;
  } catch (...) {
    return CaughtFileError().what();
  }
}

TEST(CaughtFileError, GivesAFilesErrorWithItsMessage) {
  EXPECT_EQ(CaughtMessage(taskfile::TTaskFileError("Неверный формат файла!")), "Неверный формат файла!");
  EXPECT_EQ(CaughtMessage(formats::TFormatError("t.lp:3: неверное число")), "t.lp:3: неверное число");
  const std::filesystem::filesystem_error missing("remove", std::filesystem::path("a.part"),
                                                  std::make_error_code(std::errc::permission_denied));
  EXPECT_EQ(CaughtMessage(missing), missing.what());
  EXPECT_EQ(CaughtMessage(std::bad_alloc()), std::bad_alloc().what());
}

TEST(CaughtFileError, ThrowsAnyOtherErrorOnAsItIs) {
  EXPECT_THROW(CaughtMessage(std::out_of_range("vector::_M_range_check")), std::out_of_range);
  EXPECT_THROW(CaughtMessage(std::runtime_error("Stream read error")), std::runtime_error);
  EXPECT_THROW(CaughtMessage(42), int);
}

}  // namespace
