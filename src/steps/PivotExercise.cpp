/*
 * Judges a student's pivot or cut against the recorded one and puts the reason into words.
 * JudgePivot tests the pick in the order of the simplex rules, so the first rule broken gives the
 * answer, and a pick that passes is compared with the rule's choice. JudgeCut finds the tableau
 * with TableauBeforeCut, leaves the decision to JudgeCutRow and turns its result into text. Values
 * are compared as mpq_class and formatted afterwards, so the number view chosen affects the
 * wording and not the verdict.
 */
#include "PivotExercise.h"

#include <optional>

#include "NumberText.h"
#include "exact_replay.h"
#include "exact_task.h"

namespace {

QString Text(const mpq_class& Value, const TNumberStyle& Style) {
  return Style.View == TNumberView::Exact ? QString::fromStdString(FractionText(Value))
                                          : NumberToDisplayText(ToExtended(Value), Style.Separator);
}

// An index without a name becomes its 1-based number: index 4 among three names gives 5.
QString Name(const std::vector<std::string>& Names, int Index) {
  return Index >= 0 && std::size_t(Index) < Names.size() ? QString::fromStdString(Names[std::size_t(Index)])
                                                         : QString::number(Index + 1);
}

// Holds references only, so it must not outlive the tableau and style it is made from. Entry and
// Estimate go through at(), which throws on an index out of range.
struct TTableau {
  const TStepTableau& Source;
  const TNumberStyle& Style;

  mpq_class Entry(int Row, int Column) const {
    return ExactValue(Source.Rows.at(std::size_t(Row)).at(std::size_t(Column)));
  }
  mpq_class Estimate(int Column) const { return ExactValue(Source.Criterion.at(std::size_t(Column))); }
  QString Column(int Index) const { return Name(Source.ColumnNames, Index); }
  QString Row(int Index) const { return QStringLiteral("строка ") + Name(Source.RowBasis, Index); }
  // B over the entry of Column in Row, for a positive entry.
  std::optional<mpq_class> Ratio(int Row, int Column) const {
    const mpq_class entry = Entry(Row, Column);
    // A zero or negative entry sets no limit: the row's basic variable does not fall as the
    // entering one grows. The test also keeps the division below from a zero divisor.
    if (sgn(entry) <= 0) return std::nullopt;
    return ExactValue(Source.B.at(std::size_t(Row))) / entry;
  }
  // The least ratio of Column and its first row; nothing when no entry is positive.
  std::optional<std::pair<mpq_class, int>> LeastRatio(int Column) const {
    // Strict < keeps the first of equal ratios: 3, 2, 2 gives the row at index 1.
    std::optional<std::pair<mpq_class, int>> least;
    for (int row = 0; row < int(Source.Rows.size()); ++row)
      if (const auto ratio = Ratio(row, Column); ratio && (!least || *ratio < least->first))
        least = {*ratio, row};
    return least;
  }
  // How much the pivot on (Row, Column) improves the criterion: minus its estimate times the ratio.
  mpq_class Gain(int Row, int Column) const { return -Estimate(Column) * *Ratio(Row, Column); }
};

std::vector<TStepNumber> Numbers(const std::vector<mpq_class>& Values) {
  std::vector<TStepNumber> numbers;
  // Each value carries both its rounded number and its fraction text, so LinearText can follow
  // either view.
  for (const mpq_class& value : Values) numbers.push_back({ToExtended(value), FractionText(value)});
  return numbers;
}

// "1/4·s1 + 3/4·s2 ≥ 1/4, в переменных задачи: 4·x1 + 7·x2 ≤ 35".
QString CutText(const TExactCut& Cut, const TStepTableau& Tableau, const TNumberStyle& Style) {
  QString text = LinearText(
                     Numbers(Cut.Coefs),
                     [&Tableau](std::size_t j) { return Name(Tableau.ColumnNames, int(j)); }, Style) +
                 QStringLiteral(" ≥ ") + Text(Cut.B, Style);
  if (Cut.InTask)
    text += QStringLiteral(", в переменных задачи: %1 %2 %3")
                .arg(LinearText(
                         Numbers(Cut.InTask->Coefs),
                         [](std::size_t j) { return QStringLiteral("x%1").arg(j + 1); }, Style),
                     RelationText(Cut.InTask->Sign), Text(Cut.InTask->B, Style));
  return text;
}

}  // namespace

