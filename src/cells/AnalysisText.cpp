/*
 * Puts the result of a solve into words: a list of titled sections with sentences and tables,
 * which can then be laid out as plain text. AnalysisSections picks the sections that apply, in the
 * order integer note, constraints, variables, dual, conflict, ray, and AnalysisPlainText renders
 * whatever list it is given. The numeric parts are templates over long double and mpq_class, so
 * one wording serves floating-point and exact results alike. Each gets a TNumbers formatter, which
 * settles fractions or decimals, the separator and the mark of inexactness.
 */
#include "AnalysisText.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "NumberText.h"
#include "VariableMarks.h"
#include "exact_task.h"

namespace {

const QString kMinusInfinity = QStringLiteral("−∞");
const QString kPlusInfinity = QStringLiteral("+∞");

// A list that is too short and an entry that is empty both fall back to the letter and the
// one-based position: index 2 with 'x' gives "x3". Callers may therefore pass partly filled lists.
QString Name(const std::vector<QString>& names, size_t index, QChar letter) {
  return index < names.size() && !names[index].isEmpty() ? names[index]
                                                         : QString(letter) + QString::number(index + 1);
}

// Whatever is neither of the two inequalities reads as an equality.
QString RelationText(uint8_t sign) {
  return sign == rcLessEqual      ? QStringLiteral("<=")
         : sign == rcGreaterEqual ? QStringLiteral(">=")
                                  : QStringLiteral("=");
}

// Numbers of one view. 80-bit values as decimals; exact ones as fractions in the exact view, else as the
// decimals nearest them, so that what the certificate knows to be 0 shows as 0 and not as rounding noise.
class TNumbers {
 public:
  // The mark concerns long double results alone; exact values and the task's own data are printed
  // without it.
  TNumbers(const TAnalysisStyle& style, bool markInexact) : FStyle(style), FMark(markInexact) {}

  // The overload follows the value's type, so the templates below can write number(v) for either
  // kind of result.
  QString operator()(long double value) const {
    const QString text = NumberToDisplayText(value, FStyle.Separator);
    return FMark ? QChar(kInexactMark) + text : text;
  }
  // The text of an mpq_class is a fraction such as 7/3, or a plain 3 when the denominator is 1. In
  // the decimal view the value goes through Plain, which sets no mark, because the number it
  // rounds is known exactly.
  QString operator()(const mpq_class& value) const {
    return FStyle.Exact ? QString::fromStdString(value.get_str()) : Plain(ToExtended(value));
  }
  // An absent bound means no limit on that side, hence minus infinity here and plus infinity in
  // To.
  template <class T>
  QString From(const std::optional<T>& value) const {
    return value ? (*this)(*value) : kMinusInfinity;
  }
  template <class T>
  QString To(const std::optional<T>& value) const {
    return value ? (*this)(*value) : kPlusInfinity;
  }
  // For numbers the task itself holds, such as right-hand sides and costs: they are input and not
  // results, so they stay unmarked in the exact view too.
  QString Plain(long double value) const { return NumberToDisplayText(value, FStyle.Separator); }

