/*
 * Puts a recorded solve into Russian text: a short list line and a full sentence for a step, the
 * answer with its certificate, and notes on the record as a whole. StepListLine and StepSentence
 * switch on the step's kind, and the longer sentences are built by helpers that read the same
 * step. Names a step does not hold itself are looked up by walking back to the nearest kept
 * tableau, with a row or column number as the fallback. Step values go through StepNumberText, so
 * the given style decides how they look. Nothing here changes the record, and indices are counted
 * from zero in it but from one in the text.
 */
#include "StepText.h"

#include <QStringList>
#include <functional>

#include "NumberText.h"
#include "SolveOutcome.h"

namespace {

// The tableau of the step, or of the nearest step before it that kept one.
const TStepTableau* TableauAtOrBefore(const TSolveRecord& record, std::size_t index) {
  // The decrement inside the condition makes the unsigned loop visit index first and stop after 0:
  // for index 2 it looks at 2, 1, 0. The size check lets an index past the end pass harmlessly.
  // The pointer returned leads into the record, so it must not outlive it.
  for (std::size_t i = index + 1; i-- > 0;)
    if (i < record.Steps.size() && record.Steps[i].Tableau) return &*record.Steps[i].Tableau;
  return nullptr;
}

// The tableau a step worked on: the one kept before it.
const TStepTableau* TableauBefore(const TSolveRecord& record, std::size_t index) {
  // A step's own tableau is the state after it, so the search starts one step earlier; the first
  // step has nothing before it.
  return index == 0 ? nullptr : TableauAtOrBefore(record, index - 1);
}

// The cut whose re-solve the phase end at `index` ends: one made since the previous phase end.
const TSolveStep* CutBefore(const TSolveRecord& record, std::size_t index) {
  for (std::size_t i = index; i-- > 0;) {
    const TSolveStep& step = record.Steps[i];
    if (step.Kind == TStepKind::Cut) return &step;
    // An earlier end of phase two means the cut before it has already been accounted for. With a
    // cut at 4 and phase-two ends at 7 and 9, the end at 7 finds the cut, while the one at 9 stops
    // at 7 and finds none. Ends of phase one do not stop the search.
    if (step.Kind == TStepKind::PhaseEnd && step.Phase == 2) return nullptr;
  }
  return nullptr;
}

QString RowName(int32_t row) { return QStringLiteral("строка %1").arg(row + 1); }

// The variable basic in `row` before the step: the one that leaves.
QString LeavingName(const TSolveRecord& record, std::size_t index, int32_t row) {
  // The step's own tableau already lists the entering variable in this row, so the name has to
  // come from an earlier one. When no tableau was kept, the row is out of its range or the row has
  // no basic variable, the row number stands in for the name.
  const TStepTableau* before = TableauBefore(record, index);
  if (before && row >= 0 && std::size_t(row) < before->RowBasis.size() &&
      !before->RowBasis[std::size_t(row)].empty())
    return QString::fromStdString(before->RowBasis[std::size_t(row)]);
  return RowName(row);
}

}  // namespace

QString RelationText(uint8_t sign) {
  // Codes 1 and 2 are the inequalities; whatever else is stored reads as an equality.
  switch (sign) {
    case 1:
      return QStringLiteral("≤");
    case 2:
      return QStringLiteral("≥");
    default:
      return QStringLiteral("=");
  }
}

