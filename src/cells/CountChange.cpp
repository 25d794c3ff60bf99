/*
 * Works out the cell edits that refit the task grid to another variable count and returns them,
 * leaving the writing to the caller. Cells that already hold the right text yield no edit.
 */
#include "CountChange.h"

#include <algorithm>

namespace {

// A spin edit takes at most four digits, so no layout is wider than 9999 variables and three columns.
constexpr int kWidestLayout = 9999 + 3;

}  // namespace

int HiddenCoefficientColumn(int variable) { return kWidestLayout + variable; }

TCellWrites VariableCountWrites(const TCellText& cell, int oldCount, int newCount, int lastRow) {
  TCellWrites writes;
  if (oldCount == newCount) return writes;
  const int fewer = std::min(oldCount, newCount);
  const int more = std::max(oldCount, newCount);
  for (int row = 0; row <= lastRow; ++row) {
    // A variable beyond the old count is not on the grid, so its text comes from its hidden
    // column.
    const auto coefficient = [&](int variable) {
      return cell(variable <= oldCount ? variable : HiddenCoefficientColumn(variable), row);
    };
    const auto put = [&](int column, QString text) {
      if (cell(column, row) != text) writes.push_back({column, row, std::move(text)});
    };
    const QString relation = cell(oldCount + 1, row);
    const QString rightSide = cell(oldCount + 2, row);
    std::vector<QString> coefficients;
    for (int variable = fewer + 1; variable <= more; ++variable)
      coefficients.push_back(coefficient(variable));

    // From 3 variables to 2, columns 3, 4 and 5 get the relation, the right side and an empty
    // text, while the third coefficient goes to hidden column 10005.
    for (int column = fewer + 1; column <= more + 2; ++column) {
      if (column <= newCount)
        put(column, coefficients[std::size_t(column - fewer - 1)]);
      else if (column == newCount + 1)
        put(column, relation);
      else if (column == newCount + 2)
        put(column, rightSide);
      else
        put(column, QString());
    }
    for (int variable = fewer + 1; variable <= more; ++variable)
      put(HiddenCoefficientColumn(variable),
          variable > newCount ? coefficients[std::size_t(variable - fewer - 1)] : QString());
  }
  return writes;
}