 private:
  TAnalysisStyle FStyle;
  bool FMark;
};

// "a1·v1 + a2·v2 ..." with zero terms left out; "0" when all are.
template <class T>
QString LinearText(const std::vector<T>& coefs, const std::vector<QString>& names, QChar letter,
                   const TNumbers& number) {
  // Coefficients 2, 0, -3 with the letter x and no names give "2·x1 - 3·x3" in fractions: the zero
  // term is skipped, but x3 keeps its number because names go by position.
  QString text;
  for (size_t j = 0; j < coefs.size(); ++j) {
    if (coefs[j] == 0) continue;
    const bool negative = coefs[j] < 0;
    // The sign is written by the joining text, so the number is formatted without it. T(...) is
    // needed because negating an mpq_class yields an expression object, and both branches must
    // have one type.
    const T magnitude = negative ? T(-coefs[j]) : T(coefs[j]);
    if (text.isEmpty())
      text += negative ? QStringLiteral("-") : QString();
    else
      text += negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
    text += number(magnitude) + QStringLiteral("·") + Name(names, j, letter);
  }
  return text.isEmpty() ? QStringLiteral("0") : text;
}

// Semicolons keep the components apart even where the style's separator is a comma.
template <class T>
QString VectorText(const std::vector<T>& values, const TNumbers& number) {
  QStringList texts;
  for (const T& v : values) texts << number(v);
  return QStringLiteral("(") + texts.join(QStringLiteral("; ")) + QStringLiteral(")");
}

template <class T>
TAnalysisSection DualSection(const TTaskOf<long double>& task, const TOptimumAnalysis<T>& optimum,
                             const TNumbers& number) {
  // The dual of a maximisation: b y -> min, A^T y >= c, y >= 0 on "<=" rows, <= 0 on ">=" rows, free on
  // "=" rows; of a minimisation the mirror image.
  TAnalysisSection dual{QStringLiteral("Двойственная задача"), {}, std::nullopt, {}};
  std::vector<long double> b;
  for (const auto& row : task.Rows) b.push_back(row.B);
  std::vector<QString> yNames;
  for (size_t i = 0; i < task.Rows.size(); ++i)
    yNames.push_back(QStringLiteral("y") + QString::number(i + 1));
  dual.Lines << QStringLiteral("G(Y) = ") + LinearText(b, yNames, u'y', TNumbers(TAnalysisStyle{}, false)) +
                    (task.Maximize ? QStringLiteral(" → min") : QStringLiteral(" → max"));
  // One dual constraint for each primal variable: its coefficients are read down column j of the
  // rows, and the variable's cost is its right side. Every row must hold at least as many
  // coefficients as the criterion.
  for (size_t j = 0; j < task.Criterion.size(); ++j) {
    std::vector<long double> column;
    for (const auto& row : task.Rows) column.push_back(row.Coefs[j]);
    dual.Lines << LinearText(column, yNames, u'y', TNumbers(TAnalysisStyle{}, false)) +
                      (task.Maximize ? QStringLiteral(" >= ") : QStringLiteral(" <= ")) +
                      number.Plain(task.Criterion[j]);
  }
  QStringList signs;
  for (size_t i = 0; i < task.Rows.size(); ++i) {
    const uint8_t sign = task.Rows[i].Sign;
    // True for "<=" in a maximisation and for ">=" in a minimisation, where both sides of the
    // comparison are false. For "=" the value means nothing, which is why equality is tested first
    // below.
    const bool nonNegative = (sign == rcLessEqual) == task.Maximize;
    signs << yNames[i] + (sign == rcEqual ? QStringLiteral(" любого знака")
                          : nonNegative   ? QStringLiteral(" >= 0")
                                          : QStringLiteral(" <= 0"));
  }
  dual.Lines << signs.join(QStringLiteral(", "));
  // Taken in row order, so that component i belongs to the y of row i named above.
  std::vector<T> y;
  for (const TRowAnalysis<T>& row : optimum.Rows) y.push_back(row.Dual);
  dual.After << QStringLiteral("Решение двойственной задачи: Y = ") + VectorText(y, number) +
                    QStringLiteral(", G(Y) = ") + number(optimum.DualValue);
  // By strong duality the two optimal values coincide, so one number, the primal value, stands for
  // both.
  dual.After << QStringLiteral("Значения прямой и двойственной задач равны: L(X) = G(Y) = ") +
                    number(optimum.Value) + u'.';
  return dual;
}

// Appends the constraints table, the variables table and, for a task without integer conditions,
// the dual. Results are matched to the task by position, so the analysis must list rows and
// columns in the task's order and have no more of them than the task does.
template <class T>
void OptimumSections(const TSolveAnalysis& analysis, const TOptimumAnalysis<T>& optimum,
                     const TAnalysisNames& names, const TNumbers& number,
                     std::vector<TAnalysisSection>& out) {
  const TTaskOf<long double>& task = analysis.Task;
  TAnalysisSection rows{QStringLiteral("Ограничения"), {}, TAnalysisTable{}, {}};
  rows.Table->Header = {QStringLiteral("Ограничение"),     QStringLiteral("Знак"),
                        QStringLiteral("Правая часть"),    QStringLiteral("Значение"),
                        QStringLiteral("Остаток"),         QStringLiteral("Теневая цена"),
                        QStringLiteral("Правая часть от"), QStringLiteral("до")};
  for (size_t i = 0; i < optimum.Rows.size(); ++i) {
    const TRowAnalysis<T>& row = optimum.Rows[i];
    rows.Table->Rows.push_back({Name(names.Rows, i, u'g'), RelationText(task.Rows[i].Sign),
                                number.Plain(task.Rows[i].B), number(row.Value), number(row.Slack),
                                number(row.Dual), number.From(row.Rhs.From), number.To(row.Rhs.To)});
  }
  rows.After << QStringLiteral(
      "Теневая цена — на сколько изменится оптимальное значение функции, если правая "
      "часть вырастет на единицу; она верна, пока правая часть в указанных пределах.");
  out.push_back(std::move(rows));

  TAnalysisSection columns{QStringLiteral("Переменные"), {}, TAnalysisTable{}, {}};
  columns.Table->Header = {QStringLiteral("Переменная"),     QStringLiteral("Значение"),
                           QStringLiteral("Коэффициент"),    QStringLiteral("Оценка"),
                           QStringLiteral("Коэффициент от"), QStringLiteral("до")};
  for (size_t j = 0; j < optimum.Columns.size(); ++j) {
    const TColumnAnalysis<T>& column = optimum.Columns[j];
    columns.Table->Rows.push_back({Name(names.Columns, j, u'x'), number(column.Value),
                                   number.Plain(task.Criterion[j]), number(column.ReducedCost),
                                   number.From(column.Cost.From), number.To(column.Cost.To)});
  }
  columns.After << QStringLiteral(
      "Оценка — на сколько изменится функция, если переменную увеличить на единицу; "
      "точка остаётся оптимальной, пока коэффициент функции в указанных пределах.");
  // The three remarks are independent and may appear together; each warns that a figure in the
  // tables is one choice among several.
  if (optimum.Degenerate)
    columns.After << QStringLiteral(
        "Оптимум вырожден: базисная переменная равна нулю. Теневые цены и пределы — "
        "один из нескольких возможных наборов.");
  if (optimum.AlternativeOptima)
    columns.After << QStringLiteral(
        "Оптимум не единственный: у небазисной переменной нулевая оценка. "
        "Показанная точка — одна из оптимальных.");
  if (optimum.RedundantRows)
    columns.After << QStringLiteral(
        "Некоторые ограничения-равенства повторяют другие: их теневые цены не "
        "единственны.");
  // Claimed only when none of the remarks above was made, since any of them rules out either
  // uniqueness or an unambiguous set of prices.
  if (!optimum.Degenerate && !optimum.AlternativeOptima && !optimum.RedundantRows)
    columns.After << QStringLiteral("Оптимум невырожден и единствен.");
  out.push_back(std::move(columns));

  // An integer task has no dual of its own; the fixed task's would only restate the fixing.
  if (!analysis.Integer) out.push_back(DualSection(task, optimum, number));
}

// A task's number in the view's type: the decimal it was typed as, for fractions.
template <class T>
T As(long double value) {
  // The branch not taken is discarded at compile time, so the long double version needs no
  // conversion from the result of ExactDecimal.
  if constexpr (std::is_same_v<T, long double>)
    return value;
  else
    return ExactDecimal(value);
}

// Shows the contradiction by adding the conflicting rows, each times its multiplier. For x1 + x2
// <= 1 times 1 and x1 >= 2 times -1, x1 cancels and the right sides give 1 - 2, so the sum is 1·x2
// <= -1, impossible for x2 >= 0. The conflict must be present, and multiplier k must belong to the
// k-th row of the conflict, not to row k of the task.
template <class T>
void ConflictLines(const TSolveAnalysis& analysis, const std::vector<T>& multipliers,
                   const TAnalysisNames& names, const TNumbers& number, TAnalysisSection& section) {
  const TConflict& conflict = *analysis.Conflict;
  const TTaskOf<long double>& task = analysis.Task;
  QStringList terms;
  // The elements start at zero for both types, so the sums below can add to them straight away.
  std::vector<T> combined(task.Criterion.size());
  T rhs = 0;
  section.Table = TAnalysisTable{{QStringLiteral("Ограничение"), QStringLiteral("Знак"),
                                  QStringLiteral("Правая часть"), QStringLiteral("Множитель")},
                                 {}};
  for (size_t k = 0; k < conflict.Rows.size(); ++k) {
    const auto& row = task.Rows[conflict.Rows[k]];
    const T& y = multipliers[k];
    const QString name = Name(names.Rows, conflict.Rows[k], u'g');
    section.Table->Rows.push_back({name, RelationText(row.Sign), number.Plain(row.B), number(y)});
    // A negative multiplier gets brackets, so that the sum reads g1·1 + g2·(-1) with no two signs
    // side by side.
    terms << name + QStringLiteral("·") +
                 (y < 0 ? QStringLiteral("(") + number(y) + QStringLiteral(")") : number(y));
    // Each coefficient is converted before it is multiplied. With fractions the products are then
    // exact, and a variable that cancels gives a true 0, which LinearText leaves out.
    for (size_t j = 0; j < combined.size(); ++j) combined[j] += y * As<T>(row.Coefs[j]);
    rhs += y * As<T>(row.B);
  }
  section.After << QStringLiteral("Сумма ") + terms.join(QStringLiteral(" + ")) + QStringLiteral(" даёт ") +
                       LinearText(combined, names.Columns, u'x', number) + QStringLiteral(" <= ") +
                       number(rhs) +
                       QStringLiteral(
                           ": слева не меньше нуля при неотрицательных переменных, справа меньше нуля.");
  // Multiplying by a negative number turns an inequality round, which is what lets rows of both
  // directions be added into a single "<=".
  section.After << QStringLiteral("(Ограничение \">=\" с отрицательным множителем складывается как \"<=\".)");
}

}  // namespace