QString LinearText(const std::vector<TStepNumber>& coefs, const std::function<QString(std::size_t)>& name,
                   const TNumberStyle& style) {
  // Builds the sum term by term, asking for a name only where a term is written: coefficients 5,
  // 0, -8 give "5·x1 - 8·x3" when the names are x1, x2, x3.
  QString text;
  for (std::size_t j = 0; j < coefs.size(); ++j) {
    // A term is left out when Value is zero and the exact text, if there is one, is "0" too. An
    // exact fraction too small for Value to hold would otherwise vanish from the sum.
    if (coefs[j].Value == 0 && (coefs[j].Exact.empty() || coefs[j].Exact == "0")) continue;
    QString number = StepNumberText(coefs[j], style);
    const bool negative = number.startsWith(u'-');
    if (negative) number.remove(0, 1);
    // The first term takes a bare minus or nothing, while later ones take a spaced operator, so a
    // leading minus of the number becomes the operator instead of following a plus.
    if (text.isEmpty())
      text = negative ? QStringLiteral("-") : QString();
    else
      text += negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
    // The comparison comes after the sign is cut off, so both 1 and -1 are written as the name
    // alone.
    text += (number == QStringLiteral("1") ? QString() : number + u'·') + name(j);
  }
  // A sum with no terms left still needs a left side in front of its relation sign.
  return text.isEmpty() ? QStringLiteral("0") : text;
}

