// The record of an imported task's solve: columns named after the file's, the rewriting told, and each cut
// given in the file's own variables as well.

#include "ImportedRecord.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LpReader.h"
#include "ModelCells.h"
#include "recorded_solve.h"

namespace {

struct TImported {
  formats::TStandardTask Task;
  TSolveRecord Record;
  int32_t Code = -1;
};

TImported SolveImported(const std::string& text, QChar separator = u'.') {
  TImported imported{formats::ToStandardForm(formats::ReadLp(text, "t.lp"), "t.lp"), {}, -1};
  const auto simplex = ModelSimplex(imported.Task);
  imported.Record.Names = ImportedRecordNames(imported.Task);
  imported.Code = SolveRecorded(*simplex, imported.Task.Integer, {}, nullptr, imported.Record);
  DescribeImport(imported.Record, imported.Task, separator);
  return imported;
}

const TStepTableau* FirstTableau(const TSolveRecord& record, TStepKind kind) {
  for (const TSolveStep& step : record.Steps)
    if (step.Kind == kind && step.Tableau) return &*step.Tableau;
  return nullptr;
}

TEST(ImportedRecord, ColumnsAndRowsNamedAfterTheFile) {
  // x = 1.5 + x' with the row x' <= 1.5, y = y⁺ - y⁻, and r as two rows; r >= needs phase one.
  const TImported solved = SolveImported(
      "Minimize\n obj: x + y\nSubject To\n r: 2 <= x + y <= 6\nBounds\n 1.5 <= x <= 3\n y free\nEnd\n", u',');
  ASSERT_EQ(solved.Code, srSolved);
  const TStepTableau* start = FirstTableau(solved.Record, TStepKind::Start);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->ColumnNames,
            (std::vector<std::string>{"x'", "y⁺", "y⁻", "s(r >=)", "s(r <=)", "s(x <=)"}));
  const TStepTableau* phaseOne = FirstTableau(solved.Record, TStepKind::PhaseOneStart);
  ASSERT_NE(phaseOne, nullptr);
  EXPECT_EQ(phaseOne->ColumnNames.back(), "a(r >=)");
  EXPECT_EQ(phaseOne->RowBasis, (std::vector<std::string>{"a(r >=)", "s(r <=)", "s(x <=)"}));

  // The answer in the file's variables: x = 1.5 + x', y = y⁺ - y⁻, with its criterion value.
  const TSolveStep& outcome = solved.Record.Steps.back();
  ASSERT_EQ(outcome.Kind, TStepKind::Outcome);
  ASSERT_TRUE(outcome.FileAnswer);
  EXPECT_EQ(outcome.FileAnswer->Names, (std::vector<std::string>{"x", "y"}));
  const auto file = formats::FileSolution(
      solved.Task, {outcome.Solution[0].Value, outcome.Solution[1].Value, outcome.Solution[2].Value});
  ASSERT_EQ(outcome.FileAnswer->Values.size(), 2u);
  EXPECT_EQ(outcome.FileAnswer->Values[0].Value, file[0]);
  EXPECT_EQ(outcome.FileAnswer->Values[1].Value, file[1]);
  EXPECT_EQ(outcome.FileAnswer->Value.Value, 2);
  EXPECT_EQ(outcome.FileAnswer->Value.Exact, "2");
  EXPECT_EQ(file[0] + file[1], 2);

  std::vector<std::string> kinds;
  for (const TRewriteNote& note : solved.Record.Rewriting) kinds.push_back(note.Kind + " " + note.Subject);
  EXPECT_EQ(kinds, (std::vector<std::string>{"shift x", "bound_row x", "split y", "range r"}));
  // Numbers as the window writes them, with its separator.
  EXPECT_EQ(solved.Record.Rewriting[0].Text,
            "Нижняя граница x ≥ 1,5 перенесена в нуль: x = 1,5 + x', x' ≥ 0.");
  EXPECT_EQ(solved.Record.Rewriting[1].Text, "Верхняя граница x ≤ 3 стала строкой «x <=»: x' ≤ 1,5.");
  EXPECT_EQ(solved.Record.Rewriting[2].Text,
            "Переменная y свободна и записана разностью двух неотрицательных: y = y⁺ - y⁻.");
  EXPECT_EQ(solved.Record.Rewriting[3].Text,
            "Строка «r» ограничена с двух сторон и записана двумя строками: «r >=» и «r <=».");
}

