/*
 * Converts between the integer marks in the header texts of row 0 and a vector of flags, where
 * variable j sits at index j - 1. MarksOfCells reads the headers, MarksWith changes one flag, and
 * MarkWrites lists the headers to rewrite for the new flags. IntegerBoxState and MarkedNames
 * interpret the same vector, and the names found go into the two text builders.
 */
#include "VariableMarks.h"

#include <algorithm>

namespace {

// The leading space is part of the mark; VariableHeader and HeaderMarked share this constant, so
// what one writes the other recognises.
const QString kMark = QStringLiteral(" ∈ ℤ");

bool Mixed(const std::vector<bool>& marks) {
  return std::find(marks.begin(), marks.end(), true) != marks.end() &&
         std::find(marks.begin(), marks.end(), false) != marks.end();
}

}  // namespace

QString VariableHeader(int variable, bool marked) {
  return QStringLiteral("x%1").arg(variable) + (marked ? kMark : QString());
}

bool HeaderMarked(const QString& header) { return header.endsWith(kMark); }

std::vector<bool> MarksOfCells(const TCellText& cell, int n) {
  std::vector<bool> marks(std::size_t(std::max(n, 0)));
  for (int j = 1; j <= n; ++j) marks[std::size_t(j - 1)] = HeaderMarked(cell(j, 0));
  if (std::find(marks.begin(), marks.end(), true) == marks.end()) marks.clear();
  return marks;
}

TCellWrites MarkWrites(const TCellText& cell, const std::vector<bool>& marks) {
  TCellWrites writes;
  for (int j = 1; j <= int(marks.size()); ++j) {
    QString header = VariableHeader(j, marks[std::size_t(j - 1)]);
    if (cell(j, 0) != header) writes.push_back({j, 0, std::move(header)});
  }
  return writes;
}

std::optional<Qt::CheckState> IntegerBoxState(const std::vector<bool>& marks) {
  if (std::find(marks.begin(), marks.end(), true) == marks.end()) return std::nullopt;
  return Mixed(marks) ? Qt::PartiallyChecked : Qt::Checked;
}

std::vector<bool> MarksWith(std::vector<bool> marks, int n, bool allWhole, int variable, bool whole) {
  // Resizing fills only added places, so allWhole matters when marks is shorter than n: empty
  // marks, n = 3, allWhole true and variable 2 made not whole give true, false, true.
  marks.resize(std::size_t(std::max(n, 0)), allWhole);
  if (variable >= 1 && variable <= n) marks[std::size_t(variable - 1)] = whole;
  return marks;
}

QStringList MarkedNames(const std::vector<bool>& marks, const formats::TStandardTask* imported) {
  QStringList names;
  if (!Mixed(marks)) return names;
  const auto marked = [&marks](std::size_t column) { return column < marks.size() && marks[column]; };
  // Names and Variables are paired by index, so unequal lengths fall back to x1..xn. An imported
  // variable may use several columns; one marked column is enough to name it.
  if (imported && imported->Names.size() == imported->Variables.size()) {
    for (std::size_t i = 0; i < imported->Names.size(); ++i) {
      const auto& columns = imported->Variables[i].Columns;
      if (std::any_of(columns.begin(), columns.end(),
                      [&marked](const formats::TColumnUse& use) { return marked(use.Column); }))
        names << QString::fromStdString(imported->Names[i]);
    }
    return names;
  }
  for (std::size_t j = 0; j < marks.size(); ++j)
    if (marks[j]) names << QStringLiteral("x%1").arg(j + 1);
  return names;
}

QString MarkedNamesLine(const QStringList& names) {
  if (names.isEmpty()) return {};
  return QStringLiteral("Целочисленные переменные: ") + names.join(QStringLiteral(", ")) + u'.';
}

QString MarksQuestionText(const QStringList& names) {
  return QStringLiteral("Файл задачи не хранит отметки целочисленных переменных (") +
         names.join(QStringLiteral(", ")) +
         QStringLiteral(
             "): в нём они будут потеряны. Экспортировать задачу в LP или MPS, где они сохранятся?");
}