namespace {

// Joins up to three parts: why the column enters, which variable leaves and by what ratio, and the
// pivot element. The dual step tells the first two together, because there the row is chosen
// before the column.
QString PivotSentence(const TSolveRecord& record, std::size_t index, const TNumberStyle& style) {
  const TSolveStep& step = record.Steps[index];
  const QString entering = StepColumnName(record, index, step.EnteringColumn);
  const QString leaving = LeavingName(record, index, step.LeavingRow);
  const TStepTableau* before = TableauBefore(record, index);
  QString text;
  switch (step.Rule) {
    case TEnterRule::MostNegative: {
      text = QStringLiteral("В базис входит %1: у него самый отрицательный элемент строки критерия")
                 .arg(entering);
      // The entry is read from the tableau before the pivot, where the choice was made; pivoting
      // turns the entering column's criterion entry into zero. Without a kept tableau the sentence
      // simply lacks the number.
      if (before && step.EnteringColumn >= 0 && std::size_t(step.EnteringColumn) < before->Criterion.size())
        text += QStringLiteral(" (%1)").arg(
            StepNumberText(before->Criterion[std::size_t(step.EnteringColumn)], style));
      text += QStringLiteral(". ");
      break;
    }
    case TEnterRule::SteepestEdge:
      text = QStringLiteral(
                 "В базис входит %1: он выбран по правилу крутейшего ребра, потому что значение "
                 "критерия перестало меняться. ")
                 .arg(entering);
      break;
    case TEnterRule::DriveOut:
      text = QStringLiteral("В базис входит %1: ненулевой элемент строки, из которой выводится %2. ")
                 .arg(entering, leaving);
      break;
    case TEnterRule::DualStep:
      text = QStringLiteral(
                 "Шаг двойственного симплекс-метода: сначала выбрана %1 с отрицательным B, из базиса "
                 "выходит %2; затем в базис входит %3 по наименьшему двойственному отношению. ")
                 .arg(RowName(step.LeavingRow), leaving, entering);
      break;
  }
  // The dual sentence has already named the leaving variable and its row, and its ratio is not one
  // of B to a column entry.
  if (step.Rule != TEnterRule::DualStep) {
    text += QStringLiteral("Из базиса выходит %1 (%2)").arg(leaving, RowName(step.LeavingRow));
    // The ratio clause appears only if the step recorded a ratio for the leaving row; otherwise
    // the sentence closes after the row's name.
    for (const TStepRatio& ratio : step.Ratios)
      if (ratio.Row == step.LeavingRow)
        text += QStringLiteral(": у неё наименьшее отношение B к положительному элементу столбца, %1")
                    .arg(StepNumberText(ratio.Ratio, style));
    text += QStringLiteral(". ");
  }
  text += QStringLiteral("Разрешающий элемент %1.").arg(StepNumberText(step.PivotElement, style));
  return text;
}

QString PhaseEndSentence(const TSolveRecord& record, std::size_t index, const TNumberStyle& style) {
  const TSolveStep& step = record.Steps[index];
  // Each phase has its own wording for the results that end it normally. Any other result falls
  // through both branches to the sentence about an interrupted phase at the bottom.
  if (step.Phase == 1) {
    if (step.Result == srSolved)
      return QStringLiteral(
          "Первая фаза закончена: сумма искусственных переменных равна нулю, найден "
          "допустимый базис. Дальше решается задача с её собственным критерием.");
    if (step.Result == srNoBasis)
      return QStringLiteral(
          "Первая фаза закончена, но сумма искусственных переменных больше нуля: "
          "допустимого решения нет.");
  } else {
    if (step.Result == srSolved) {
      QString text = QStringLiteral(
          "Вторая фаза закончена: ни один столбец больше не улучшает критерий, "
          "план оптимален");
      // The criterion's value is read from this step's own tableau and not from an earlier one, so
      // it is left out when the step kept none.
      if (step.Tableau) text += QStringLiteral(", L(X) = %1").arg(StepNumberText(step.Tableau->Value, style));
      // After a re-solve the value before the cut is given next to the new one, which lets the
      // reader see how far the cut moved the criterion.
      if (const TSolveStep* cut = CutBefore(record, index))
        text += QStringLiteral(" (до отсечения %1)").arg(StepNumberText(cut->BoundBefore, style));
      return text + u'.';
    }
    if (step.Result == srUnbounded)
      return QStringLiteral(
          "Вторая фаза закончена: в столбце, который улучшает критерий, нет положительных "
          "элементов, поэтому критерий улучшается неограниченно.");
  }
  const QString phase = step.Phase == 1 ? QStringLiteral("Первая") : QStringLiteral("Вторая");
  const auto status = StatusTextFor(step.Result);
  // A result without a status text leaves a space at the end, which trimmed() removes.
  return QStringLiteral("%1 фаза прервана. %2").arg(phase, status.value_or(QString())).trimmed();
}

QString CutSentence(const TSolveRecord& record, std::size_t index, const TNumberStyle& style) {
  const TSolveStep& step = record.Steps[index];
  const QString source = StepColumnName(record, index, step.SourceColumn);
  // LinearText asks for names by an unsigned index alone, so this binds the record and the step to
  // the lookup.
  const auto columnName = [&](std::size_t j) { return StepColumnName(record, index, int32_t(j)); };
  // Writes the cut in up to three forms, each under its own variables: those of the tableau, then
  // those of the task, then those of the imported file. The last two are added only when the step
  // holds them. The counter and the row start from zero, so the first cut is shown as № 1.
  QString text =
      QStringLiteral("Отсечение Гомори № %1 строится по строке %2: базисная переменная %3 дробная.")
          .arg(step.Cuts + 1)
          .arg(step.SourceRow + 1)
          .arg(source);
  QStringList fractions;
  // Columns with a whole entry, which include the basic ones with their zeros and ones, have a
  // zero fraction and would only lengthen the list. If nothing remains, the fraction of B is not
  // mentioned either.
  for (std::size_t j = 0; j < step.Fractions.size(); ++j)
    if (step.Fractions[j].Value != 0)
      fractions << columnName(j) + QStringLiteral(": ") + StepNumberText(step.Fractions[j], style);
  if (!fractions.isEmpty())
    text += QStringLiteral(" Дробные части её элементов в небазисных столбцах: %1; дробная часть B: %2.")
                .arg(fractions.join(QStringLiteral(", ")), StepNumberText(step.FractionB, style));
  // In tableau variables the relation is fixed as ≥, while the rewritten forms below carry a sign
  // of their own.
  text += QStringLiteral(" Отсечение: %1 ≥ %2")
              .arg(LinearText(step.CutCoefs, columnName, style), StepNumberText(step.CutB, style));
  if (!step.TaskCoefs.empty()) {
    const auto taskName = [&record](std::size_t j) {
      return QString::fromStdString(VariableName(record, j));
    };
    text += QStringLiteral(", в переменных задачи: %1 %2 %3")
                .arg(LinearText(step.TaskCoefs, taskName, style), RelationText(step.TaskSign),
                     StepNumberText(step.TaskB, style));
  }
  if (const auto& cut = step.FileCut) {
    // LinearText calls this for the coefficients it prints, so each of those needs a name: at()
    // throws std::out_of_range when Names is too short.
    const auto fileName = [&cut](std::size_t j) { return QString::fromStdString(cut->Names.at(j)); };
    text += QStringLiteral(", в переменных файла: %1 %2 %3")
                .arg(LinearText(cut->Coefs, fileName, style), RelationText(cut->Sign),
                     StepNumberText(cut->B, style));
  }
  text += QStringLiteral(". Текущий план его нарушает; до отсечения L(X) = %1, таблица решается снова.")
              .arg(StepNumberText(step.BoundBefore, style));
  return text;
}

// Puts the status first, then the cause if optimality is unproven, the answer and the certificate.
// Helpers with nothing to say return an empty string, and their part is skipped together with its
// space. A result with no known status text is reported by its code.
QString OutcomeSentence(const TSolveStep& step, const TNumberStyle& style) {
  QString text =
      StatusTextFor(step.Result).value_or(QStringLiteral("Решение закончилось с кодом %1.").arg(step.Result));
  if (step.Result == srNotProven) text += QStringLiteral(" Причина: %1.").arg(NotProvenText(step.NotProven));
  const QString answer = StepAnswerText(step, style);
  if (!answer.isEmpty()) text += u' ' + answer + u'.';
  const QString certificate = CertificateSentence(step);
  if (!certificate.isEmpty()) text += u' ' + certificate;
  return text;
}

QString ExactDiffersSentence(const TSolveRecord& record, std::size_t index) {
  const TSolveStep& step = record.Steps[index];
  QStringList choices;
  // An exact choice is mentioned when it is known, that is not negative, and differs from the one
  // made. Column and row are checked separately, so the brackets may hold one choice, both, or be
  // absent.
  if (step.ExactEnteringColumn >= 0 && step.ExactEnteringColumn != step.EnteringColumn)
    choices
        << QStringLiteral("в базис вошёл бы %1").arg(StepColumnName(record, index, step.ExactEnteringColumn));
  if (step.ExactLeavingRow >= 0 && step.ExactLeavingRow != step.LeavingRow)
    choices << QStringLiteral("из базиса вышла бы %1").arg(RowName(step.ExactLeavingRow));
  // Starts with a space because StepSentence appends it to a finished sentence.
  QString text = QStringLiteral(" Внимание: в точной арифметике выбор был бы другим");
  if (!choices.isEmpty()) text += QStringLiteral(" (") + choices.join(QStringLiteral(", ")) + u')';
  return text + QStringLiteral(
                    ": здесь ничью решило округление 80-битного расчёта, и точный пересчёт идёт "
                    "дальше по его выбору.");
}

// The integer solve's exact stages are not recorded step by step: one sentence says what ran and how it
// ended.
QString RescueSentence(const TSolveStep& step) {
  const QString stage =
      step.Stage == TRescueStage::BranchAndBound
          ? QStringLiteral("методом ветвей и границ (каждая найденная целочисленная точка проверяется точно)")
          : QStringLiteral("конечным методом Гомори в точной рациональной арифметике");
  QString result;
  // Here srSolved means a proven optimum and srNotProven a point found without that proof; the
  // remaining results are all told as running out of time.
  switch (step.Result) {
    case srSolved:
      result = QStringLiteral("оптимум найден и доказан");
      break;
    case srNoBasis:
      result = QStringLiteral("доказано, что целочисленных решений нет");
      break;
    case srNotProven:
      result = QStringLiteral("найдена целочисленная точка, но её оптимальность не доказана: %1")
                   .arg(NotProvenText(step.NotProven));
      break;
    default:
      result = QStringLiteral("за отведённое время ответ не найден");
      break;
  }
  // Both wordings keep %1 for the stage's name, which is filled in at the return. A mixed task
  // gets its own reason, since its branching is limited to the marked variables.
  const QString why = step.Mixed ? QStringLiteral(
                                       "Целыми должны быть лишь отмеченные переменные: ветвление идёт "
                                       "только по ним, и задача решается %1.")
                                 : QStringLiteral(
                                       "Отсечения в 80-битной арифметике не дали проверенного ответа, "
                                       "поэтому задача решается %1.");
  return why.arg(stage) + QStringLiteral(" Итог этапа: %1.").arg(result);
}

// The last outcome of the record, when it has one.
const TSolveStep* OutcomeOf(const TSolveRecord& record) {
  for (std::size_t i = record.Steps.size(); i-- > 0;)
    if (record.Steps[i].Kind == TStepKind::Outcome) return &record.Steps[i];
  return nullptr;
}

}  // namespace

