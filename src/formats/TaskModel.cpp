/*
 * Turns the dense coefficients of the grid into a sparse LP model, numbering names from 1 and
 * leaving out zero coefficients. A term keeps its column index, so dropped zeros shift nothing.
 */
#include "TaskModel.h"

#include <string>

namespace formats {

namespace {

std::vector<TLpTerm> NonZeroTerms(const TExtArray& coefs) {
  std::vector<TLpTerm> terms;
  for (std::size_t j = 0; j < coefs.size(); ++j)
    if (coefs[j] != 0) terms.push_back({j, coefs[j]});
  return terms;
}

}  // namespace

TLpModel ModelFromTask(const TExtArray& criterion, bool maximize, const std::vector<TTaskRow>& rows,
                       const std::vector<bool>& whole) {
  TLpModel model;
  model.Maximize = maximize;
  for (std::size_t j = 0; j < criterion.size(); ++j) {
    TLpVariable variable;
    variable.Name = "x" + std::to_string(j + 1);
    variable.Integer = j < whole.size() && whole[j];
    model.Variables.push_back(std::move(variable));
  }
  model.Criterion = NonZeroTerms(criterion);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    TLpRow row;
    row.Name = "g" + std::to_string(i + 1);
    row.Terms = NonZeroTerms(rows[i].Coefs);
    // An equality passes both tests and gets equal limits: = 5 sets Upper and Lower to 5, while <=
    // 5 sets Upper alone.
    if (rows[i].Sign != rcGreaterEqual) row.Upper = rows[i].B;
    if (rows[i].Sign != rcLessEqual) row.Lower = rows[i].B;
    model.Rows.push_back(std::move(row));
  }
  return model;
}

}  // namespace formats
