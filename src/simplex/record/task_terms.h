// A column of the tableau written in the task's own variables x1..xn, and a Gomory cut written so: the
// same algebra for the 80-bit record and for its exact replay.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "simplex.h"

// Coefs . x + Constant, over the task's variables.
template <class T>
struct TTaskTerms {
  std::vector<T> Coefs;
  T Constant{};
};

template <class T>
TTaskTerms<T> VariableTerms(size_t Count, size_t Variable) {
  TTaskTerms<T> terms{std::vector<T>(Count, T(0)), T(0)};
  terms.Coefs[Variable] = T(1);
  return terms;
}

// The slack s of a row Coefs . x + Entry s = B, Coefs over the task's variables: (B - Coefs . x) / Entry.
template <class T>
TTaskTerms<T> SlackTerms(const std::vector<T>& Coefs, const T& B, const T& Entry) {
  TTaskTerms<T> terms{std::vector<T>(Coefs.size()), T(B / Entry)};
  for (size_t j = 0; j < Coefs.size(); ++j) terms.Coefs[j] = T(-Coefs[j] / Entry);
  return terms;
}

// Sum over the columns j of Weights[j] times column j's terms, less Subtrahend.
template <class T>
TTaskTerms<T> CombinedTerms(const std::vector<T>& Weights, const T& Subtrahend,
                            const std::vector<TTaskTerms<T>>& Columns, size_t Variables) {
  TTaskTerms<T> terms{std::vector<T>(Variables, T(0)), T(-Subtrahend)};
  for (size_t j = 0; j < Weights.size() && j < Columns.size(); ++j) {
    if (Weights[j] == 0) continue;
    for (size_t k = 0; k < Variables; ++k) terms.Coefs[k] += Weights[j] * Columns[j].Coefs[k];
    terms.Constant += Weights[j] * Columns[j].Constant;
  }
  return terms;
}

// The cut CutCoefs . y >= CutB over the tableau's columns y, in the task's variables: Coefs . x >= B, or
// <= with every sign turned when no coefficient is positive, the way it is usually written by hand.
template <class T>
struct TTaskCut {
  std::vector<T> Coefs;
  T B{};
  uint8_t Sign = rcGreaterEqual;
};

template <class T>
TTaskCut<T> CutInTaskTerms(const std::vector<T>& CutCoefs, const T& CutB,
                           const std::vector<TTaskTerms<T>>& Columns, size_t Variables) {
  const TTaskTerms<T> left = CombinedTerms(CutCoefs, T(0), Columns, Variables);
  TTaskCut<T> cut{left.Coefs, T(CutB - left.Constant), rcGreaterEqual};
  bool positive = false;
  bool negative = false;
  for (const T& a : cut.Coefs) {
    positive = positive || a > 0;
    negative = negative || a < 0;
  }
  if (negative && !positive) {
    for (T& a : cut.Coefs) a = -a;
    cut.B = -cut.B;
    cut.Sign = rcLessEqual;
  }
  return cut;
}