TPivotVerdict JudgePivot(const TStepTableau& Before, int RuleColumn, int RuleRow, int Column, int Row,
                         const TNumberStyle& Style) {
  const TTableau t{Before, Style};
  // The criterion row has index Rows.size() in the window's table, so a click there ends here and
  // does not reach the at() calls below.
  if (Column < 0 || std::size_t(Column) >= Before.Criterion.size() || Row < 0 ||
      std::size_t(Row) >= Before.Rows.size())
    return {TPivotMark::Wrong, QStringLiteral("Выберите столбец и строку таблицы.")};
  const mpq_class estimate = t.Estimate(Column);
  // The criterion gains minus the estimate for each unit of the entering variable, so only a
  // negative estimate improves it.
  if (sgn(estimate) >= 0)
    return {TPivotMark::Wrong,
            QStringLiteral("Неверно: столбец %1 не улучшает критерий — его оценка %2 не отрицательна.")
                .arg(t.Column(Column), Text(estimate, Style))};
  const auto ratio = t.Ratio(Row, Column);
  if (!ratio)
    return {TPivotMark::Wrong,
            QStringLiteral("Неверно: элемент %1 (%2, столбец %3) не положителен: при росте %3 "
                           "базисная переменная этой строки не убывает, ограничения она не даёт.")
                .arg(Text(t.Entry(Row, Column), Style), t.Row(Row), t.Column(Column))};
  // The picked row has a positive entry by now, so least is not empty.
  const auto least = t.LeastRatio(Column);
  // With ratios 3 and 2, entering at 3 would take the row with B 2 and entry 1 to 2 - 3 = -1. Past
  // this test the picked ratio equals the least one.
  if (*ratio > least->first)
    return {TPivotMark::Wrong,
            QStringLiteral("Неверно: отношение %1 (%2) не наименьшее — наименьшее %3 (%4); "
                           "после такого шага переменная %5 станет отрицательной.")
                .arg(Text(*ratio, Style), t.Row(Row), Text(least->first, Style), t.Row(least->second),
                     Name(Before.RowBasis, least->second))};
  const QString rule = QStringLiteral("столбец %1, %2").arg(t.Column(RuleColumn), t.Row(RuleRow));
  if (Column == RuleColumn && Row == RuleRow)
    return {TPivotMark::Rule, QStringLiteral("Верно: это выбор правила — %1, наименьшее отношение %2.")
                                  .arg(rule, Text(*ratio, Style))};
  // The picked row is another one with the least ratio: B 4 over 2 and B 6 over 3 both give 2, so
  // the entering variable rises equally far and the row not chosen keeps its variable in the basis
  // at 0.
  if (Column == RuleColumn)
    return {TPivotMark::Valid,
            QStringLiteral("Допустимо: отношение %1 в этой строке тоже наименьшее. Правило взяло %2; "
                           "план тот же (шаг вырожденный), но базис другой, и дальше таблицы пойдут иначе.")
                .arg(Text(*ratio, Style), rule)};
  const mpq_class gain = t.Gain(Row, Column);
  // The solve's pivot may be missing or have no ratio; Gain would then dereference nothing, so the
  // checks come first and the text shows a question mark.
  const QString ruleGain = RuleColumn >= 0 && RuleRow >= 0 && t.Ratio(RuleRow, RuleColumn)
                               ? Text(t.Gain(RuleRow, RuleColumn), Style)
                               : QStringLiteral("?");
  return {
      TPivotMark::Valid,
      QStringLiteral("Допустимо: столбец %1 тоже улучшает критерий (оценка %2), и отношение %3 наименьшее. "
                     "Этот шаг улучшит критерий на %4, шаг правила (%5) — на %6; решение пойдёт через "
                     "другие вершины.")
          .arg(t.Column(Column), Text(estimate, Style), Text(*ratio, Style), Text(gain, Style), rule,
               ruleGain)};
}

