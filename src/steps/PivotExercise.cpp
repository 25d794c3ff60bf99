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

QString Name(const std::vector<std::string>& Names, int Index) {
  return Index >= 0 && std::size_t(Index) < Names.size() ? QString::fromStdString(Names[std::size_t(Index)])
                                                         : QString::number(Index + 1);
}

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
    if (sgn(entry) <= 0) return std::nullopt;
    return ExactValue(Source.B.at(std::size_t(Row))) / entry;
  }
  // The least ratio of Column and its first row; nothing when no entry is positive.
  std::optional<std::pair<mpq_class, int>> LeastRatio(int Column) const {
    std::optional<std::pair<mpq_class, int>> least;
    for (int row = 0; row < int(Source.Rows.size()); ++row)
      if (const auto ratio = Ratio(row, Column); ratio && (!least || *ratio < least->first))
        least = {*ratio, row};
    return least;
  }
  // How much the pivot on (Row, Column) improves the criterion: minus its estimate times the ratio.
  mpq_class Gain(int Row, int Column) const { return -Estimate(Column) * *Ratio(Row, Column); }
};

}  // namespace

TPivotVerdict JudgePivot(const TStepTableau& Before, int RuleColumn, int RuleRow, int Column, int Row,
                         const TNumberStyle& Style) {
  const TTableau t{Before, Style};
  if (Column < 0 || std::size_t(Column) >= Before.Criterion.size() || Row < 0 ||
      std::size_t(Row) >= Before.Rows.size())
    return {TPivotMark::Wrong, QStringLiteral("Выберите столбец и строку таблицы.")};
  const mpq_class estimate = t.Estimate(Column);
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
  const auto least = t.LeastRatio(Column);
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
  if (Column == RuleColumn)
    return {TPivotMark::Valid,
            QStringLiteral("Допустимо: отношение %1 в этой строке тоже наименьшее. Правило взяло %2; "
                           "план тот же (шаг вырожденный), но базис другой, и дальше таблицы пойдут иначе.")
                .arg(Text(*ratio, Style), rule)};
  const mpq_class gain = t.Gain(Row, Column);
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

const TStepTableau* TableauBefore(const TSolveRecord& Record, std::size_t Index) {
  for (std::size_t i = std::min(Index, Record.Steps.size()); i-- > 0;)
    if (Record.Steps[i].Tableau) return &*Record.Steps[i].Tableau;
  return nullptr;
}
