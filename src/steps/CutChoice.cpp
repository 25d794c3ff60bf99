/*
 * Builds exact Gomory cuts from a tableau's rows and judges which row a cut may come from.
 * ColumnTermsBefore writes the tableau's columns in the task's variables; JudgeCutRow hands those
 * terms to FractionalCut for the method's row and, when it gives a cut, for the picked row. The
 * arithmetic is in mpq_class, so a whole value is told from a fractional one by an exact test
 * against 0.
 */
#include "CutChoice.h"

#include "exact_replay.h"
#include "exact_task.h"

TExactCut FractionalCut(const TStepTableau& Optimal, int Row,
                        const std::vector<TTaskTerms<mpq_class>>& Columns, std::size_t Variables) {
  const std::vector<TStepNumber>& source = Optimal.Rows.at(std::size_t(Row));
  TExactCut cut;
  for (const TStepNumber& entry : source) cut.Coefs.push_back(FractionalPart(ExactValue(entry)));
  cut.B = FractionalPart(ExactValue(Optimal.B.at(std::size_t(Row))));
  // With fewer column terms than entries, as with the empty list of a record without a first
  // tableau, InTask stays empty and the cut is given over the tableau's columns only.
  if (Columns.size() >= cut.Coefs.size()) cut.InTask = CutInTaskTerms(cut.Coefs, cut.B, Columns, Variables);
  return cut;
}

TCutChoice JudgeCutRow(const TStepTableau& Optimal, const std::vector<TTaskTerms<mpq_class>>& Columns,
                       std::size_t Variables, int RuleRow, int Row) {
  TCutChoice choice;
  choice.RuleCut = FractionalCut(Optimal, RuleRow, Columns, Variables);
  const int rows = int(Optimal.Rows.size());
  if (Row < 0 || Row > rows) return choice;
  if (Row == rows) {
    choice.Fault = TCutFault::CriterionRow;
    choice.Value = ExactValue(Optimal.Value);
    return choice;
  }
  choice.Value = ExactValue(Optimal.B[std::size_t(Row)]);
  // A value of 3 leaves 0 and gives no cut; 7/4 leaves 3/4 and goes on.
  if (FractionalPart(choice.Value) == 0) {
    choice.Fault = TCutFault::WholeValue;
    return choice;
  }
  choice.Fault = TCutFault::None;
  choice.Mark = Row == RuleRow ? TPivotMark::Rule : TPivotMark::Valid;
  choice.Cut = FractionalCut(Optimal, Row, Columns, Variables);
  return choice;
}

std::vector<TTaskTerms<mpq_class>> ColumnTermsBefore(const TSolveRecord& Record, std::size_t CutStep) {
  std::vector<TTaskTerms<mpq_class>> terms;
  if (Record.Steps.empty() || !Record.Steps.front().Tableau) return terms;
  const TStepTableau& first = *Record.Steps.front().Tableau;
  const std::size_t variables = std::size_t(Record.TaskVariables);
  for (std::size_t j = 0; j < variables; ++j) terms.push_back(VariableTerms<mpq_class>(variables, j));
  // Each slack column belongs to the next row with an entry in it, as the rows come.
  for (std::size_t i = 0, j = variables; i < first.Rows.size() && j < first.ColumnNames.size(); ++i) {
    const mpq_class entry = ExactValue(first.Rows[i].at(j));
    // A row with 0 here has no slack in column j, so j stays and the next row is tried.
    if (entry == 0) continue;
    std::vector<mpq_class> own;
    for (std::size_t k = 0; k < variables; ++k) own.push_back(ExactValue(first.Rows[i][k]));
    terms.push_back(SlackTerms(own, ExactValue(first.B[i]), entry));
    ++j;
  }
  for (std::size_t s = 0; s < CutStep && s < Record.Steps.size(); ++s) {
    const TSolveStep& step = Record.Steps[s];
    if (step.Kind != TStepKind::Cut) continue;
    std::vector<mpq_class> coefs;
    for (const TStepNumber& a : step.CutCoefs) coefs.push_back(ExactValue(a));
    // The list is read before it grows, so a cut may use the surplus columns of earlier cuts but
    // not its own.
    terms.push_back(CombinedTerms(coefs, ExactValue(step.CutB), terms, variables));
  }
  return terms;
}
