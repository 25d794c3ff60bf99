/*
 * Restates a finished solve of an imported task in the file's variables. DescribeImport drives the
 * work: it turns each rewriting into a sentence, then walks the recorded steps and fills in the
 * cut or answer wherever the columns differ from the file's variables. Both conversions compute
 * with TTermNumber, which carries a rounded value and, as long as its operands have one, an exact
 * fraction beside it. ImportedRecordNames draws on the same StandardNames call, so the record's
 * names and the sentences agree.
 */
#include "ImportedRecord.h"

#include <QString>
#include <optional>

#include "NumberText.h"
#include "StandardNames.h"
#include "exact_task.h"
#include "simplex.h"

namespace {

// A number of the record with its exact value where the replay found one.
struct TTermNumber {
  long double Value = 0;
  std::optional<mpq_class> Exact;

  // Empty exact text means there is no exact value. The fraction is reduced after parsing because
  // GMP's arithmetic and comparison expect canonical form, which reading "2/4" does not give.
  static TTermNumber Of(const TStepNumber& number) {
    TTermNumber term{number.Value, std::nullopt};
    if (!number.Exact.empty()) {
      term.Exact = mpq_class(number.Exact);
      term.Exact->canonicalize();
    }
    return term;
  }
  TStepNumber Step() const { return {Value, Exact ? Exact->get_str() : std::string()}; }
  TTermNumber Times(long double factor) const {
    return {Value * factor, Exact ? std::optional<mpq_class>(*Exact * ExactDecimal(factor)) : std::nullopt};
  }
  // One operand without an exact value makes the sum inexact for good, since a missing Exact is
  // not set again here; Value accumulates either way.
  void Add(const TTermNumber& other) {
    Value += other.Value;
    if (Exact) Exact = other.Exact ? std::optional<mpq_class>(*Exact + *other.Exact) : std::nullopt;
  }
};

// Fractions decide when both sides have them; otherwise the rounded values must cancel exactly,
// with no tolerance. Two zeros count as opposite.
bool OppositeTerms(const TTermNumber& a, const TTermNumber& b) {
  if (a.Exact && b.Exact) return *a.Exact == -*b.Exact;
  return a.Value == -b.Value;
}

// The cut over the columns with each column put back in the file's variables: a column y of x = o + s·y is
// s·(x - o), and a free variable's halves weighed oppositely are the variable itself.
TNamedCut CutInFileVariables(const TSolveStep& step, const formats::TStandardTask& task,
                             const std::vector<std::string>& columns) {
  TNamedCut cut;
  TTermNumber b = TTermNumber::Of(step.TaskB);
  std::vector<TTermNumber> coefs;
  // A column past the end of the coefficients weighs 0 and has no exact value.
  const auto coef = [&step](std::size_t column) {
    return column < step.TaskCoefs.size() ? TTermNumber::Of(step.TaskCoefs[column]) : TTermNumber{};
  };
  for (std::size_t v = 0; v < task.Variables.size(); ++v) {
    const formats::TVariableMap& map = task.Variables[v];
    // Two columns stand for a free variable, x = y1 - y2: weights 3 and -3 make the single term
    // 3·x. A pair such as 3 and -2 cannot be written through x alone, so both columns stay under
    // their own names.
    if (map.Columns.size() == 2) {
      const TTermNumber plus = coef(map.Columns[0].Column);
      const TTermNumber minus = coef(map.Columns[1].Column);
      if (OppositeTerms(plus, minus)) {
        cut.Names.push_back(task.Names[v]);
        coefs.push_back(plus);
      } else {
        for (std::size_t k = 0; k < 2; ++k) cut.Names.push_back(columns[map.Columns[k].Column]);
        coefs.push_back(plus);
        coefs.push_back(minus);
      }
      continue;
    }
    // As a·y = a·s·x - a·s·o, the constant part moves to the right-hand side. With x = 10 - y, the
    // cut 3·y ≤ 5 gets weight -3 and b = 5 - 30 = -25; the turn below then writes -3·x ≤ -25 as
    // 3·x ≥ 25.
    const TTermNumber weight = coef(map.Columns[0].Column).Times(map.Columns[0].Sign);
    cut.Names.push_back(task.Names[v]);
    coefs.push_back(weight);
    b.Add(weight.Times(map.Offset));
  }
  // Written as by hand: with no coefficient positive, every sign turned.
  bool positive = false;
  bool negative = false;
  for (const TTermNumber& a : coefs) {
    positive = positive || a.Value > 0;
    negative = negative || a.Value < 0;
  }
  // Coefficients, sign and right-hand side turn together, or the inequality would change its
  // meaning. A cut with only zero coefficients is not turned.
  const bool turn = negative && !positive;
  const uint8_t sign = step.TaskSign;
  const uint8_t turned = sign == rcLessEqual ? rcGreaterEqual : rcLessEqual;
  cut.Sign = turn ? turned : sign;
  for (const TTermNumber& a : coefs) cut.Coefs.push_back((turn ? a.Times(-1) : a).Step());
  cut.B = (turn ? b.Times(-1) : b).Step();
  return cut;
}

// The outcome's answer in the file's variables: each one its offset and its columns with their signs.
TNamedAnswer AnswerInFileVariables(const TSolveStep& step, const formats::TStandardTask& task) {
  TNamedAnswer answer{task.Names, {}, {}};
  for (const formats::TVariableMap& map : task.Variables) {
    // The sum starts from the offset: with offset 0 and halves 4 and 7 weighed 1 and -1, the
    // variable is -3. Columns past the end of the solution add nothing.
    TTermNumber value{map.Offset, ExactDecimal(map.Offset)};
    for (const formats::TColumnUse& use : map.Columns)
      if (use.Column < step.Solution.size())
        value.Add(TTermNumber::Of(step.Solution[use.Column]).Times(use.Sign));
    answer.Values.push_back(value.Step());
  }
  TTermNumber value = TTermNumber::Of(step.Value);
  value.Add({task.Constant, ExactDecimal(task.Constant)});
  answer.Value = value.Step();
  return answer;
}

QString Quoted(const std::string& name) { return QStringLiteral("«%1»").arg(QString::fromStdString(name)); }

TRewriteNote Note(const formats::TRewriting& change, QChar separator) {
  const QString subject = QString::fromStdString(change.Subject);
  const auto made = [&change](std::size_t k) { return QString::fromStdString(change.Made.at(k)); };
  const auto number = [separator](long double value) { return NumberToDisplayText(value, separator); };
  QString text;
  const char* kind = "";
  switch (change.Kind) {
    case formats::TRewriteKind::Shift:
      kind = "shift";
      text = QStringLiteral("Нижняя граница %1 ≥ %2 перенесена в нуль: %1 = %2 + %3, %3 ≥ 0.")
                 .arg(subject, number(change.Offset), made(0));
      break;
    case formats::TRewriteKind::Mirror:
      kind = "mirror";
      text = QStringLiteral(
                 "У %1 только верхняя граница %1 ≤ %2, поэтому переменная отражена: %1 = %2 - %3, %3 ≥ 0.")
                 .arg(subject, number(change.Offset), made(0));
      break;
    case formats::TRewriteKind::Split:
      kind = "split";
      text = QStringLiteral("Переменная %1 свободна и записана разностью двух неотрицательных: %1 = %2 - %3.")
                 .arg(subject, made(0), made(1));
      break;
    case formats::TRewriteKind::BoundRow:
      kind = "bound_row";
      // Limit is measured from the offset: with offset 2 and limit 5, the file's bound x ≤ 7
      // becomes the row y ≤ 5.
      text = QStringLiteral("Верхняя граница %1 ≤ %2 стала строкой %3: %4 ≤ %5.")
                 .arg(subject, number(change.Offset + change.Limit), Quoted(change.Made.at(0)), made(1),
                      number(change.Limit));
      break;
    case formats::TRewriteKind::Range:
      kind = "range";
      text = QStringLiteral("Строка %1 ограничена с двух сторон и записана двумя строками: %2 и %3.")
                 .arg(Quoted(change.Subject), Quoted(change.Made.at(0)), Quoted(change.Made.at(1)));
      break;
    case formats::TRewriteKind::DroppedRow:
      kind = "dropped_row";
      text = QStringLiteral("Строка %1 не ограничена ни снизу, ни сверху и отброшена.")
                 .arg(Quoted(change.Subject));
      break;
  }
  return {kind, change.Subject, text.toStdString()};
}

}  // namespace

TRecordNames ImportedRecordNames(const formats::TStandardTask& task) {
  formats::TStandardNames names = formats::StandardNames(task);
  return {std::move(names.Columns), std::move(names.Rows)};
}

void DescribeImport(TSolveRecord& record, const formats::TStandardTask& task, QChar separator) {
  const formats::TStandardNames names = formats::StandardNames(task);
  // Cleared first so that describing the same record again does not double the sentences.
  record.Rewriting.clear();
  for (const formats::TRewriting& change : names.Rewriting)
    record.Rewriting.push_back(Note(change, separator));
  const bool rewritten = !formats::KeepsFileVariables(task);
  for (TSolveStep& step : record.Steps) {
    if (rewritten && step.Kind == TStepKind::Cut && !step.TaskCoefs.empty())
      step.FileCut = CutInFileVariables(step, task, names.Columns);
    // A nonzero constant alone changes the criterion value, so the answer is restated even when
    // the columns are the file's variables; cuts need no such case.
    if ((rewritten || task.Constant != 0) && step.Kind == TStepKind::Outcome && !step.Solution.empty())
      step.FileAnswer = AnswerInFileVariables(step, task);
  }
}
