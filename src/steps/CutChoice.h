#pragma once
// The exercise's Gomory step, without Qt: on an optimal tableau that is not whole the student picks the row
// a fractional cut is made from, and is told whether that is the row the method takes, another row that
// gives a valid cut, or a row that gives none; the cut of either row comes out exact, over the tableau's
// columns and in the task's variables.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "solve_record.h"
#include "task_terms.h"

enum class TPivotMark { Rule, Valid, Wrong };

enum class TCutFault {
  None,
  NotARow,       // a pick outside the tableau's rows and criterion row
  WholeValue,    // the row's value is whole: its cut does not cut the current plan off
  CriterionRow,  // the method takes its cuts from the rows of basic variables only
};

// Coefs . y >= B over the tableau's columns y, and the same cut in x1..xn when every column's terms are
// known.
struct TExactCut {
  std::vector<mpq_class> Coefs;
  mpq_class B;
  std::optional<TTaskCut<mpq_class>> InTask;
};

struct TCutChoice {
  TPivotMark Mark = TPivotMark::Wrong;
  TCutFault Fault = TCutFault::NotARow;
  mpq_class Value;               // the picked row's right-hand side
  std::optional<TExactCut> Cut;  // the picked row's cut, when it gives one
  TExactCut RuleCut;             // the cut of the method's row
};

// The fractional cut of row Row of Optimal: the fractional parts of its entries (0 in every basic column)
// over the fractional part of its right-hand side. Columns: each column of Optimal in x1..xn.
TExactCut FractionalCut(const TStepTableau& Optimal, int Row,
                        const std::vector<TTaskTerms<mpq_class>>& Columns, std::size_t Variables);

// Row: the student's pick, Optimal.Rows.size() for the criterion row; RuleRow: the row the solve cut from.
TCutChoice JudgeCutRow(const TStepTableau& Optimal, const std::vector<TTaskTerms<mpq_class>>& Columns,
                       std::size_t Variables, int RuleRow, int Row);

// Each column of the tableau the cut at step CutStep of Record is made on, in the task's variables: the
// variables themselves, the slack of each row of the first tableau, the surplus of each earlier cut. Empty
// when the record kept no first tableau.
std::vector<TTaskTerms<mpq_class>> ColumnTermsBefore(const TSolveRecord& Record, std::size_t CutStep);
