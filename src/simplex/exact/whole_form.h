// The task's equality form in whole numbers, read straight from the decimals it was typed as: each row and
// its right-hand side times the least whole number that clears their decimals, the criterion (maximised)
// likewise, so that the form has the task's solutions. Columns are numbered as in certificate.h: the task's
// variables, one slack per inequality row, then the artificial columns of the rows phase one gave one.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <vector>

#include "exact_task.h"
#include "flint_whole.h"
#include "simplex.h"
#include "whole_system.h"

// The least whole number that makes every value whole.
mpz_class CommonDenominator(const std::vector<mpq_class>& Values);
// Values times Scale, which must be a multiple of every denominator.
TWholes Scaled(const std::vector<mpq_class>& Values, const mpz_class& Scale);

class TWholeForm {
 public:
  TWholeForm(const TSimplex& Simplex, const std::vector<int32_t>& ArtificialRows);
  // The same form of a task already in fractions (one that cuts were added to), without artificials.
  explicit TWholeForm(const TExactTask& Task);

  // False, and the form empty, when a row reaches beyond the task's variables.
  bool Readable() const { return FReadable; }

  size_t Rows() const { return FSigns.size(); }
  size_t TaskColumns() const { return FCosts.size(); }
  size_t Columns() const { return TaskColumns() + FSlackRow.size() + FArtificialRow.size(); }
  bool IsArtificial(size_t Column) const { return Column >= TaskColumns() + FSlackRow.size(); }

  // A task column's entry in Row.
  const TFmpz& Entry(size_t Row, size_t Column) const { return FEntries[Row * TaskColumns() + Column]; }
  const TFmpz& RightHandSide(size_t Row) const { return FB[Row]; }
  uint8_t Sign(size_t Row) const { return FSigns[Row]; }
  // The whole number row Row of the task was multiplied by.
  const TFmpz& RowScale(size_t Row) const { return FRowScale[Row]; }

  // A slack or artificial column has one entry, in UnitRow, of plus or minus (UnitNegative) its row's scale.
  size_t UnitRow(size_t Column) const;
  bool UnitNegative(size_t Column) const;
  // Column Column over the rows.
  std::vector<TFmpz> Column(size_t Column) const;

  // The maximised criterion times CostScale on a task column.
  const TFmpz& Cost(size_t Column) const { return FCosts[Column]; }
  const TFmpz& CostScale() const { return FCostScale; }

 private:
  bool FReadable = true;
  std::vector<size_t> FSlackRow;
  std::vector<int32_t> FArtificialRow;
  std::vector<TFmpz> FEntries;  // row by row
  std::vector<TFmpz> FB;
  std::vector<uint8_t> FSigns;
  std::vector<TFmpz> FRowScale;
  std::vector<TFmpz> FCosts;
  TFmpz FCostScale;
};