// A term's value at the columns `columns`: a file variable's through the rewriting, a half's its column's.
long double TermValue(const formats::TStandardTask& task, const TSolveRecord& record, const std::string& name,
                      const std::vector<long double>& columns) {
  const std::vector<long double> file = formats::FileSolution(task, columns);
  for (std::size_t v = 0; v < task.Names.size(); ++v)
    if (task.Names[v] == name) return file[v];
  for (std::size_t j = 0; j < columns.size(); ++j)
    if (VariableName(record, j) == name) return columns[j];
  ADD_FAILURE() << "no term " << name;
  return 0;
}

// How far a point is inside a cut written "Coefs . terms (sign) B": positive inside, negative outside.
long double Inside(long double left, long double b, uint8_t sign) {
  return sign == rcLessEqual ? b - left : left - b;
}

class FileCut : public testing::TestWithParam<const char*> {};

// The cut in the file's variables is the cut in the columns with the rewriting put back: at any point of
// the columns both say the same, and its exact numbers are those of its 80-bit ones.
TEST_P(FileCut, SaysWhatTheColumnCutSays) {
  const TImported solved = SolveImported(GetParam());
  ASSERT_EQ(solved.Code, srSolved);
  ASSERT_EQ(solved.Record.Replay, TReplayEnd::Complete);
  const std::size_t n = solved.Task.ColumnCount;
  std::vector<std::vector<long double>> points{std::vector<long double>(n, 0)};
  for (std::size_t j = 0; j < n; ++j) {
    points.emplace_back(n, 0.5L);
    points.back()[j] = 3 + j;
  }
  int cuts = 0;
  for (const TSolveStep& step : solved.Record.Steps) {
    if (step.Kind != TStepKind::Cut) continue;
    ++cuts;
    ASSERT_TRUE(step.FileCut);
    const TNamedCut& cut = *step.FileCut;
    ASSERT_EQ(cut.Names.size(), cut.Coefs.size());
    for (const std::vector<long double>& point : points) {
      long double taskLeft = 0;
      for (std::size_t j = 0; j < n; ++j) taskLeft += step.TaskCoefs[j].Value * point[j];
      long double fileLeft = 0;
      for (std::size_t k = 0; k < cut.Names.size(); ++k)
        fileLeft += cut.Coefs[k].Value * TermValue(solved.Task, solved.Record, cut.Names[k], point);
      EXPECT_NEAR(Inside(taskLeft, step.TaskB.Value, step.TaskSign), Inside(fileLeft, cut.B.Value, cut.Sign),
                  1e-9L);
    }
    std::vector<TStepNumber> numbers = cut.Coefs;
    numbers.push_back(cut.B);
    for (const TStepNumber& number : numbers) {
      ASSERT_FALSE(number.Exact.empty());
      EXPECT_NEAR(mpq_class(number.Exact).get_d(), double(number.Value), 1e-12);
    }
  }
  EXPECT_GT(cuts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Models, FileCut,
    testing::Values(
        // The classic example with x1 = x - 1.
        "Maximize\n obj: y\nSubject To\n c1: 3 x + 2 y <= 9\n c2: -3 x + 2 y <= -3\nBounds\n x >= 1\n"
        "Generals\n x y\nEnd\n",
        // x free in two halves and y = 5 - y'.
        "Maximize\n obj: y\nSubject To\n c1: 3 x + 2 y <= 6\n c2: -3 x + 2 y <= 0\nBounds\n x free\n"
        " -inf <= y <= 5\nGenerals\n x y\nEnd\n"));

TEST(FileCutOfOwnVariables, NotGivenWhenTheColumnsAreTheFilesVariables) {
  const TImported solved = SolveImported(
      "Maximize\n obj: x2\nSubject To\n c1: 3 x1 + 2 x2 <= 6\n c2: -3 x1 + 2 x2 <= 0\nGenerals\n x1 "
      "x2\nEnd\n");
  ASSERT_EQ(solved.Code, srSolved);
  EXPECT_TRUE(solved.Record.Rewriting.empty());
  int cuts = 0;
  for (const TSolveStep& step : solved.Record.Steps)
    if (step.Kind == TStepKind::Cut) {
      ++cuts;
      EXPECT_FALSE(step.FileCut);
    }
  EXPECT_GT(cuts, 0);
}

}  // namespace
