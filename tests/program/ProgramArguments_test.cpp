// The window program's command line: one file, --help, --version, and a usage text for anything else.
#include "ProgramArguments.h"

#include <gtest/gtest.h>
#include <sysexits.h>

#include <vector>

namespace {

// The list starts with the first real argument, without the program's name.
auto Parse(std::vector<const char*> arguments) { return ParseProgramArguments(arguments); }

TEST(ProgramArguments, NoArgumentStartsAsEver) {
  const auto parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<TStartWindow>(parsed));
  EXPECT_FALSE(std::get<TStartWindow>(parsed).File);
}

TEST(ProgramArguments, OneFileIsOpened) {
  // std::get throws if the result holds the other alternative, so this also checks that a window
  // is to start.
  EXPECT_EQ(std::get<TStartWindow>(Parse({"task.ltb"})).File, "task.ltb");
  // After "--" a leading dash no longer makes an option.
  EXPECT_EQ(std::get<TStartWindow>(Parse({"--", "-odd name.ltb"})).File, "-odd name.ltb");
}

TEST(ProgramArguments, HelpAndVersionPrintAndEnd) {
  // --help wins even when a file comes before it.
  const auto help = std::get<TPrintAndExit>(Parse({"task.ltb", "--help"}));
  EXPECT_EQ(help.Text, kProgramUsage);
  EXPECT_EQ(help.ExitCode, 0);
  const auto version = std::get<TPrintAndExit>(Parse({"--version"}));
  // Only the prefix is compared, so a new version number does not break the test.
  EXPECT_TRUE(version.Text.starts_with("lintabo ")) << version.Text;
  EXPECT_EQ(version.ExitCode, 0);
}

// Name also becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
struct TBadCase {
  const char* Name;
  std::vector<const char*> Arguments;
  const char* Complaint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TBadCase.
void PrintTo(const TBadCase& c, std::ostream* os) { *os << c.Name; }

class BadArguments : public testing::TestWithParam<TBadCase> {};

TEST_P(BadArguments, GetTheUsageWithStatus64) {
  const auto print = std::get<TPrintAndExit>(Parse(GetParam().Arguments));
  EXPECT_EQ(print.ExitCode, EX_USAGE);
  EXPECT_EQ(print.Text, std::string(GetParam().Complaint) + "\n" + std::string(kProgramUsage));
}

// "--" does not restart the count of files, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadArguments,
    testing::Values(
        TBadCase{"UnknownOption", {"--integer"}, "lintabo: unknown option '--integer'"},
        TBadCase{"QtOption", {"-platform", "xcb"}, "lintabo: unknown option '-platform'"},
        TBadCase{"TwoFiles", {"a.ltb", "b.ltb"}, "lintabo: only one file can be opened"},
        TBadCase{"TwoFilesAfterDashes", {"a.ltb", "--", "b.ltb"}, "lintabo: only one file can be opened"}),
    [](const testing::TestParamInfo<TBadCase>& info) { return info.param.Name; });

}  // namespace
