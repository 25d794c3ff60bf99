#include "whole_form.h"

#include <utility>

mpz_class CommonDenominator(const std::vector<mpq_class>& Values) {
  mpz_class common = 1;
  for (const mpq_class& value : Values)
    if (value.get_den() != 1) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), value.get_den_mpz_t());
  return common;
}

TWholes Scaled(const std::vector<mpq_class>& Values, const mpz_class& Scale) {
  TWholes scaled;
  scaled.reserve(Values.size());
  for (const mpq_class& value : Values) {
    mpz_class& whole = scaled.emplace_back();
    mpz_divexact(whole.get_mpz_t(), Scale.get_mpz_t(), value.get_den_mpz_t());
    whole *= value.get_num();
  }
  return scaled;
}

TWholeForm::TWholeForm(const TExactTask& Task, const std::vector<int32_t>& ArtificialRows)
    : FArtificialRow(ArtificialRows), FCostScale(CommonDenominator(Task.Criterion)) {
  for (size_t i = 0; i < Task.Rows.size(); ++i) {
    const TExactRow& row = Task.Rows[i];
    mpz_class scale = CommonDenominator(row.Coefs);
    mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), row.B.get_den_mpz_t());
    FRows.push_back(Scaled(row.Coefs, scale));
    FB.emplace_back(row.B.get_num() * (scale / row.B.get_den()));
    FSigns.push_back(row.Sign);
    FRowScale.push_back(std::move(scale));
    if (row.Sign != rcEqual) FSlackRow.push_back(i);
  }
  FCosts = Scaled(Task.Criterion, FCostScale);
  if (!Task.Maximize)
    for (mpz_class& cost : FCosts) cost = -cost;
}

TWholes TWholeForm::Column(size_t Column) const {
  TWholes column(Rows());
  if (Column < TaskColumns()) {
    for (size_t i = 0; i < Rows(); ++i) column[i] = FRows[i][Column];
  } else if (!IsArtificial(Column)) {
    const size_t row = SlackRow(Column);
    column[row] = FSigns[row] == rcGreaterEqual ? mpz_class(-FRowScale[row]) : FRowScale[row];
  } else {
    const size_t row = static_cast<size_t>(FArtificialRow[Column - TaskColumns() - FSlackRow.size()]);
    column[row] = sgn(FB[row]) < 0 ? mpz_class(-FRowScale[row]) : FRowScale[row];
  }
  return column;
}
