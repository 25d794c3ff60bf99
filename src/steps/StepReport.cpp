/*
 * Builds the solve report as one HTML page of text. TaskTextFromCells turns the typed grid into
 * the task's lines, ReportPageStart opens the page with them, and StepReportHtml adds a block for
 * each recorded step, the answer and the caller's last section, then closes the page. Texts from
 * the task and the record go through Escaped before they join the markup, since names and typed
 * cells may hold angle brackets or ampersands. lastSection goes in as it is and must be HTML
 * already.
 */
#include "StepReport.h"

#include "SolveOutcome.h"
#include "StepTableau.h"

namespace {

// "a·x1 + b·x2" from the coefficient texts of grid row `row` as typed.
QString TermsOfRow(const TCellText& cell, int n, int row, const TRecordNames& names) {
  // Cells 2, blank, -1 give 2·x1 - x3. A blank cell drops its variable, while a typed 0 stays as
  // 0·x2.
  QString text;
  for (int j = 1; j <= n; ++j) {
    QString coef = cell(j, row).trimmed();
    if (coef.isEmpty()) continue;
    const bool negative = coef.startsWith(u'-');
    // The sign comes off the coefficient and is written again below: a minus joined to the first
    // term, either sign set between spaces before later ones. A plus on the first term is dropped.
    if (negative || coef.startsWith(u'+')) coef.remove(0, 1);
    if (text.isEmpty())
      text = negative ? QStringLiteral("-") : QString();
    else
      text += negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
    // Only the exact text 1 is left out; 1.0 is printed as typed. A variable without a name in
    // names is called x with its number.
    text +=
        (coef == QStringLiteral("1") ? QString() : coef + u'·') +
        QString::fromStdString(std::size_t(j) <= names.Variables.size() ? names.Variables[std::size_t(j - 1)]
                                                                        : "x" + std::to_string(j));
  }
  return text.isEmpty() ? QStringLiteral("0") : text;
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// Returns the whole attribute with its leading space, so that it joins the cell's opening tag
// directly; an unmarked cell adds nothing.
QString MarkClass(TCellMark mark) {
  switch (mark) {
    case TCellMark::Entering:
      return QStringLiteral(" class=\"enter\"");
    case TCellMark::Leaving:
      return QStringLiteral(" class=\"leave\"");
    case TCellMark::Pivot:
      return QStringLiteral(" class=\"pivot\"");
    case TCellMark::MinRatio:
      return QStringLiteral(" class=\"min\"");
    case TCellMark::None:
      break;
  }
  return QString();
}

QString TableHtml(const TTableauView& view) {
  // A header row in <thead> comes again on each page a printed table runs over.
  QString html = QStringLiteral("<table>\n<thead><tr><th>Базис</th>");
  for (const QString& header : view.ColumnHeaders)
    html += QStringLiteral("<th>") + Escaped(header) + QStringLiteral("</th>");
  html += QStringLiteral("</tr></thead>\n");
  for (std::size_t i = 0; i < view.Cells.size(); ++i) {
    html += QStringLiteral("<tr><th>") + Escaped(view.RowHeaders[qsizetype(i)]) + QStringLiteral("</th>");
    for (const TTableauCell& cell : view.Cells[i]) {
      QString text = Escaped(cell.Text);
      // The text is escaped first and wrapped after; the other way round the bold tags would show
      // as text.
      if (cell.Mark == TCellMark::MinRatio) text = QStringLiteral("<b>") + text + QStringLiteral(" ◄</b>");
      html += QStringLiteral("<td") + MarkClass(cell.Mark) + u'>' + text + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

// The class names must match what MarkClass and StepReportHtml write, or the marks lose their
// colours.
constexpr const char* kStyle =
    "body { font-family: sans-serif; font-size: 10pt; color: #000; background: #fff; }\n"
    "h1 { font-size: 15pt; } h2 { font-size: 11pt; margin-bottom: 2pt; }\n"
    "table { border-collapse: collapse; margin: 4pt 0 10pt 0; }\n"
    "th, td { border: 1px solid #888; padding: 2px 6px; text-align: right; }\n"
    "th { background: #eee; }\n"
    "td.enter, td.leave { background: #dde8ff; }\n"
    "td.pivot { background: #3a66c4; color: #fff; font-weight: bold; }\n"
    "td.min { background: #dde8ff; }\n"
    ".differs { color: #a00000; font-weight: bold; }\n"
    ".step { page-break-inside: avoid; }\n"
    "td.name, th.name { text-align: left; }\n"
    "@media print { body { font-size: 9pt; } }\n";

}  // namespace

// cell takes the column first. Columns 1..n hold coefficients, n + 1 the relation and n + 2 the
// right-hand side; row 1 is the criterion, with its direction in column n + 2, so constraint i
// sits in row i + 1.
TReportTask TaskTextFromCells(const TCellText& cell, int n, int m, const TRecordNames& names) {
  TReportTask task;
  task.Criterion = TermsOfRow(cell, n, 1, names) + QStringLiteral(" → ") + cell(n + 2, 1).trimmed();
  for (int i = 1; i <= m; ++i) {
    const QString label = std::size_t(i) <= names.Rows.size()
                              ? QString::fromStdString(names.Rows[std::size_t(i - 1)]) + QStringLiteral(": ")
                              : QString();
    task.Rows << label + TermsOfRow(cell, n, i + 1, names) + u' ' + cell(n + 1, i + 1).trimmed() + u' ' +
                     cell(n + 2, i + 1).trimmed();
  }
  return task;
}

// Leaves the body element open: the caller appends its sections and closes it.
QString ReportPageStart(const QString& title, const TReportTask& task, bool integer) {
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<title>") +
                 Escaped(title) + QStringLiteral("</title>\n<style>\n") + QString::fromUtf8(kStyle) +
                 QStringLiteral("</style>\n</head>\n<body>\n<h1>") + Escaped(title) +
                 QStringLiteral("</h1>\n");
  html += QStringLiteral("<h2>Задача</h2>\n<p>L(X) = ") + Escaped(task.Criterion) + QStringLiteral("<br>\n");
  for (const QString& row : task.Rows) html += Escaped(row) + QStringLiteral("<br>\n");
  // A task whose variables are whole only in part says which, whatever its solve needed.
  const QString whole = !task.Whole.isEmpty() ? task.Whole.join(QStringLiteral(", "))
                        : integer             ? QStringLiteral("x")
                                              : QString();
  // With Whole holding x1 and x3 the line names just those two as whole; with Whole empty and
  // integer set it names x, and otherwise only the sign condition is printed.
  html += QStringLiteral("x ≥ 0") +
          (whole.isEmpty() ? QString() : QStringLiteral(", ") + Escaped(whole) + QStringLiteral(" целые")) +
          QStringLiteral("</p>\n");
  return html;
}

QString StepReportHtml(const TSolveRecord& record, const TReportTask& task, const TNumberStyle& style,
                       const QString& lastSection) {
  QString html = ReportPageStart(QStringLiteral("Ход решения"), task, record.Integer);
  // Line breaks become tags only after escaping, or the tags themselves would be escaped.
  if (const QString rewriting = RewritingText(record); !rewriting.isEmpty())
    html += QStringLiteral("<h2>Задача файла, переписанная для решения</h2>\n<p>") +
            Escaped(rewriting).replace(u'\n', QStringLiteral("<br>\n")) + QStringLiteral("</p>\n");
  if (style.View == TNumberView::Exact && record.Replay != TReplayEnd::Complete)
    html += QStringLiteral("<p>") + Escaped(ReplayEndText(record)) + QStringLiteral("</p>\n");
  if (record.Shortened)
    html += QStringLiteral("<p>Задача большая: таблицы сохранены только для первых и последних шагов.</p>\n");
  html += QStringLiteral(
      "<p>Выделены разрешающий элемент, его столбец и строка; ◄ отмечает наименьшее "
      "отношение.</p>\n");

  const TSolveStep* outcome = nullptr;
  for (std::size_t i = 0; i < record.Steps.size(); ++i) {
    const TSolveStep& step = record.Steps[i];
    // The last outcome step counts; the pointer stays null when the record has none, and the
    // answer section then says so.
    if (step.Kind == TStepKind::Outcome) outcome = &step;
    html += QStringLiteral("<div class=\"step\">\n<h2>") + Escaped(StepListLine(record, i)) +
            QStringLiteral("</h2>\n");
    html += step.ExactDiffers ? QStringLiteral("<p class=\"differs\">") : QStringLiteral("<p>");
    html += Escaped(StepSentence(record, i, style)) + QStringLiteral("</p>\n");
    // A step without a tableau view gets its heading and sentence only.
    if (const auto view = StepTableauView(record, i, style)) html += TableHtml(*view);
    html += QStringLiteral("</div>\n");
  }

  html += QStringLiteral("<h2>Ответ</h2>\n<p>");
  if (!outcome)
    html += QStringLiteral("Запись решения не дошла до итога.");
  else {
    // A status without a text adds nothing; the answer and certificate lines likewise come only
    // when not empty, each bringing its own line break.
    html += Escaped(StatusTextFor(outcome->Result).value_or(QString()));
    const QString answer = StepAnswerText(*outcome, style);
    if (!answer.isEmpty()) html += QStringLiteral("<br>\n") + Escaped(answer);
    const QString certificate = CertificateSentence(*outcome);
    if (!certificate.isEmpty()) html += QStringLiteral("<br>\n") + Escaped(certificate);
  }
  return html + QStringLiteral("</p>\n") + lastSection + QStringLiteral("</body>\n</html>\n");
}