TPivotVerdict JudgeCut(const TSolveRecord& Record, std::size_t CutStep, int Row, const TNumberStyle& Style) {
  // A tableau here also means that CutStep and the step's SourceRow are in range, which the
  // indexing below and FractionalCut need.
  const TStepTableau* optimal = TableauBeforeCut(Record, CutStep);
  if (!optimal) return {TPivotMark::Wrong, QStringLiteral("Таблица этого отсечения не сохранена.")};
  const TSolveStep& step = Record.Steps[CutStep];
  const TCutChoice choice = JudgeCutRow(*optimal, ColumnTermsBefore(Record, CutStep),
                                        std::size_t(Record.TaskVariables), step.SourceRow, Row);
  const int rule = step.SourceRow;
  const QString ruleName = Name(optimal->RowBasis, rule);
  // Built before the switch because the answers for the criterion row, a whole value and another
  // valid row all include it.
  const QString ruleCut = QStringLiteral(
                              "Правило берёт строку %1 (первая переменная задачи с дробным "
                              "значением), отсечение: %2.")
                              .arg(ruleName, CutText(choice.RuleCut, *optimal, Style));
  switch (choice.Fault) {
    case TCutFault::NotARow:
      return {TPivotMark::Wrong, QStringLiteral("Выберите строку таблицы.")};
    case TCutFault::CriterionRow:
      return {TPivotMark::Wrong,
              QStringLiteral("Неверно: строка критерия — не источник отсечения в этом методе: отсечение "
                             "строится по строке, где базисная переменная имеет дробное значение. ") +
                  ruleCut};
    case TCutFault::WholeValue:
      return {TPivotMark::Wrong,
              QStringLiteral("Неверно: значение %1 = %2 целое, дробная часть правой части равна 0, и "
                             "отсечение этой строки (… ≥ 0) выполняется и в текущем плане — оно ничего не "
                             "отсекает. ")
                      .arg(Name(optimal->RowBasis, Row), Text(choice.Value, Style)) +
                  ruleCut};
    // Only this case leaves the switch, and only with it does JudgeCutRow fill choice.Cut, which
    // is dereferenced below.
    case TCutFault::None:
      break;
  }
  if (choice.Mark == TPivotMark::Rule)
    return {TPivotMark::Rule,
            QStringLiteral("Верно: это выбор правила — первая переменная задачи с дробным значением, %1 = %2 "
                           "(дробная часть %3). Отсечение: %4.")
                .arg(ruleName, Text(choice.Value, Style), Text(choice.RuleCut.B, Style),
                     CutText(choice.RuleCut, *optimal, Style))};
  // The larger fractional part counts as the deeper cut: 1/4 from a value of 9/4 against 2/3 from
  // 5/3 gives order < 0, the weaker text.
  const int order = cmp(choice.Cut->B, choice.RuleCut.B);
  const QString compared = order > 0 ? QStringLiteral(
                                           "больше, чем %1 у строки правила: по ней отсечение "
                                           "обычно глубже (сильнее)")
                           : order < 0 ? QStringLiteral(
                                             "меньше, чем %1 у строки правила: по ней отсечение "
                                             "обычно мельче (слабее)")
                                       : QStringLiteral(
                                             "та же, что у строки правила (%1): по этой мерке "
                                             "отсечения равной силы");
  // compared has a %1 of its own, filled before it goes into the outer text. The outer arg() takes
  // its values in one call, so a percent sign inside a name is not read as a place to fill.
  return {TPivotMark::Valid,
          QStringLiteral("Допустимо: значение %1 = %2 дробное, и отсечение по этой строке тоже верно: %3. "
                         "Его дробная часть %4 %5. ")
                  .arg(Name(optimal->RowBasis, Row), Text(choice.Value, Style),
                       CutText(*choice.Cut, *optimal, Style), Text(choice.Cut->B, Style),
                       compared.arg(Text(choice.RuleCut.B, Style))) +
              ruleCut +
              QStringLiteral(
                  " Упражнение идёт дальше с отсечения правила — так же идут «Ход решения» и график.")};
}

const TStepTableau* TableauBefore(const TSolveRecord& Record, std::size_t Index) {
  // Index itself is not looked at, since a step's own tableau is not the one it was made on: for 3
  // the loop tries 2, 1, 0. min keeps an Index past the end within the record.
  for (std::size_t i = std::min(Index, Record.Steps.size()); i-- > 0;)
    if (Record.Steps[i].Tableau) return &*Record.Steps[i].Tableau;
  return nullptr;
}

const TStepTableau* TableauBeforeCut(const TSolveRecord& Record, std::size_t CutStep) {
  if (CutStep >= Record.Steps.size()) return nullptr;
  const TSolveStep& cut = Record.Steps[CutStep];
  const TStepTableau* before = TableauBefore(Record, CutStep);
  // A long run keeps few tableaux: the one found must be the optimum the cut was read from.
  const bool same =
      before && cut.SourceRow >= 0 && std::size_t(cut.SourceRow) < before->Rows.size() &&
      before->ColumnNames.size() == cut.CutCoefs.size() && cut.SourceColumn >= 0 &&
      std::size_t(cut.SourceColumn) < before->ColumnNames.size() &&
      before->RowBasis[std::size_t(cut.SourceRow)] == before->ColumnNames[std::size_t(cut.SourceColumn)];
  // A tableau from before an earlier cut lacks that cut's column, say 5 columns against 6
  // coefficients, and one where another variable is basic in the source row fails the name test.
  return same ? before : nullptr;
}
