// The proof that goes with a verdict: read off the solved tableau's bases after the solve, and checked
// against the task as given with rigorous bounds on the floating-point error of the check itself.
//
// Columns are numbered as in the equality form of the task: its variables, then one slack per inequality
// row in row order (a "<=" row's slack added, a ">=" row's subtracted), then, for phase one, one artificial
// column per row that had no basis column.
#pragma once

#include <cstdint>
#include <vector>

#include "simplex.h"

// Relative to the sizes of the terms involved: how far a row may miss, a reduced cost have the wrong sign,
// and the primal and dual values differ, for a certificate checked in floating point.
inline constexpr long double kCertificateTolerance = 1e-9L;

struct TCertificate {
  TCertificateKind Kind = TCertificateKind::None;
  int32_t Code = -1;  // srSolved, srNoBasis or srUnbounded
  // srSolved: the optimum; srUnbounded: a feasible point. One value per task variable.
  TExtArray Point;
  // srSolved: the dual values in the task's own sense, one per row (>= 0 for a "<=" row of a maximisation);
  // srNoBasis: the Farkas combination y (>= 0 on "<=" rows, <= 0 on ">=" rows) with y A >= 0 > y b.
  TExtArray Duals;
  TExtArray Ray;  // srUnbounded: d >= 0, keeping every row, along which the criterion improves
  // The basis the certificate was read from (phase one's for srNoBasis), and for srUnbounded the column
  // whose growth is the ray.
  std::vector<int32_t> Basis;
  std::vector<int32_t> ArtificialRows;  // srNoBasis: the rows that phase one gave an artificial column
  int32_t RayColumn = -1;
};

// The certificate of Code (srSolved, srNoBasis or srUnbounded) read off Simplex's final tableau and bases,
// in two parts: the bases alone (Basis, ArtificialRows, RayColumn), all that an exact proof needs, then the
// 80-bit numbers for them (Point, Duals, Ray), whose multipliers take an elimination of their own. Kind
// stays None. Nothing but Code for a task whose rows reach beyond its variables.
TCertificate ReadCertificateBases(const TSimplex& Simplex, int32_t Code);
void ReadCertificateNumbers(const TSimplex& Simplex, TCertificate& Certificate);

// True when the certificate proves its verdict for the task as given within kCertificateTolerance, the
// rounding of the check itself bounded from above.
bool CertificateHolds(const TSimplex& Simplex, const TCertificate& Certificate);

// Solves System y = Rhs, one equation per row of System, by Gaussian elimination with partial pivoting,
// the unknowns taken in turn. An unknown whose column has nothing left but rounding gets no pivot and stays
// 0 (the basis has fewer columns than the task rows).
TExtArray SolveSystem(std::vector<TExtArray> System, TExtArray Rhs, size_t Unknowns);

// The elimination of SolveSystem made once for several right-hand sides: Solve(Rhs) is, to the bit,
// SolveSystem(System, Rhs, Unknowns).
class TFactoredSystem {
 public:
  TFactoredSystem(std::vector<TExtArray> System, size_t Unknowns);
  TExtArray Solve(TExtArray Rhs) const;

 private:
  std::vector<TExtArray> FSystem;    // the eliminated rows, each cleared entry holding its factor
  std::vector<size_t> FSwaps;        // the row that step k swapped with row k
  std::vector<size_t> FPivotColumn;  // step k's column
  size_t FUnknowns;
};
