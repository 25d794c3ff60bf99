#pragma once
// Names for the task the solver knows, made from the file's own: a column keeps its variable's name where it
// is the variable itself, a shifted or mirrored one is the name with a prime (x = l + x', x = u - x'), the
// halves of a free variable take ⁺ and ⁻ (x = x⁺ - x⁻); the rows are named as SolverRowNames names them,
// the one row of a task without rows "пустая строка".
// And the rewriting itself, one item per change, for the record of a solve to tell.

#include <string>
#include <vector>

#include "StandardForm.h"

namespace formats {

enum class TRewriteKind {
  Shift,       // a finite lower bound l: x = l + x'
  Mirror,      // only an upper bound u: x = u - x'
  Split,       // no bound: x = x⁺ - x⁻
  BoundRow,    // an upper bound beside a lower one: the row x' <= u - l
  Range,       // a row with two limits: two rows
  DroppedRow,  // a row without limits: left out
};

struct TRewriting {
  TRewriteKind Kind = TRewriteKind::Shift;
  std::string Subject;  // the file's variable, or its row for Range and DroppedRow
  // What was made of it, as StandardNames names it: the column (Shift, Mirror), the two columns (Split),
  // the row and the column it limits (BoundRow), the rows (Range); nothing for DroppedRow.
  std::vector<std::string> Made;
  long double Offset = 0;  // Shift, Mirror, BoundRow: the variable's offset (l, or u)
  long double Limit = 0;   // BoundRow: the row's right-hand side u - l
};

struct TStandardNames {
  std::vector<std::string> Columns;  // one per column of the task
  std::vector<std::string> Rows;     // one per row of the task
  std::vector<TRewriting> Rewriting;
};

// A made name that another name already has gets more primes until it is unique.
TStandardNames StandardNames(const TStandardTask& task);

// Whether every file variable is a column of its own, unshifted: the task's columns are the file's.
bool KeepsFileVariables(const TStandardTask& task);

}  // namespace formats
