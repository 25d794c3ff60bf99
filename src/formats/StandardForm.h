#pragma once
// The task the solver knows, made from an LP or MPS task: every variable non-negative, one row per relation.
// A variable with a finite lower bound l becomes l + x' (and its finite upper bound u a row x' <= u - l),
// one with only an upper bound u becomes u - x', and a free one the difference of two columns. A ranged row
// becomes two rows, a row without limits is dropped. Integer variables have their bounds rounded inwards
// first, so each shift is whole and the columns are integer exactly when the variables are.

#include <string>
#include <string_view>
#include <vector>

#include "LpModel.h"

namespace formats {

// The task grid holds at most this many variables and constraints.
inline constexpr int kMaxGridCount = 999;
// lintabo-solve takes LP and MPS tasks of up to this many columns and rows after the rewriting: the dense
// tableau of 4,000 by 8,000 (slacks included) 80-bit entries fills about 0.5 GB.
inline constexpr int kMaxSolveCount = 4000;

struct TStandardRow {
  std::vector<long double> Coefs;
  std::string_view Relation;  // "<=", "=" or ">="
  long double B = 0;
};

// How one variable of the file is made of the columns: Offset + sum of Sign * column.
struct TColumnUse {
  std::size_t Column = 0;
  long double Sign = 1;
};
struct TVariableMap {
  long double Offset = 0;
  std::vector<TColumnUse> Columns;
};

struct TStandardTask {
  std::size_t ColumnCount = 0;
  bool Maximize = false;
  bool Integer = false;      // every variable is marked integer
  std::vector<bool> Marked;  // per column, when some variables are marked and others not; else empty
  std::vector<long double> Criterion;  // ColumnCount entries
  long double Constant = 0;            // added to the solver's criterion value
  std::vector<TStandardRow> Rows;
  std::vector<std::string> Names;       // the file's variables, in its order
  std::vector<TVariableMap> Variables;  // one per name
  std::vector<std::string> RowNames;    // the file's rows, in its order
  std::vector<int> RowSource;           // per row of Rows: its file row in RowNames, -1 for a bound
};

// Throws TFormatError naming `file` and the line for what the solver cannot take: more than `limit` columns
// or rows after the rewriting, or a number that overflows. Every number of the task made is finite.
TStandardTask ToStandardForm(const TLpModel& model, const std::string& file, int limit = kMaxGridCount);

// The file's variables from the solver's columns, and the file's criterion value from the solver's.
std::vector<long double> FileSolution(const TStandardTask& task, const std::vector<long double>& columns);
long double FileValue(const TStandardTask& task, long double value);
// A direction in the solver's columns as one in the file's variables (no offsets).
std::vector<long double> FileDirection(const TStandardTask& task, const std::vector<long double>& columns);
// Values per solver row summed per file row (a ranged row's two rows are one); the bounds' rows left out.
std::vector<long double> FileRowValues(const TStandardTask& task, const std::vector<long double>& rows);
// A name for each solver row: its file row's; for the two sides of a ranged row that name with " >=" or
// " <=" after it, and for a variable's upper bound the variable's name with " <=" after it. No file name
// has a space, so none is taken for another. The one empty row of a task without rows is "".
std::vector<std::string> SolverRowNames(const TStandardTask& task);

}  // namespace formats