QString NotProvenText(TNotProven cause) {
  switch (cause) {
    case TNotProven::Time:
      return QStringLiteral("не хватило отведённого времени");
    case TNotProven::NodeFailed:
      return QStringLiteral("в одной из ветвей 80-битный расчёт потерял точность");
    case TNotProven::PointRefused:
      return QStringLiteral("одна из найденных точек не прошла точную проверку");
    // Proven is no cause for a missing proof, so it shares the fallback text with values outside
    // the enum.
    case TNotProven::Proven:
      break;
  }
  return QStringLiteral("причина не записана");
}

QString ReplayEndText(const TSolveRecord& record) {
  // The same tail follows each of the three early stops, since from the stopping step on the
  // numbers are the rounded ones.
  const QString rest = QStringLiteral(" С этого шага числа со знаком ≈ взяты из 80-битного расчёта.");
  const QString step = QString::number(record.ReplayStop + 1);
  switch (record.Replay) {
    case TReplayEnd::NotReplayed:
      return QStringLiteral("Точные значения не известны: числа со знаком ≈ взяты из 80-битного расчёта.");
    case TReplayEnd::Complete:
      // An empty text stands for a complete replay, and RecordNotes then adds no line for it.
      return QString();
    case TReplayEnd::Budget:
      return QStringLiteral("Точный пересчёт остановлен на шаге %1: задача для него слишком велика.")
                 .arg(step) +
             rest;
    case TReplayEnd::Deadline:
      return QStringLiteral("Точный пересчёт остановлен на шаге %1: истекло его время или решение прервано.")
                 .arg(step) +
             rest;
    case TReplayEnd::Diverged:
      return QStringLiteral(
                 "Точный пересчёт разошёлся с 80-битным расчётом на шаге %1: в точных числах этот шаг "
                 "не сделать.")
                 .arg(step) +
             rest;
  }
  return QString();
}

