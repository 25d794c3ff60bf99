/*
 * Builds the plain-text block of one outcome: the status comes first, then the step count of a
 * stop or the answer of a solve, so the other kinds print the status alone.
 */
#include "TextReport.h"

#include "ControlEscapes.h"
#include "NumberText.h"
#include "SolveOutcome.h"

QString TextReport(const TFileOutcome& outcome, QChar separator) {
  QString text = EscapeControls(outcome.Status) + u'\n';
  if (outcome.Kind == TOutcomeKind::Stopped) {
    text += QStringLiteral("Сделано шагов: %1").arg(outcome.Steps);
    if (outcome.Cuts) text += QStringLiteral(", отсечений: %1").arg(*outcome.Cuts);
    text += u'\n';
  }
  if (outcome.Kind == TOutcomeKind::Solved) {
    text += QStringLiteral("Решение: ") + SolutionText(outcome.Solution, separator) + u'\n';
    text += QStringLiteral("Оптимальное значение функции: ") + NumberToDisplayText(outcome.Value, separator) +
            u'\n';
    // Solution is indexed without a check, so it must hold a value for each name; a grid task has
    // no names and adds no lines here.
    for (std::size_t i = 0; i < outcome.Names.size(); ++i)
      text += EscapeControls(outcome.Names[i]) + QStringLiteral(" = ") +
              NumberToDisplayText(outcome.Solution[i], separator) + u'\n';
  }
  return text;
}