TAnalysisNames ImportedAnalysisNames(const formats::TStandardTask& task) {
  TAnalysisNames names;
  // A negative source means that the row has no counterpart in the file. Its empty name still
  // takes a place in the list, so the later names stay level with their rows, and Name shows it as
  // g and its number.
  for (const int32_t source : task.RowSource)
    names.Rows.push_back(source >= 0 ? QString::fromStdString(task.RowNames[std::size_t(source)])
                                     : QString());
  // Names are taken only when there is one for each column; otherwise the list stays empty and the
  // variables appear as x1, x2 and so on.
  if (task.Names.size() == task.ColumnCount)
    for (const std::string& name : task.Names) names.Columns.push_back(QString::fromStdString(name));
  return names;
}

std::vector<TAnalysisSection> AnalysisSections(const TSolveAnalysis& analysis, const TAnalysisNames& names,
                                               const TAnalysisStyle& style) {
  std::vector<TAnalysisSection> sections;
  // In the decimal view every number is a decimal, so a mark would tell nothing apart; it is set
  // only where fractions are expected and a value has none.
  const TNumbers approximate(style, style.Exact);
  const TNumbers exact(style, false);
  // The note goes first because it explains how to read the tables after it: they describe a
  // linear task with variables fixed at the values found. An empty Marked list selects the wording
  // for a task that is integer throughout.
  if (analysis.Integer && HasAnswer(analysis.Code)) {
    TAnalysisSection integer{QStringLiteral("Целочисленная задача"), {}, std::nullopt, {}};
    integer.Lines
        << (analysis.Marked.empty()
                ? QStringLiteral(
                      "Для целочисленной задачи теневые цены не определены. Ниже — анализ линейной "
                      "задачи, в которой переменные закреплены в найденных значениях; оценка "
                      "переменной — теневая цена её закрепления.")
                : QStringLiteral(
                      "Для частично целочисленной задачи теневые цены не определены. Ниже — анализ "
                      "линейной задачи, в которой целочисленные переменные закреплены в найденных "
                      "значениях, а непрерывные остаются свободными; оценка закреплённой переменной — "
                      "теневая цена её закрепления."));
    QStringList whole;
    for (std::size_t j = 0; j < analysis.Marked.size(); ++j)
      if (analysis.Marked[j]) whole << Name(names.Columns, j, u'x');
    if (!whole.isEmpty()) integer.Lines << MarkedNamesLine(whole);
    const QString linear = QStringLiteral("Оптимум линейной задачи без условия целочисленности: ");
    const QString gap = QStringLiteral("; разрыв с целочисленным: ");
    // Both values must be of the same kind, so an exact one is not subtracted from a rounded one;
    // with neither pair complete the line is left out. A linear optimum of 7/2 against an integer
    // one of 3 gives a gap of 1/2, and the absolute value makes this hold for a minimum as well.
    if (analysis.ExactLinearValue && analysis.Exact)
      integer.Lines << linear + exact(*analysis.ExactLinearValue) + gap +
                           exact(mpq_class(abs(*analysis.ExactLinearValue - analysis.Exact->Value))) + u'.';
    else if (analysis.LinearValue && analysis.Optimum)
      integer.Lines << linear + approximate(*analysis.LinearValue) + gap +
                           approximate(static_cast<long double>(
                               std::fabs(*analysis.LinearValue - analysis.Optimum->Value))) +
                           u'.';
    sections.push_back(std::move(integer));
  }
  // Exact results win in the decimal view too, where they are shown as their nearest decimals.
  // Only one of the two is written, so the tables do not appear twice.
  if (analysis.Exact)
    OptimumSections(analysis, *analysis.Exact, names, exact, sections);
  else if (analysis.Optimum)
    OptimumSections(analysis, *analysis.Optimum, names, approximate, sections);
  if (analysis.Code == srNoBasis) {
    TAnalysisSection conflict{QStringLiteral("Несовместные ограничения"), {}, std::nullopt, {}};
    if (!analysis.Conflict) {
      conflict.Lines << QStringLiteral("Набор противоречащих друг другу ограничений найти не удалось.");
    } else {
      // The conflict stores zero-based row numbers; Name gives them the same names as the tables
      // use.
      QStringList rowNames;
      for (const int32_t i : analysis.Conflict->Rows)
        rowNames << Name(names.Rows, static_cast<size_t>(i), u'g');
      conflict.Lines << (analysis.Conflict->Irreducible
                             ? QStringLiteral("Наименьший набор противоречащих друг другу ограничений: ")
                             : QStringLiteral(
                                   "Противоречащие друг другу ограничения (поиск прерван, набор может "
                                   "быть не наименьшим): ")) +
                            rowNames.join(QStringLiteral(", ")) +
                            QStringLiteral(
                                "; без любого из них остальные "
                                "совместны. Повторных решений: ") +
                            QString::number(analysis.Conflict->Solves) + u'.';
      // The formatter goes with the kind of multipliers: fractions need no mark, while
      // floating-point ones carry it in the exact view.
      if (!analysis.Conflict->ExactMultipliers.empty())
        ConflictLines(analysis, analysis.Conflict->ExactMultipliers, names, exact, conflict);
      else
        ConflictLines(analysis, analysis.Conflict->Multipliers, names, approximate, conflict);
    }
    sections.push_back(std::move(conflict));
  }
  if (analysis.Ray) {
    const TRayAnalysis& ray = *analysis.Ray;
    TAnalysisSection section{QStringLiteral("Неограниченный луч"), {}, std::nullopt, {}};
    // Direction and rate are shown exactly only together, so that the two lines describing the
    // growth agree in form. The starting point is tested on its own below and may be approximate
    // beside an exact direction.
    const bool useExact = !ray.ExactDirection.empty() && ray.ExactRate;
    section.Lines << QStringLiteral("X(t) = X0 + t·D, t >= 0: все точки луча допустимы.");
    section.Lines << QStringLiteral("X0 = ") + (useExact && !ray.ExactPoint.empty()
                                                    ? VectorText(ray.ExactPoint, exact)
                                                    : VectorText(ray.Point, approximate));
    section.Lines << QStringLiteral("D = ") + (useExact ? VectorText(ray.ExactDirection, exact)
                                                        : VectorText(ray.Direction, approximate));
    // Read from the floating-point direction, so the list can be made for a ray without an exact
    // form too.
    QStringList growing;
    for (size_t j = 0; j < ray.Direction.size(); ++j)
      if (ray.Direction[j] > 0) growing << Name(names.Columns, j, u'x');
    section.Lines << QStringLiteral("Растут переменные: ") + growing.join(QStringLiteral(", ")) + u'.';
    section.Lines << QStringLiteral("Функция меняется на ") +
                         (useExact ? exact(*ray.ExactRate) : approximate(ray.Rate)) +
                         QStringLiteral(" на единицу t, поэтому её ") +
                         (analysis.Task.Maximize ? QStringLiteral("максимум") : QStringLiteral("минимум")) +
                         QStringLiteral(" не достигается.");
    sections.push_back(std::move(section));
  }
  return sections;
}

