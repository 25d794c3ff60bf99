// A dense row tableau in rationals, for the exact linear solve and for the replay of a record: rows with
// their right-hand sides and basic columns, and a criterion row (maximised) with its term.
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct TExactTableau {
  std::vector<std::vector<mpq_class>> Rows;
  std::vector<mpq_class> B;
  std::vector<int32_t> Basis;        // each row's basic column, -1 for none yet
  std::vector<mpq_class> Criterion;  // reduced entries: a positive one improves the criterion
  mpq_class Term;                    // the criterion's value at the basic solution, negated

  size_t Width() const { return Criterion.size(); }

  // One Gauss-Jordan step: Column becomes the unit column of Row, in the criterion row as well.
  void Pivot(size_t Row, size_t Column);
  // Each row's basic column gets a zero criterion entry (rows without one are left alone).
  void PriceOut();
};