QString RecordNotes(const TSolveRecord& record) {
  QStringList notes;
  if (const QString replay = ReplayEndText(record); !replay.isEmpty()) notes << replay;
  // The last outcome is the one that counts, so an earlier one in the record does not bring up
  // this note.
  if (const TSolveStep* outcome = OutcomeOf(record); outcome && outcome->Result == srNotProven)
    notes << QStringLiteral("Оптимальность не доказана: %1.").arg(NotProvenText(outcome->NotProven));
  return notes.join(u'\n');
}

QString RewritingText(const TSolveRecord& record) {
  QStringList sentences;
  for (const TRewriteNote& note : record.Rewriting) sentences << QString::fromStdString(note.Text);
  return sentences.join(u'\n');
}

QString StepNumberText(const TStepNumber& number, const TNumberStyle& style) {
  // Exact text is shown as stored, so "7/3" stays "7/3" and the style's separator does not touch
  // it. In the exact view a number without exact text is shown from Value behind the inexact mark;
  // in the other views Value is shown without a mark.
  if (style.View == TNumberView::Exact && !number.Exact.empty()) return QString::fromStdString(number.Exact);
  const QString window = NumberToDisplayText(number.Value, style.Separator);
  return style.View == TNumberView::Exact ? QChar(kInexactMark) + window : window;
}

