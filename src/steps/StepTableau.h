#pragma once
// A step's tableau laid out for showing: header texts, cell texts and which cells to mark. The tableau is
// the one after the step; the marks show the pivot made next on it (entering column, leaving row, pivot
// element, the ratios with their minimum), as a hand calculation marks its tableau before pivoting.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "StepText.h"
#include "solve_record.h"

enum class TCellMark : uint8_t { None, Entering, Leaving, Pivot, MinRatio };

struct TTableauCell {
  QString Text;
  TCellMark Mark = TCellMark::None;
};

struct TTableauView {
  QStringList ColumnHeaders;  // the tableau's columns, "B", then "B / a" when a pivot follows
  QStringList RowHeaders;     // each row's basic variable, then the criterion row's name
  std::vector<std::vector<TTableauCell>> Cells;  // one row per row header, one cell per column header
};

// The pivot made next on the step's tableau: the following step when it pivots, else nothing.
const TSolveStep* NextPivot(const TSolveRecord& record, std::size_t index);

// The step's tableau laid out, or nothing when the step kept none.
std::optional<TTableauView> StepTableauView(const TSolveRecord& record, std::size_t index,
                                            const TNumberStyle& style);

// Why the step shows no tableau: a step of a kind that has none of its own (a phase's end, a rule switch,
// the outcome) shows where its tableau is; a step whose tableau was not kept says why.
QString MissingTableauText(const TSolveRecord& record, std::size_t index);
