// A verdict's certificate proven in rationals: its numbers computed exactly from the basis the 80-bit solve
// ended with, against the task's decimals, and every condition checked with no tolerance.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "certificate.h"
#include "exact_task.h"
#include "solve_deadline.h"

struct TExactProof {
  enum class TCheck { Holds, Fails, OutOfTime };
  TCheck Check = TCheck::Fails;
  // As in TCertificate, exact: the point (srSolved, srUnbounded), its criterion value in the task's sense,
  // the duals or the Farkas combination, the ray.
  std::vector<mpq_class> Point;
  mpq_class Value;
  std::vector<mpq_class> Duals;
  std::vector<mpq_class> Ray;
};

// The basis of Certificate (and its artificial rows and ray column) solved exactly against the task Simplex
// was given, read from its decimals, and its verdict checked: Holds only when it proves Certificate.Code for
// that task. Only the bases of Certificate are read, not its numbers.
TExactProof ProveExactly(const TSimplex& Simplex, const TCertificate& Certificate,
                         const TSolveDeadline& Deadline);

// Solves System u = Rhs (one equation per entry of System) by Gaussian elimination; unknowns without a
// pivot stay 0. Nothing when the equations contradict each other or the deadline passes (OutOfTime).
std::optional<std::vector<mpq_class>> SolveExact(std::vector<std::vector<mpq_class>> System,
                                                 std::vector<mpq_class> Rhs, size_t Unknowns,
                                                 const TSolveDeadline& Deadline, bool& OutOfTime);

// Whether a task of Rows rows over Columns variables is small enough for ProveExactly to be tried: its
// basis factored in rationals within the budget of cell updates.
bool ExactProofFits(size_t Rows, size_t Columns);
