// The linear solve whose verdict is shown only with a certificate that holds for the task as given.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "exact_certificate.h"
#include "exact_gomory.h"
#include "exact_linear.h"
#include "exact_task.h"
#include "int_simplex.h"

namespace {

// How long the exact proof of one verdict may take before the bounded check stands in for it, and how long
// the exact solve that recovers a verdict may take.
constexpr std::chrono::seconds kProofTime{2};
constexpr std::chrono::seconds kExactSolveTime{10};

// Up to this size the exact proof comes first, well within a second; above it the bounded check does and
// the exact proof only where that fails, so that a large task's answer does not wait for fractions.
bool ExactProofFirst(size_t Rows, size_t Columns) { return Rows <= 100 && Columns <= 100; }

bool IsVerdict(int32_t Code) { return Code == srSolved || Code == srNoBasis || Code == srUnbounded; }

// How close the 80-bit answer must come to the proven one to be shown as it is: a few units of the last place
// of each number, relative to the largest.
constexpr long double kShownTolerance = 1e-12L;

bool Close(const TExtArray& Point, long double Value, const TExtArray& Exact, long double ExactValue) {
  long double largest = 1;
  for (const long double x : Exact) largest = std::max(largest, std::fabs(x));
  for (size_t j = 0; j < Point.size() && j < Exact.size(); ++j)
    if (!(std::fabs(Point[j] - Exact[j]) <= kShownTolerance * largest)) return false;
  return Point.size() == Exact.size() &&
         std::fabs(Value - ExactValue) <= kShownTolerance * std::max(1.0L, std::fabs(ExactValue));
}

}  // namespace

int32_t TIntSimplex::SolveLinear() {
  FCertificate = {};
  return Told(Certify(SolveTask(true)));
}

int32_t TIntSimplex::Certify(int32_t Code) {
  // A step limit or a stop is no verdict; a lost precision may still be recovered exactly.
  if (!IsVerdict(Code) && Code != srPrecisionLost) return Code;
  const size_t rows = GetTaskRows().size();
  const size_t columns = GetTaskCriterion().size();
  const bool fits = ExactProofFits(rows, columns);
  const TSolveDeadline deadline = TSolveDeadline::In(kProofTime).StoppedBy(GetObserver());
  if (IsVerdict(Code)) {
    const bool exactFirst = ExactProofFirst(rows, columns);
    if (Proven(Code, exactFirst && fits, deadline)) return Code;
    if (!exactFirst && fits && Proven(Code, true, deadline)) return Code;
  }
  // Rounding carried the solve astray. An optimum or a ray goes on from its basis, with the rows computed
  // afresh from the task (a lost precision has had that already).
  if (Code == srSolved || Code == srUnbounded) {
    const int32_t again = SolveFromTask();
    if (IsVerdict(again) && Proven(again, fits, deadline)) return again;
  }
  // The exact solve needs the task in rationals, read only now and only where the proof fits.
  const std::optional<TExactTask> task = fits ? ExactTask(*this) : std::nullopt;
  if (task) {
    const int32_t solved = SolveExactly(*task, deadline.Within(kExactSolveTime));
    if (solved >= 0) return solved;
  }
  FCertificate = {};
  return srPrecisionLost;
}

bool TIntSimplex::Proven(int32_t Code, bool Exactly, const TSolveDeadline& Deadline) {
  TCertificate certificate = ReadCertificateBases(*this, Code);
  if (Exactly) {
    const TExactProof proof = ProveExactly(*this, certificate, Deadline);
    if (proof.Check == TExactProof::TCheck::Fails) return false;
    if (proof.Check == TExactProof::TCheck::Holds) {
      certificate.Kind = TCertificateKind::Exact;
      certificate.Duals = Extended(proof.Duals);
      certificate.Ray = Extended(proof.Ray);
      if (Code != srNoBasis) {
        // The 80-bit answer stays, to the bit, where it is the proven one as far as it can show.
        certificate.Point = Extended(proof.Point);
        const long double value = ToExtended(proof.Value);
        if (!Close(GetSolution(), GetCriterionValue(), certificate.Point, value))
          ShowPoint(certificate.Point, value);
      }
      FCertificate = std::move(certificate);
      return true;
    }
  }
  ReadCertificateNumbers(*this, certificate);
  if (!CertificateHolds(*this, certificate)) return false;
  certificate.Kind = TCertificateKind::Bounded;
  FCertificate = std::move(certificate);
  return true;
}

