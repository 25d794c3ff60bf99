#include "TextReport.h"

#include "ControlEscapes.h"
#include "NumberText.h"
#include "SolveOutcome.h"

QString TextReport(const TFileOutcome& outcome, QChar separator) {
  QString text = EscapeControls(outcome.Status) + u'\n';
  if (outcome.Kind == TOutcomeKind::Solved) {
    text += QStringLiteral("Решение: ") + SolutionText(outcome.Solution, separator) + u'\n';
    text += QStringLiteral("Оптимальное значение функции: ") + NumberToDisplayText(outcome.Value, separator) +
            u'\n';
  }
  return text;
}