QString StepColumnName(const TSolveRecord& record, std::size_t index, int32_t column) {
  // The search starts at the step itself, unlike the one for the leaving variable, which must see
  // the basis before the pivot. If no name is found, column 2 becomes "столбец 3".
  const TStepTableau* tableau = TableauAtOrBefore(record, index);
  if (tableau && column >= 0 && std::size_t(column) < tableau->ColumnNames.size())
    return QString::fromStdString(tableau->ColumnNames[std::size_t(column)]);
  return QStringLiteral("столбец %1").arg(column + 1);
}

QString StepListLine(const TSolveRecord& record, std::size_t index) {
  const TSolveStep& step = record.Steps[index];
  const QString phase = QStringLiteral("фаза %1").arg(step.Phase);
  QString what;
  switch (step.Kind) {
    case TStepKind::Start:
      what = QStringLiteral("Исходная таблица");
      break;
    case TStepKind::PhaseOneStart:
      what = QStringLiteral("Искусственный базис, фаза 1");
      break;
    case TStepKind::Pivot:
      // The form of arg with several strings replaces its markers in one pass, so a percent sign
      // in a variable's name cannot be taken for a marker.
      what = QStringLiteral("%1 в базис, %2 из базиса, %3")
                 .arg(StepColumnName(record, index, step.EnteringColumn),
                      LeavingName(record, index, step.LeavingRow), phase);
      break;
    case TStepKind::RuleSwitch:
      what = QStringLiteral("Смена правила выбора столбца, %1").arg(phase);
      break;
    case TStepKind::ArtificialOut:
      what = QStringLiteral("Вывод %1 из базиса").arg(LeavingName(record, index, step.LeavingRow));
      break;
    case TStepKind::RowDropped:
      what = QStringLiteral("Удалена %1").arg(RowName(step.Row));
      break;
    case TStepKind::PhaseTwoStart:
      what = QStringLiteral("Критерий задачи, фаза 2");
      break;
    case TStepKind::PhaseEnd:
      what = QStringLiteral("Конец фазы %1").arg(step.Phase);
      break;
    case TStepKind::Rescue:
      what = step.Stage == TRescueStage::BranchAndBound ? QStringLiteral("Метод ветвей и границ")
                                                        : QStringLiteral("Точный метод Гомори");
      break;
    case TStepKind::Refresh:
      what = QStringLiteral("Строки вычислены заново");
      break;
    case TStepKind::Cut:
      // Counts cuts and rows as CutSentence does, so the list and the full sentence show the same
      // numbers.
      what = QStringLiteral("Отсечение %1 по строке %2 (%3)")
                 .arg(step.Cuts + 1)
                 .arg(step.SourceRow + 1)
                 .arg(StepColumnName(record, index, step.SourceColumn));
      break;
    case TStepKind::Outcome:
      what = QStringLiteral("Итог");
      break;
  }
  const QString mark = step.ExactDiffers ? QStringLiteral("⚠ ") : QString();
  // The description goes in last: each single arg call fills the lowest marker left, and a "%2"
  // inside a name would be taken for one if it came earlier. Index 4 of an outcome gives "5.
  // Итог", with the warning sign in front if the exact choice differs.
  return QStringLiteral("%1%2. %3").arg(mark).arg(index + 1).arg(what);
}

