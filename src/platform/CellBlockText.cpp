#include "CellBlockText.h"

#include <algorithm>

namespace {

constexpr QChar kQuote = u'"';

bool NeedsQuotes(const QString& cell) {
  return cell.startsWith(kQuote) || cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r');
}

QChar FieldSeparator(const QString& text) {
  if (text.contains(u'\t')) return u'\t';
  if (text.contains(u';')) return u';';
  return {};  // one cell per line
}

bool IsSeparator(QChar c, QChar separator) { return !separator.isNull() && c == separator; }

bool EndsCell(QChar c, QChar separator) { return IsSeparator(c, separator) || c == u'\n' || c == u'\r'; }

// Steps over the line break at `pos`, if there is one.
void SkipLineBreak(const QString& text, qsizetype& pos) {
  if (pos < text.size() && text[pos] == u'\r') ++pos;
  if (pos < text.size() && text[pos] == u'\n') ++pos;
}

// One cell from `pos` up to its separator or line break, which is left unread.
QString ReadCell(const QString& text, qsizetype& pos, QChar separator) {
  QString cell;
  if (pos < text.size() && text[pos] == kQuote) {
    ++pos;
    while (pos < text.size()) {
      if (text[pos] == kQuote) {
        if (pos + 1 < text.size() && text[pos + 1] == kQuote) {
          cell += kQuote;
          pos += 2;
          continue;
        }
        ++pos;
        break;
      }
      cell += text[pos++];
    }
  }
  // Anything after a closing quote, or a cell that starts without one, is taken as it stands.
  while (pos < text.size() && !EndsCell(text[pos], separator)) cell += text[pos++];
  return cell;
}

}  // namespace

QString CellBlockText(const TCellBlock& block) {
  QStringList lines;
  for (const QStringList& row : block) {
    QStringList cells;
    for (const QString& cell : row) {
      if (!NeedsQuotes(cell)) {
        cells << cell;
        continue;
      }
      QString quoted = cell;
      quoted.replace(kQuote, QStringLiteral("\"\""));
      cells << kQuote + quoted + kQuote;
    }
    lines << cells.join(u'\t');
  }
  return lines.join(u'\n');
}

TCellBlock ParseCellBlock(const QString& text) {
  const QChar separator = FieldSeparator(text);
  TCellBlock block;
  qsizetype pos = 0;
  while (pos < text.size()) {
    QStringList row;
    while (true) {
      row << ReadCell(text, pos, separator);
      if (pos < text.size() && IsSeparator(text[pos], separator)) {
        ++pos;
        continue;
      }
      SkipLineBreak(text, pos);
      break;
    }
    block << row;
  }
  qsizetype width = 0;
  for (const QStringList& row : block) width = std::max(width, row.size());
  for (QStringList& row : block)
    while (row.size() < width) row << QString();
  return block;
}
