/*
 * Pins the exact text of the JSON that the program prints, so that a change of format shows up
 * here first. Strings and numbers are compared with literal output, and numbers are also parsed
 * back to show that no precision is lost. The trace tests build a record and its steps by hand,
 * without running a solve, then look for single key and value fragments, so other keys may come
 * and go freely. Within a trace test the same objects are altered between checks, so the order of
 * the statements matters.
 */
#include "JsonReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "TraceJson.h"

namespace {

struct TStringCase {
  // Input as UTF-16; the expected text beside it is UTF-8 and includes the enclosing quotes.
  QString Text;
  std::string Json;
};

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
  const TStringCase cases[] = {
      {QStringLiteral("plain.ltb"), "\"plain.ltb\""},
      {QStringLiteral("a\"b\\c"), R"("a\"b\\c")"},
      {QStringLiteral("\n\r\t"), R"("\n\r\t")"},
      // Every control character, C1 included (U+009B starts a terminal command as ESC [ does).
      {QString(QChar(0)) + QStringLiteral("\x01\x1f\x7f") + QChar(0x9B) + QChar(0xA0),
       "\"\\u0000\\u0001\\u001f\\u007f\\u009b\u00a0\""},
      {QStringLiteral("/ and '"), "\"/ and '\""},
      {QStringLiteral("Ячейка 😀"), "\"Ячейка 😀\""},  // UTF-8 as it is, the emoji from its surrogate pair
  };
  for (const TStringCase& test : cases) EXPECT_EQ(JsonString(test.Text), test.Json) << test.Json;
}

TEST(JsonNumber, ReadsBackAsTheSameLongDouble) {
  // Fractions with no finite binary form, the neighbour of 1 that differs in the last bit, and
  // both ends of the range. -2.5e-4000 lies far below what a double can hold, so a detour through
  // double would turn it into zero.
  const long double values[] = {0.1L,
                                1.0L / 3,
                                std::nextafter(1.0L, 2.0L),
                                -2.5e-4000L,
                                std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::denorm_min(),
                                123456789012345678901.0L};
  for (const long double value : values) {
    const std::string text = JsonNumber(value);
    EXPECT_EQ(std::strtold(text.c_str(), nullptr), value) << text;
    // Keeps out "inf", "nan", hexadecimal forms and a decimal comma, some of which strtold would
    // accept though JSON does not.
    EXPECT_EQ(text.find_first_not_of("0123456789.e+-"), std::string::npos) << text;
  }
}

TEST(JsonNumber, ShortestFormForShortValuesAndNullWhenNotFinite) {
  EXPECT_EQ(JsonNumber(36), "36");
  EXPECT_EQ(JsonNumber(0.0L), "0");
  // The sign of zero is dropped. The read-back test could not notice this, since -0 equals 0.
  EXPECT_EQ(JsonNumber(-0.0L), "0");
  EXPECT_EQ(JsonNumber(-2.25L), "-2.25");
  EXPECT_EQ(JsonNumber(1.5e20L), "150000000000000000000");
  EXPECT_EQ(JsonNumber(1.0L / 3), "0.333333333333333333342");
  EXPECT_EQ(JsonNumber(std::numeric_limits<long double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(-std::numeric_limits<long double>::infinity()), "null");
  EXPECT_EQ(JsonNumber(std::numeric_limits<long double>::quiet_NaN()), "null");
}

// The trace says where an exact replay stopped (with --exact only) and why a point is not proven.
TEST(TraceStepJson, ReplayEndAndUnprovenCause) {
  TSolveRecord record;
  record.TaskVariables = 1;
  record.Replay = TReplayEnd::Diverged;
  record.ReplayStop = 3;
  TSolveStep start;
  TSolveStep outcome;
  outcome.Kind = TStepKind::Outcome;
  outcome.Result = srNotProven;
  outcome.NotProven = TNotProven::PointRefused;
  EXPECT_NE(TraceStepJson(record, start, true).find(R"("exact_replay":"diverged","exact_replay_step":3)"),
            std::string::npos);
  // The shorter search text also matches "exact_replay_step", so both keys must be absent.
  EXPECT_EQ(TraceStepJson(record, start, false).find("exact_replay"), std::string::npos);
  record.Replay = TReplayEnd::Complete;
  // ReplayStop still holds 3 here: the end of the replay, not the stored number, decides whether
  // the step is written.
  EXPECT_EQ(TraceStepJson(record, start, true).find("exact_replay_step"), std::string::npos);
  EXPECT_NE(TraceStepJson(record, outcome, false).find(R"("not_proven":"point_refused")"), std::string::npos);
  // NotProven stays set, so the result alone must suppress the cause.
  outcome.Result = srSolved;
  EXPECT_EQ(TraceStepJson(record, outcome, false).find("not_proven"), std::string::npos);
}

// The outcome line names its certificate's kind, as --json does.
TEST(TraceStepJson, OutcomeNamesItsCertificate) {
  TSolveRecord record;
  TSolveStep outcome;
  outcome.Kind = TStepKind::Outcome;
  outcome.Result = srNoBasis;
  // Without a certificate the key stays, with an explicit null.
  EXPECT_NE(TraceStepJson(record, outcome, false).find(R"("certificate":null)"), std::string::npos);
  outcome.Certificate = TCertificateKind::Exact;
  EXPECT_NE(TraceStepJson(record, outcome, false).find(R"("certificate":"exact")"), std::string::npos);
  outcome.Certificate = TCertificateKind::Bounded;
  EXPECT_NE(TraceStepJson(record, outcome, false).find(R"("certificate":"bounded")"), std::string::npos);
}

}  // namespace
