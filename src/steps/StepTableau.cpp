/*
 * Lays out one recorded step's tableau as header texts, cell texts and marks, or words the reason
 * there is none to lay out. The marks come from the step after the shown one, because the stored
 * tableau is the state that the next pivot starts from. StepTableauView asks NextPivot for that
 * step and fills the view row by row, and MissingTableauText covers the steps for which the view
 * is empty. The record is only read, and its steps are indexed directly, so the index must be that
 * of an existing step.
 */
#include "StepTableau.h"

namespace {

TCellMark EntryMark(bool enteringColumn, bool leavingRow) {
  if (enteringColumn && leavingRow) return TCellMark::Pivot;
  if (enteringColumn) return TCellMark::Entering;
  return leavingRow ? TCellMark::Leaving : TCellMark::None;
}

}  // namespace

const TSolveStep* NextPivot(const TSolveRecord& record, std::size_t index) {
  // Adding to the index instead of subtracting from size() keeps an empty record from wrapping the
  // unsigned size.
  if (index + 1 >= record.Steps.size()) return nullptr;
  const TSolveStep& next = record.Steps[index + 1];
  // Only the step directly after counts: with a rule switch in between, the tableau shows no
  // marks.
  return next.Kind == TStepKind::Pivot || next.Kind == TStepKind::ArtificialOut ? &next : nullptr;
}

std::optional<TTableauView> StepTableauView(const TSolveRecord& record, std::size_t index,
                                            const TNumberStyle& style) {
  const TSolveStep& step = record.Steps[index];
  if (!step.Tableau) return std::nullopt;
  const TStepTableau& tableau = *step.Tableau;
  const TSolveStep* pivot = NextPivot(record, index);
  const bool ratios = pivot && !pivot->Ratios.empty();

  TTableauView view;
  for (const std::string& name : tableau.ColumnNames) view.ColumnHeaders << QString::fromStdString(name);
  view.ColumnHeaders << QStringLiteral("B");
  if (ratios) view.ColumnHeaders << QStringLiteral("B / a");

  // -1 equals no column index, so without a following pivot the marks all come out as None.
  const int32_t entering = pivot ? pivot->EnteringColumn : -1;
  const int32_t leaving = pivot ? pivot->LeavingRow : -1;
  const auto addRow = [&](const QString& header, const std::vector<TStepNumber>& entries,
                          const TStepNumber& b, int32_t row) {
    view.RowHeaders << header;
    std::vector<TTableauCell> cells;
    // The criterion row is passed as -1, and so is a missing leaving row; the test row >= 0 keeps
    // the two from matching.
    const bool leavingRow = row >= 0 && row == leaving;
    for (std::size_t j = 0; j < entries.size(); ++j)
      cells.push_back({StepNumberText(entries[j], style), EntryMark(int32_t(j) == entering, leavingRow)});
    cells.resize(tableau.ColumnNames.size());  // a short row still fills its line
    cells.push_back({StepNumberText(b, style), EntryMark(false, leavingRow)});
    if (ratios) {
      // A row without a recorded ratio keeps this empty text, so the line still has one cell per
      // header. In the leaving row a found ratio replaces Leaving by MinRatio.
      TTableauCell ratio{QString(), EntryMark(false, leavingRow)};
      for (const TStepRatio& r : pivot->Ratios)
        if (r.Row == row)
          ratio = {StepNumberText(r.Ratio, style), row == leaving ? TCellMark::MinRatio : TCellMark::None};
      cells.push_back(ratio);
    }
    view.Cells.push_back(std::move(cells));
  };
  for (std::size_t i = 0; i < tableau.Rows.size(); ++i) {
    // A row with no basic variable yet (a cut row before it is solved again) is marked as such.
    const QString basis =
        i < tableau.RowBasis.size() ? QString::fromStdString(tableau.RowBasis[i]) : QString();
    addRow(basis.isEmpty() ? QStringLiteral("—") : basis, tableau.Rows[i],
           i < tableau.B.size() ? tableau.B[i] : TStepNumber(), int32_t(i));
  }
  // The criterion goes last, and its entry in the entering column is still marked Entering.
  addRow(step.Phase == 1 ? QStringLiteral("W") : QStringLiteral("L(X)"), tableau.Criterion, tableau.Value,
         -1);
  return view;
}

namespace {

// Whether the recorder takes a tableau with a step of this kind (when its budget lets it).
bool HasOwnTableau(TStepKind kind) {
  switch (kind) {
    case TStepKind::Start:
    case TStepKind::PhaseOneStart:
    case TStepKind::Pivot:
    case TStepKind::ArtificialOut:
    case TStepKind::Cut:
    case TStepKind::PhaseTwoStart:
    case TStepKind::Refresh:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString MissingTableauText(const TSolveRecord& record, std::size_t index) {
  const auto kept = [&record](std::size_t step) { return record.Steps[step].Tableau.has_value(); };
  bool anyKept = false;
  for (std::size_t step = 0; step < record.Steps.size(); ++step) anyKept = anyKept || kept(step);
  if (!HasOwnTableau(record.Steps[index].Kind)) {
    // Walks back to the nearest kept tableau, whose step is named counting from one: index 3 is
    // shown as step 4.
    for (std::size_t step = index; step-- > 0;) {
      if (kept(step))
        return QStringLiteral("Своей таблицы у этого шага нет: таблица та же, что у шага %1.").arg(step + 1);
      if (HasOwnTableau(record.Steps[step].Kind)) break;  // the one it shares was not kept
    }
    if (!anyKept)
      return QStringLiteral(
          "Своей таблицы у этого шага нет, а таблицы этой задачи не хранятся: они слишком "
          "велики.");
    return QStringLiteral(
        "Своей таблицы у этого шага нет, а таблица шага перед ним не сохранена: у большой "
        "задачи таблицы хранятся только для первых и последних шагов.");
  }
  if (!anyKept)
    return QStringLiteral(
        "Таблица этого шага не сохранена: таблицы этой задачи слишком велики, чтобы их "
        "хранить.");
  return QStringLiteral(
      "Таблица этого шага не сохранена: у большой задачи таблицы хранятся только для первых и последних "
      "шагов.");
}
