/*
 * Builds a reproducible linear program as rows of text cells, the criterion first and then the
 * constraints, drawing its numbers from one seeded generator.
 */
#include "DenseTask.h"

#include <random>
#include <string>

namespace {

std::u16string Text(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

TTaskRows DenseTask(int n, int m, unsigned seed, int atLeastEvery) {
  std::mt19937 random(seed);
  // The standard fixes the output of mt19937 but not that of its distributions, hence the plain
  // remainder.
  const auto coefficient = [&random] { return static_cast<long long>(random() % 99 + 1); };
  TTaskRows rows;
  rows.reserve(m + 1);
  auto& criterion = rows.emplace_back();
  for (int j = 0; j < n; ++j) criterion.push_back(Text(coefficient()));
  criterion.insert(criterion.end(), {u"--->", u"max"});
  for (int i = 1; i <= m; ++i) {
    auto& row = rows.emplace_back();
    long long sum = 0;
    for (int j = 0; j < n; ++j) {
      const long long a = coefficient();
      sum += a;
      row.push_back(Text(a));
    }
    const bool atLeast = atLeastEvery > 0 && i % atLeastEvery == 0;
    row.push_back(atLeast ? u">=" : u"<=");
    // The factor is 2 to 9: a sum of 30 gives 60 to 270. A ">=" row draws no factor.
    row.push_back(Text(atLeast ? sum : sum * static_cast<long long>(2 + random() % 8)));
  }
  return rows;
}