QString StepSentence(const TSolveRecord& record, std::size_t index, const TNumberStyle& style) {
  const TSolveStep& step = record.Steps[index];
  QString text;
  switch (step.Kind) {
    case TStepKind::Start:
      text = QStringLiteral(
          "Исходная симплекс-таблица: неравенства задачи приведены к равенствам "
          "дополнительными переменными.");
      break;
    case TStepKind::PhaseOneStart:
      text = QStringLiteral(
          "Готового единичного базиса нет, поэтому начинается первая фаза: к строкам без "
          "базисной переменной добавлены искусственные переменные, и минимизируется их сумма.");
      break;
    case TStepKind::Pivot:
      text = PivotSentence(record, index, style);
      break;
    case TStepKind::RuleSwitch:
      text = QStringLiteral(
          "Значение критерия несколько шагов подряд не меняется (вырожденный базис), поэтому "
          "входящий столбец дальше выбирается по правилу крутейшего ребра, чтобы не зациклиться.");
      break;
    case TStepKind::ArtificialOut:
      // The leaving variable is zero, so the pivot leaves B as it was whatever the sign of the
      // element. That is why a non-zero element is enough here and no ratio is given.
      text = QStringLiteral(
                 "Искусственная переменная %1 осталась в базисе с нулевым значением и выводится из "
                 "него: в базис входит %2 по ненулевому элементу её строки, разрешающий элемент %3.")
                 .arg(LeavingName(record, index, step.LeavingRow),
                      StepColumnName(record, index, step.EnteringColumn),
                      StepNumberText(step.PivotElement, style));
      break;
    case TStepKind::RowDropped:
      text = QStringLiteral(
                 "Строка %1 линейно зависит от остальных ограничений: она избыточна и удалена из "
                 "таблицы.")
                 .arg(step.Row + 1);
      break;
    case TStepKind::PhaseTwoStart:
      text = QStringLiteral(
          "Базис найден: искусственные переменные убраны, строка критерия задачи выражена через "
          "небазисные переменные, и начинается вторая фаза — улучшение критерия.");
      break;
    case TStepKind::PhaseEnd:
      text = PhaseEndSentence(record, index, style);
      break;
    case TStepKind::Rescue:
      text = RescueSentence(step);
      break;
    case TStepKind::Refresh:
      text = QStringLiteral(
          "Ответ не выдержал проверки по условиям задачи, поэтому строки таблицы для того же базиса "
          "вычислены заново из исходных данных, и решение продолжается с ними.");
      break;
    case TStepKind::Cut:
      text = CutSentence(record, index, style);
      break;
    case TStepKind::Outcome:
      text = OutcomeSentence(step, style);
      break;
  }
  if (step.ExactDiffers) text += ExactDiffersSentence(record, index);
  return text;
}

QString StepAnswerText(const TSolveStep& step, const TNumberStyle& style) {
  // Results that carry no answer, and steps whose solution was not filled in, give an empty
  // string, which callers can test for.
  if (!HasAnswer(step.Result) || step.Solution.empty()) return QString();
  QStringList values;
  for (const TStepNumber& value : step.Solution) values << StepNumberText(value, style);
  // Semicolons part the values, so a comma inside a number does not read as the start of the next
  // one.
  QString text = QStringLiteral("x = (%1), L(X) = %2")
                     .arg(values.join(QStringLiteral("; ")), StepNumberText(step.Value, style));
  if (const auto& file = step.FileAnswer) {
    QStringList named;
    // Stopping at the shorter list keeps a name without a value, or the reverse, from being read
    // past the end.
    for (std::size_t j = 0; j < file->Names.size() && j < file->Values.size(); ++j)
      named << QString::fromStdString(file->Names[j]) + QStringLiteral(" = ") +
                   StepNumberText(file->Values[j], style);
    text += QStringLiteral("; в переменных файла: %1, значение критерия %2")
                .arg(named.join(QStringLiteral("; ")), StepNumberText(file->Value, style));
  }
  return text;
}

QString CertificateSentence(const TSolveStep& step) {
  switch (step.Certificate) {
    case TCertificateKind::Exact:
      return QStringLiteral(
          "Ответ доказан: его сертификат проверен в точной арифметике по задаче, как она "
          "введена.");
    case TCertificateKind::Bounded:
      return QStringLiteral(
          "Ответ доказан с точностью 1e-9: его сертификат проверен в 80-битной арифметике "
          "с оценкой погрешностей.");
    case TCertificateKind::None:
      break;
  }
  // Without a certificate the text is empty, and the outcome then makes no claim of proof.
  return {};
}