int32_t TIntSimplex::SolveExactly(const TExactTask& Task, const TSolveDeadline& Deadline) {
  const std::vector<int32_t> basis = GetBasis();
  const TExactLinear linear = SolveExactLinear(Task, Deadline, std::vector<int>(basis.begin(), basis.end()));
  TCertificate certificate;
  switch (linear.End) {
    case TExactLinear::TEnd::OutOfTime:
      return -1;
    case TExactLinear::TEnd::NoSolution:
      certificate.Code = srNoBasis;
      break;
    case TExactLinear::TEnd::Unbounded:
      certificate.Code = srUnbounded;
      break;
    case TExactLinear::TEnd::Optimal: {
      // Its optimal basis: the variables that are not among the non-basic ones.
      std::vector<bool> basic(linear.Variables, true);
      for (size_t j = 1; j < linear.ColumnVariable.size(); ++j) basic[linear.ColumnVariable[j]] = false;
      certificate.Code = srSolved;
      for (size_t v = 0; v < linear.Variables; ++v)
        if (basic[v]) certificate.Basis.push_back(static_cast<int32_t>(v));
      break;
    }
  }
  if (certificate.Code != srSolved) {
    certificate.Basis.assign(linear.Basis.begin(), linear.Basis.end());
    certificate.ArtificialRows.assign(linear.ArtificialRows.begin(), linear.ArtificialRows.end());
    certificate.RayColumn = linear.RayColumn;
  }
  const TExactProof proof = ProveExactly(*this, certificate, Deadline);
  if (proof.Check != TExactProof::TCheck::Holds) return -1;
  certificate.Kind = TCertificateKind::Exact;
  if (certificate.Code != srNoBasis) {
    certificate.Point = Extended(proof.Point);
    ShowPoint(certificate.Point, ToExtended(proof.Value));
  }
  certificate.Duals = Extended(proof.Duals);
  certificate.Ray = Extended(proof.Ray);
  FCertificate = std::move(certificate);
  return FCertificate.Code;
}

bool TIntSimplex::RelaxationInfeasible(const TExactTask& Task, const TIntegerBudget& Budget) {
  const std::optional<TExactTask> rows = ExactTask(*this);
  if (!rows || rows->Rows.size() != Task.Rows.size()) return false;
  const bool fits = ExactProofFits(rows->Rows.size(), rows->Criterion.size());
  if (!Proven(srNoBasis, fits, Budget.Deadline.Within(kProofTime))) return false;
  // Row i was solved as s times the row given: its multiplier for the row given is s times as large.
  for (size_t i = 0; i < FCertificate.Duals.size() && i < Task.Rows.size(); ++i) {
    const TExactRow& solved = rows->Rows[i];
    const TExactRow& given = Task.Rows[i];
    for (size_t j = 0; j < given.Coefs.size() && j < solved.Coefs.size(); ++j)
      if (given.Coefs[j] != 0) {
        FCertificate.Duals[i] *= ToExtended(solved.Coefs[j] / given.Coefs[j]);
        break;
      }
  }
  return true;
}

int32_t TIntSimplex::UnboundedVerdict(const TExactTask& Task, const TExactTask& Whole,
                                      const TIntegerBudget& Budget) {
  const bool fits = ExactProofFits(Task.Rows.size(), Task.Criterion.size());
  if (!Proven(srUnbounded, fits, Budget.Deadline.Within(kProofTime))) return srPrecisionLost;
  // Any whole point will do: the task with no criterion, whose relaxation is bounded.
  TExactTask feasibility = Whole;
  for (mpq_class& c : feasibility.Criterion) c = 0;
  const TExactResult found = SolveExactGomory(feasibility, Budget.Deadline.Within(Budget.Exact));
  if (found.Outcome == TExactOutcome::NoSolution) {
    FCertificate = {};
    return srNoBasis;
  }
  if (found.Outcome != TExactOutcome::Solved || !CheckIntegerPoint(Task, found.Point)) {
    FCertificate = {};
    return srCutLimit;
  }
  FCertificate.Point = Extended(found.Point);
  return srUnbounded;
}
