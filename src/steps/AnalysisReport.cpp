/*
 * Turns analysis sections into HTML by joining strings. AnalysisSectionHtml builds a fragment in
 * which each section gives its title, its lines, its table if it has one, and its closing lines;
 * AnalysisReportHtml wraps the same fragment into a whole page. Text taken from the sections is
 * escaped where it is inserted, so a name such as "a<b" shows as written.
 */
#include "AnalysisReport.h"

namespace {

// One paragraph, a line each.
QString Paragraph(const QStringList& lines) {
  // No lines give no markup, so a section without Lines or After leaves no empty paragraph.
  if (lines.isEmpty()) return QString();
  QStringList escaped;
  // Escaping comes before the join; done after it, the <br> tags would show as text.
  for (const QString& line : lines) escaped << line.toHtmlEscaped();
  return QStringLiteral("<p>") + escaped.join(QStringLiteral("<br>\n")) + QStringLiteral("</p>\n");
}

// The first column holds names, left-aligned; numbers go right.
QString TableHtml(const TAnalysisTable& table) {
  // The attributes draw the grid where no style sheet does: in the window's text browser.
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
  for (qsizetype c = 0; c < table.Header.size(); ++c)
    html += (c == 0 ? QStringLiteral("<th class=\"name\">") : QStringLiteral("<th>")) +
            table.Header[c].toHtmlEscaped() + QStringLiteral("</th>");
  html += QStringLiteral("</tr>\n");
  for (const QStringList& row : table.Rows) {
    html += QStringLiteral("<tr>");
    // Cells follow the row's own length, not the header's, so a shorter row simply ends early.
    for (qsizetype c = 0; c < row.size(); ++c)
      html += (c == 0 ? QStringLiteral("<td class=\"name\">") : QStringLiteral("<td>")) +
              row[c].toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral("</tr>\n");
  }
  return html + QStringLiteral("</table>\n");
}

}  // namespace

QString AnalysisSectionHtml(const std::vector<TAnalysisSection>& sections) {
  QString html = QStringLiteral("<h2>Анализ решения</h2>\n");
  if (sections.empty()) html += QStringLiteral("<p>Анализ есть только у решения, дошедшего до итога.</p>\n");
  for (const TAnalysisSection& section : sections) {
    html += QStringLiteral("<h3>") + section.Title.toHtmlEscaped() + QStringLiteral("</h3>\n");
    html += Paragraph(section.Lines);
    if (section.Table) html += TableHtml(*section.Table);
    html += Paragraph(section.After);
  }
  return html;
}

QString AnalysisReportHtml(const std::vector<TAnalysisSection>& sections, const TReportTask& task,
                           bool integer) {
  // ReportPageStart leaves the body open; the closing tags are added here, after the fragment.
  return ReportPageStart(QStringLiteral("Анализ решения"), task, integer) + AnalysisSectionHtml(sections) +
         QStringLiteral("</body>\n</html>\n");
}