QString AnalysisPlainText(const std::vector<TAnalysisSection>& sections) {
  QString text;
  for (const TAnalysisSection& section : sections) {
    // An empty line separates sections, with none before the first.
    if (!text.isEmpty()) text += u'\n';
    text += section.Title + u'\n' + QString(section.Title.size(), u'-') + u'\n';
    for (const QString& line : section.Lines) text += line + u'\n';
    if (section.Table) {
      const TAnalysisTable& table = *section.Table;
      // The header fixes the number of columns: both lambdas below ignore cells beyond it, and a
      // shorter row simply ends early.
      std::vector<qsizetype> widths(static_cast<size_t>(table.Header.size()), 0);
      const auto measure = [&widths](const QStringList& cells) {
        for (qsizetype c = 0; c < cells.size() && c < qsizetype(widths.size()); ++c)
          widths[size_t(c)] = std::max(widths[size_t(c)], cells[c].size());
      };
      // Header and rows must all be measured before the first line is laid out, because the
      // padding uses the final widths.
      measure(table.Header);
      for (const QStringList& row : table.Rows) measure(row);
      // Pads each cell to its column and puts two spaces between columns: with widths 4 and 3, the
      // cells "x1" and "7" come out as "x1", four spaces, "7".
      const auto line = [&widths](const QStringList& cells) {
        QString out;
        for (qsizetype c = 0; c < cells.size() && c < qsizetype(widths.size()); ++c)
          out += (c > 0 ? QStringLiteral("  ") : QString()) + cells[c].leftJustified(widths[size_t(c)]);
        // Drops the padding after the last cell. The front is trimmed as well, so alignment relies
        // on the first cell having text.
        return out.trimmed() + u'\n';
      };
      text += line(table.Header);
      for (const QStringList& row : table.Rows) text += line(row);
    }
    for (const QString& line : section.After) text += line + u'\n';
  }
  return text;
}
