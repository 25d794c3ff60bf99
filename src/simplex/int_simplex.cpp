// Integer solve by Gomory fractional cuts: while a task variable is fractional, append a cut derived from
// its row and solve the same tableau again. Kept as a loop so that a long run of cuts needs no stack.
#include <algorithm>
#include <cmath>

#include "pool_loan.h"
#include "simplex.h"

namespace {

// The bound on cuts is max(500, rows + task variables). Gomory's method usually needs far fewer; each cut
// adds a row for good and every solve copies the tableau, so tying the bound to the task's size keeps the
// tableau within a small multiple of it, while 500 gives small tasks room for long runs of cuts.
constexpr int32_t kMinCutLimit = 500;

// The floor is taken in extended, exact at every magnitude, where a 32-bit one would overflow above 2^31.
long double FractionalPart(long double Value) { return Value - std::floor(Value); }

// In integer mode an unbounded relaxation has no integer answer either; a step limit or a stop proves
// nothing.
int32_t IntegerVerdict(int32_t LinearCode) {
  return LinearCode == srIterationLimit || LinearCode == srStopped ? LinearCode : srNoBasis;
}

}  // namespace

// Rounding leaves residue in values that are whole in truth; such a value must not produce a cut, which
// would cut off the integer optimum. The tolerance is the one Chop uses, relative above 1.
bool TIntSimplex::IsInteger(long double Value) {
  return std::fabs(Value - std::round(Value)) < kChopBound * std::max(1.0L, std::fabs(Value));
}

int32_t TIntSimplex::SolveInteger() {
  return SolveInteger(std::max(kMinCutLimit, GetLimitsCount() + GetTaskVarCount()));
}

int32_t TIntSimplex::SolveInteger(int32_t MaxCuts) {
  const TPoolLoan pool(*this);
  const int32_t first = SolveTask(false);
  if (first != srSolved) return IntegerVerdict(first);
  // Each cut's surplus column is needed only while later cuts are solved.
  const int32_t solvedVarCount = GetVarCount();
  int32_t code = srSolved;
  for (int32_t cuts = 0;; ++cuts) {
    const int32_t row = FindCutRow();
    if (row < 0) break;
    if (cuts == MaxCuts) {
      code = srCutLimit;
      break;
    }
    const TConstrain cut = MakeCut(row);
    AddConstrain(cut.Coefs, cut.Sign, cut.B);
    if (Report(TSolveEvent::Cut, cuts + 1)) {
      code = srStopped;
      break;
    }
    code = SolvePhases();
    if (code != srSolved) {
      code = IntegerVerdict(code);
      break;
    }
  }
  SetVarCount(solvedVarCount);
  return code;
}

int32_t TIntSimplex::FindCutRow() const {
  const TExtArray solution = GetSolution();
  for (size_t i = 0; i < solution.size(); ++i) {
    // A value that is not whole is not 0, so its variable is basic in some row.
    if (!IsInteger(solution[i])) return FindBasisRow(static_cast<int32_t>(i));
  }
  return -1;
}

TConstrain TIntSimplex::MakeCut(int32_t Row) const {
  TConstrain cut{GetCoefs(Row), FractionalPart(GetB(Row)), rcGreaterEqual, false};
  std::vector<bool> basic(cut.Coefs.size(), false);
  for (const int32_t column : GetBasis()) {
    if (column >= 0 && static_cast<size_t>(column) < basic.size()) basic[column] = true;
  }
  for (size_t j = 0; j < cut.Coefs.size(); ++j) cut.Coefs[j] = basic[j] ? 0.0L : FractionalPart(cut.Coefs[j]);
  return cut;
}
