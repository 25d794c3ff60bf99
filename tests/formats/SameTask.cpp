/*
 * Compares two models by meaning and reports the first difference as text. Rows are reduced to
 * dense relations, which drops row names and the way ranges are split, while the order of
 * variables and relations still counts. Numbers are compared exactly, with no tolerance.
 */
#include "SameTask.h"

#include <cmath>
#include <vector>

#include "FileNumber.h"

namespace {

using formats::TLpModel;

// Adds up repeated terms, so x + x equals 2x and a zero term equals none. Indexes must be below
// size; they are not checked.
std::vector<long double> Dense(const std::vector<formats::TLpTerm>& terms, std::size_t size) {
  std::vector<long double> dense(size, 0);
  for (const formats::TLpTerm& term : terms) dense[term.Variable] += term.Coef;
  return dense;
}

struct TRelation {
  std::vector<long double> Coefs;
  char Kind;  // '=', '>' or '<'
  long double Value;
  bool operator==(const TRelation&) const = default;
};

// One relation per finite limit of each row, one for an equation.
std::vector<TRelation> Relations(const TLpModel& model) {
  std::vector<TRelation> relations;
  for (const formats::TLpRow& row : model.Rows) {
    const std::vector<long double> coefs = Dense(row.Terms, model.Variables.size());
    // Tested first, or an equation would yield two relations. A range -2..4 gives '>' -2 and then
    // '<' 4, matching two separate rows in that order; a row without finite limits gives nothing.
    if (row.Lower == row.Upper) {
      relations.push_back({coefs, '=', row.Lower});
      continue;
    }
    if (std::isfinite(row.Lower)) relations.push_back({coefs, '>', row.Lower});
    if (std::isfinite(row.Upper)) relations.push_back({coefs, '<', row.Upper});
  }
  return relations;
}

std::string Text(long double value) { return formats::FileNumberText(value); }

}  // namespace

std::string TaskDifference(const TLpModel& written, const TLpModel& read) {
  if (written.Maximize != read.Maximize) return "criterion sense";
  if (written.Constant != read.Constant)
    return "criterion constant " + Text(written.Constant) + " read as " + Text(read.Constant);
  const std::size_t n = written.Variables.size();
  // The counts must agree before read.Variables is indexed by j and before n serves as the size
  // for both models.
  if (read.Variables.size() != n)
    return std::to_string(n) + " variables read as " + std::to_string(read.Variables.size());
  for (std::size_t j = 0; j < n; ++j) {
    const formats::TLpVariable& was = written.Variables[j];
    const formats::TLpVariable& is = read.Variables[j];
    const std::string& name = was.Name;
    if (is.Name != name) return "variable '" + name + "' read as '" + is.Name + "'";
    if (is.Lower != was.Lower || is.Upper != was.Upper)
      return "bounds of '" + name + "' " + Text(was.Lower) + ".." + Text(was.Upper) + " read as " +
             Text(is.Lower) + ".." + Text(is.Upper);
    if (is.Integer != was.Integer) return "integer mark of '" + name + "'";
  }
  // Names have matched position by position, so column j is the same variable on both sides.
  if (Dense(written.Criterion, n) != Dense(read.Criterion, n)) return "criterion coefficients";
  const std::vector<TRelation> wasRelations = Relations(written);
  const std::vector<TRelation> isRelations = Relations(read);
  if (wasRelations.size() != isRelations.size())
    return std::to_string(wasRelations.size()) + " relations read as " + std::to_string(isRelations.size());
  // The number reported counts relations from 1, not rows: after one range row, the next row
  // starts at relation 3.
  for (std::size_t i = 0; i < wasRelations.size(); ++i)
    if (!(wasRelations[i] == isRelations[i])) return "relation " + std::to_string(i + 1);
  return {};
}
