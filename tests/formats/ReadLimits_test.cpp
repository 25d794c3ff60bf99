// The readers' limits: a file with more variables or rows than allowed is refused at the line that passes
// the limit, before the rest is read, and a stop asked for ends the reading.

#include <gtest/gtest.h>

#include <string>

#include "LpReader.h"
#include "MpsReader.h"

namespace {

struct TLimitCase {
  const char* Name;
  bool Mps;
  const char* Text;
  const char* Message;  // "" when the file is within the limit
};

// At most two variables and two rows.
const formats::TReadLimits kTwo{.MaxCount = 2};

TEST(ReadLimits, AFileBeyondTheLimitIsRefusedWhereItPassesIt) {
  const TLimitCase cases[] = {
      {"LpTwoOfEach", false, "Maximize\n obj: x + y\nSubject To\n c1: x <= 1\n c2: y <= 1\nEnd\n", ""},
      {"LpThirdVariableInTheCriterion", false, "Maximize\n obj: x + y\n + z\nSubject To\n c1: x <= 1\nEnd\n",
       "in.lp:3: в задаче больше 2 переменных"},
      {"LpThirdVariableInABound", false,
       "Maximize\n obj: x + y\nSubject To\n c1: x <= 1\nBounds\n z <= 4\nEnd\n",
       "in.lp:6: в задаче больше 2 переменных"},
      {"LpThirdRow", false,
       "Maximize\n obj: x\nSubject To\n c1: x <= 1\n c2: x <= 2\n c3: x <= 3\n this line is never "
       "read\nEnd\n",
       "in.lp:6: в задаче больше 2 ограничений"},
      {"MpsTwoOfEachAndAFreeRow", true,
       "NAME t\nROWS\n N obj\n L c1\n N spare\n L c2\nCOLUMNS\n x obj 1 c1 1\n y c2 1\nRHS\n RHS c1 "
       "1\nENDATA\n",
       ""},
      {"MpsThirdRow", true, "NAME t\nROWS\n N obj\n L c1\n L c2\n G c3\n never read\nCOLUMNS\nENDATA\n",
       "in.mps:6: в задаче больше 2 ограничений"},
      {"MpsThirdColumn", true,
       "NAME t\nROWS\n N obj\n L c1\nCOLUMNS\n x obj 1\n y obj 1\n z obj 1\n never read\nENDATA\n",
       "in.mps:8: в задаче больше 2 переменных"},
  };
  const auto messageOf = [](const TLimitCase& c, const formats::TReadLimits& limits) {
    try {
      if (c.Mps)
        formats::ReadMps(c.Text, "in.mps", limits);
      else
        formats::ReadLp(c.Text, "in.lp", limits);
    } catch (const formats::TFormatError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  for (const TLimitCase& c : cases) {
    EXPECT_EQ(messageOf(c, kTwo), c.Message) << c.Name;
    // Without the limit the same file reads, or reads on to the broken line that the limit kept it from.
    const std::string unlimited = messageOf(c, {});
    if (*c.Message == 0) {
      EXPECT_EQ(unlimited, "") << c.Name;
    } else {
      EXPECT_NE(unlimited, c.Message) << c.Name;
    }
  }
}

// The stop is asked before each piece of the text and every 1024 lines.
TEST(ReadLimits, AStopEndsTheReading) {
  std::string lp = "Maximize\n obj: x\nSubject To\n";
  std::string mps = "NAME t\nROWS\n N obj\n";
  for (int i = 0; i < 3000; ++i) {
    lp += " c" + std::to_string(i) + ": x <= " + std::to_string(i + 1) + "\n";
    mps += " L c" + std::to_string(i) + "\n";
  }
  lp += "End\n";
  mps += "COLUMNS\n x obj 1\nENDATA\n";
  for (const bool isMps : {false, true}) {
    int asked = 0;
    const auto read = [&](int stopAt) {
      asked = 0;
      const formats::TReadLimits limits{.Stop = [&asked, stopAt] { return ++asked >= stopAt; }};
      return isMps ? formats::ReadMps(mps, "in.mps", limits) : formats::ReadLp(lp, "in.lp", limits);
    };
    EXPECT_EQ(read(100).Rows.size(), 3000u) << isMps;
    EXPECT_GE(asked, 3) << isMps;
    const int checks = asked;
    EXPECT_THROW(read(checks), formats::TReadStopped) << isMps;
    EXPECT_THROW(read(1), formats::TReadStopped) << isMps;
  }
}

}  // namespace
