/*
 * Takes a model text through reading, rewriting to standard form and the simplex solver, then maps
 * the answer back to the file's variables. Format errors from reading or rewriting become an
 * answer with a message, so tests compare solved and refused files through one type. The Expect
 * functions do that comparison.
 */
#include "ModelSolve.h"

#include "LpReader.h"
#include "MpsReader.h"
#include "StandardForm.h"
#include "int_simplex.h"

namespace {

uint8_t RelationCode(std::string_view relation) {
  if (relation == "<=") return rcLessEqual;
  if (relation == ">=") return rcGreaterEqual;
  return rcEqual;
}

TModelAnswer Refused(const formats::TFormatError& error) {
  TModelAnswer answer;
  answer.Error = error.what();
  return answer;
}

// Takes the reader as a callable so that parsing runs inside the try; a text already parsed by the
// caller would throw outside it.
template <typename Read>
TModelAnswer SolveRead(Read read, const std::string& file) {
  try {
    return SolveModel(read(), file);
  } catch (const formats::TFormatError& error) {
    return Refused(error);
  }
}

}  // namespace

TModelAnswer SolveModel(const formats::TLpModel& model, const std::string& file) {
  formats::TStandardTask task;
  try {
    task = formats::ToStandardForm(model, file);
  } catch (const formats::TFormatError& error) {
    return Refused(error);
  }
  TIntSimplex simplex(task.Criterion, task.Maximize);
  for (const formats::TStandardRow& row : task.Rows)
    simplex.AddConstrain(row.Coefs, RelationCode(row.Relation), row.B);
  simplex.SetMarked(task.Marked);
  TModelAnswer answer;
  // IsMixed is asked after the rows and marks are set. Any other code than srSolved leaves X empty
  // and Value 0.
  answer.Code = task.Integer || simplex.IsMixed() ? simplex.SolveInteger() : simplex.Solve();
  if (answer.Code == srSolved) {
    answer.X = formats::FileSolution(task, simplex.GetSolution());
    answer.Value = formats::FileValue(task, simplex.GetCriterionValue());
  }
  return answer;
}

TModelAnswer SolveLp(std::string_view text) {
  return SolveRead([text] { return formats::ReadLp(text, "task.lp"); }, "task.lp");
}

TModelAnswer SolveMps(std::string_view text) {
  return SolveRead([text] { return formats::ReadMps(text, "task.mps"); }, "task.mps");
}

void ExpectSolved(const TModelAnswer& answer, const TSolvedCase& expected) {
  // A fatal failure returns from here, so a refused text shows its message and X is not compared.
  ASSERT_EQ(answer.Code, srSolved) << answer.Error;
  EXPECT_NEAR(double(answer.Value), double(expected.Value), 1e-9);
  if (expected.X.empty()) return;
  ASSERT_EQ(answer.X.size(), expected.X.size());
  for (std::size_t i = 0; i < answer.X.size(); ++i)
    EXPECT_NEAR(double(answer.X[i]), double(expected.X[i]), 1e-9) << i;
}

void ExpectRefused(const TModelAnswer& answer, const TBrokenCase& expected) {
  EXPECT_EQ(answer.Code, -1);
  EXPECT_EQ(answer.Error, expected.Message);
}
