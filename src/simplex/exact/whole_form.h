// A task's equality form in whole numbers: the rows as the exact proofs and the mixed-integer cuts factor
// them, one column per task variable, then one slack per inequality, then any artificial columns.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <vector>

#include "exact_task.h"
#include "whole_system.h"

// The least whole number that makes every value whole.
mpz_class CommonDenominator(const std::vector<mpq_class>& Values);
// Values times Scale, which must be a multiple of every denominator.
TWholes Scaled(const std::vector<mpq_class>& Values, const mpz_class& Scale);

// The task's equality form, its columns numbered as in certificate.h, each row multiplied by the least
// whole number that clears its denominators (the same solutions, whole entries), and the maximised
// criterion likewise by one such number.
class TWholeForm {
 public:
  TWholeForm(const TExactTask& Task, const std::vector<int32_t>& ArtificialRows);

  size_t Rows() const { return FRows.size(); }
  size_t TaskColumns() const { return FCosts.size(); }
  size_t Columns() const { return TaskColumns() + FSlackRow.size() + FArtificialRow.size(); }
  bool IsArtificial(size_t Column) const { return Column >= TaskColumns() + FSlackRow.size(); }
  // The row of a slack column.
  size_t SlackRow(size_t Column) const { return FSlackRow[Column - TaskColumns()]; }

  const TWholes& Row(size_t Row) const { return FRows[Row]; }
  const TWholes& RightHandSides() const { return FB; }
  uint8_t Sign(size_t Row) const { return FSigns[Row]; }
  const mpz_class& RowScale(size_t Row) const { return FRowScale[Row]; }

  TWholes Column(size_t Column) const;

  // The maximised criterion's entry times CostScale: phase two's, or phase one's (-1 on the artificials).
  mpz_class Cost(size_t Column, bool PhaseOne) const {
    if (PhaseOne) return IsArtificial(Column) ? -1 : 0;
    return Column < TaskColumns() ? FCosts[Column] : mpz_class(0);
  }
  mpz_class CostScale(bool PhaseOne) const { return PhaseOne ? mpz_class(1) : FCostScale; }
  const TWholes& Costs() const { return FCosts; }

 private:
  std::vector<int32_t> FArtificialRow;
  std::vector<size_t> FSlackRow;
  TWholeMatrix FRows;
  TWholes FB;
  std::vector<uint8_t> FSigns;
  TWholes FRowScale;
  mpz_class FCostScale;
  TWholes FCosts;
};
