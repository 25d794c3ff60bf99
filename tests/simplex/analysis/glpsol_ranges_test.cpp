// The analysis against GLPK's glpsol on seeded random tasks with a non-degenerate unique optimum: every
// shadow price and reduced cost equals glpsol's (its solution file, 15 digits) within 1e-9 relative, and
// every range glpsol's sensitivity report (--ranges, which prints five decimals) within its printing.
// Skipped when glpsol is not installed (Debian package glpk-utils).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "solve_analysis.h"

namespace {

// The shell's "command -v" exits with 0 only when it finds the program, so nothing is solved just
// to probe for it.
bool HaveGlpsol() { return std::system("command -v glpsol >/dev/null 2>&1") == 0; }

// One task in two forms, for our solver and as LP text for glpsol. Both are built from the same
// integers, so a change to one form must be made in the other.
struct TRandomTask {
  TTaskOf<long double> Task;
  std::string Lp;
};

// Coefficients with two decimals; the first row holds every variable, so that the maximum is bounded.
TRandomTask MakeTask(uint32_t seed) {
  // All draws come from this one generator in order, so an added or removed draw changes
  // everything after it for the same seed.
  std::mt19937 random(seed);
  const auto hundredths = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Writes the decimals from the integer, with no floating-point rounding: 305 gives "3.05" and
  // 350 gives "3.50". It needs k >= 0, which every draw here keeps.
  const auto text = [](int k) {
    std::ostringstream out;
    out << k / 100 << '.' << (k % 100 < 10 ? "0" : "") << k % 100;
    return out.str();
  };
  const size_t n = size_t(hundredths(3, 8));
  const size_t m = size_t(hundredths(3, 8));
  TRandomTask made;
  made.Task.Maximize = true;
  std::string lp = "Maximize\n obj:";
  for (size_t j = 0; j < n; ++j) {
    // Never zero, so the objective names every variable in order and glpsol numbers its columns as
    // we do.
    const int c = hundredths(100, 900);
    made.Task.Criterion.push_back(c / 100.0L);
    lp += " + " + text(c) + " x" + std::to_string(j + 1);
  }
  lp += "\nSubject To\n";
  for (size_t i = 0; i < m; ++i) {
    TTaskOf<long double>::TRow row;
    row.Sign = i % 3 == 2 ? rcGreaterEqual : rcLessEqual;
    lp += " r" + std::to_string(i + 1) + ":";
    for (size_t j = 0; j < n; ++j) {
      // The first row takes a coefficient without drawing for it; in later rows about one in four
      // is zero. A drawn one is at least 0.50, so zero always means absent.
      const int a = (i == 0 || hundredths(0, 3) > 0) ? hundredths(50, 950) : 0;
      row.Coefs.push_back(a / 100.0L);
      if (a != 0) lp += " + " + text(a) + " x" + std::to_string(j + 1);
    }
    const int b = row.Sign == rcLessEqual ? hundredths(2000, 10000) : hundredths(100, 500);
    row.B = b / 100.0L;
    lp += std::string(row.Sign == rcLessEqual ? " <= " : " >= ") + text(b) + "\n";
    made.Task.Rows.push_back(std::move(row));
  }
  // With no Bounds section the LP format takes every variable as non-negative, as our solver does.
  made.Lp = lp + "End\n";
  return made;
}

// Reads one number of the report, where a lone dot stands for zero and infinities are spelled out;
// std::stod throws on other text that is not a number.
double Field(const std::string& token) {
  if (token == ".") return 0;
  if (token == "+Inf") return HUGE_VAL;
  if (token == "-Inf") return -HUGE_VAL;
  return std::stod(token);
}

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

struct TGlpsolLine {
  std::string Status;
  double Dual = 0;
  double RangeFrom = 0, RangeTo = 0;  // activity range
  double CostFrom = 0, CostTo = 0;    // criterion coefficient range
};

struct TGlpsolReport {
  std::vector<TGlpsolLine> Rows, Columns;
};

// The sensitivity report's two-line blocks, and the duals at full precision from the solution file.
TGlpsolReport RunGlpsol(const std::filesystem::path& folder) {
  // The paths go into the shell command unquoted, so the folder's name must hold no spaces or
  // shell characters.
  const std::string command = "glpsol --lp " + (folder / "task.lp").string() + " --nopresol -w " +
                              (folder / "task.sol").string() + " --ranges " + (folder / "task.rng").string() +
                              " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  TGlpsolReport report;
  std::ifstream ranges(folder / "task.rng");
  // The section being filled; null until the first heading, so that numbered lines before it are
  // not taken for entries.
  std::vector<TGlpsolLine>* list = nullptr;
  for (std::string line; std::getline(ranges, line);) {
    if (line.find("Row name") != std::string::npos) list = &report.Rows;
    if (line.find("Column name") != std::string::npos) list = &report.Columns;
    const std::vector<std::string> first = Tokens(line);
    // An entry's first line starts with a whole number and has at least nine fields; headings,
    // rulers and blank lines fail one of these tests.
    if (list == nullptr || first.size() < 9 || first[0].find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::string next;
    // The entry's second line is taken here, so the outer loop goes on after the block. The lower
    // ends stand on the first line and the upper ends on the second.
    std::getline(ranges, next);
    const std::vector<std::string> second = Tokens(next);
    if (second.size() < 4) continue;
    TGlpsolLine entry;
    entry.Status = first[2];
    entry.RangeFrom = Field(first[6]);
    entry.CostFrom = Field(first[7]);
    entry.RangeTo = Field(second[2]);
    entry.CostTo = Field(second[3]);
    list->push_back(entry);
  }
  // Read after the report, because the duals are written into entries that must already exist.
  std::ifstream solution(folder / "task.sol");
  for (std::string line; std::getline(solution, line);) {
    const std::vector<std::string> t = Tokens(line);
    if (t.size() < 5 || (t[0] != "i" && t[0] != "j")) continue;
    std::vector<TGlpsolLine>& target = t[0] == "i" ? report.Rows : report.Columns;
    // The file counts from 1. An index past the entries read is ignored by the check below.
    const size_t index = std::stoul(t[1]) - 1;
    if (index < target.size()) target[index].Dual = std::stod(t[4]);
  }
  return report;
}

bool Close(long double ours, double theirs, double relative, double absolute) {
  // Without this an infinite value would make the tolerance infinite too, and any finite number of
  // ours would pass.
  if (std::isinf(theirs)) return false;
  // The scale is at least 1, so values near zero are not held to a vanishing tolerance: with 1e-9
  // relative, 0.5 allows 1e-9 and 200 allows 2e-7.
  return std::fabs(static_cast<double>(ours) - theirs) <=
         relative * std::max(1.0, std::fabs(theirs)) + absolute;
}

// An end of ours against glpsol's: both infinite, or close.
bool SameEnd(const std::optional<long double>& ours, double theirs) {
  if (!ours) return std::isinf(theirs);
  // Five printed decimals round by up to 5e-6, which the absolute part covers; the relative part
  // adds 4e-4 for an end at 40.
  return Close(*ours, theirs, 1e-5, 6e-6);
}

TEST(GlpsolRanges, AgreeOnNonDegenerateUniqueOptima) {
  if (!HaveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
  // A writable array, since mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/lintabo-ranges-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  int compared = 0, numbers = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const TRandomTask made = MakeTask(seed);
    TIntSimplex simplex(made.Task.Criterion, true);
    for (const auto& row : made.Task.Rows) simplex.AddConstrain(row.Coefs, row.Sign, row.B);
    const int32_t code = simplex.SolveLinear();
    if (code != srSolved) continue;
    const TSolveAnalysis analysis = AnalyseSolve(simplex, code, false, true);
    ASSERT_TRUE(analysis.Optimum && analysis.Exact);
    // At such optima the duals and ranges depend on the basis a solver stops at, so two right
    // answers may differ. The exact analysis decides, free of rounding.
    if (analysis.Exact->Degenerate || analysis.Exact->AlternativeOptima) continue;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // glpsol opens it.
    std::ofstream(folder / "task.lp") << made.Lp;
    const TGlpsolReport report = RunGlpsol(folder);
    const TOptimumAnalysis<long double>& ours = *analysis.Optimum;
    // Guards the indexing below, and also fails when the report was missing or only partly read.
    ASSERT_EQ(report.Rows.size(), ours.Rows.size());
    ASSERT_EQ(report.Columns.size(), ours.Columns.size());
    for (size_t i = 0; i < ours.Rows.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i + 1));
      EXPECT_TRUE(Close(ours.Rows[i].Dual, report.Rows[i].Dual, 1e-9, 0)) << report.Rows[i].Dual;
      // glpsol's activity range of a row at its bound is the range of its right-hand side.
      if (report.Rows[i].Status != "BS") {
        EXPECT_TRUE(SameEnd(ours.Rows[i].Rhs.From, report.Rows[i].RangeFrom)) << report.Rows[i].RangeFrom;
        EXPECT_TRUE(SameEnd(ours.Rows[i].Rhs.To, report.Rows[i].RangeTo)) << report.Rows[i].RangeTo;
        numbers += 2;
      }
      ++numbers;
    }
    for (size_t j = 0; j < ours.Columns.size(); ++j) {
      SCOPED_TRACE("column " + std::to_string(j + 1));
      EXPECT_TRUE(Close(ours.Columns[j].ReducedCost, report.Columns[j].Dual, 1e-9, 0))
          << report.Columns[j].Dual;
      EXPECT_TRUE(SameEnd(ours.Columns[j].Cost.From, report.Columns[j].CostFrom))
          << report.Columns[j].CostFrom;
      EXPECT_TRUE(SameEnd(ours.Columns[j].Cost.To, report.Columns[j].CostTo)) << report.Columns[j].CostTo;
      numbers += 3;
    }
    ++compared;
  }
  std::filesystem::remove_all(folder);
  std::printf("compared with glpsol: %d tasks, %d numbers\n", compared, numbers);
  // Seeds without a usable optimum are skipped, so this keeps the test from passing with little or
  // nothing compared.
  EXPECT_GE(compared, 20);
}

}  // namespace
