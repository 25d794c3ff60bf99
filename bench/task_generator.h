// Seeded generators of benchmark tasks, and their two file forms: the program's task file and the CPLEX LP
// text that glpsol reads. Every number is a whole number of hundredths at most, written the same in both.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "int_simplex.h"

enum class TTaskFamily {
  Dense,       // dense "<=" rows, each criterion entry near its column's mean: many pivots
  Mixed,       // dense "<=", ">=" and "=" rows through a known feasible point: needs phase one
  Degenerate,  // most right-hand sides 0: Dantzig's rule stalls
  Transport,   // supplies "<=" and demands ">=" over a sparse source-by-sink matrix, minimised
  // Solved in whole numbers, one of five kinds by the seed: production planning, knapsack with item bounds,
  // assignment-like, equality rows through a whole point, dense rows with small coefficients.
  Integer,
  IntegerDecimal,  // the same tasks with one decimal digit added to every row entry
  ScaledDense,     // a dense task with rows, the criterion and columns multiplied by powers of ten
  ScaledMixed,     // a mixed task scaled the same way
  // Some variables whole (the marked ones, binaries with their bound rows), the others not; one of four
  // kinds by the seed: production with setup costs, fixed-charge transport, facility location, one machine
  // scheduled with big-M rows.
  MixedInteger,
};

struct TGeneratedRow {
  std::vector<int64_t> Coefs;
  uint8_t Sign = rcLessEqual;
  int64_t B = 0;
};

// Every number is stated in units of 10^-Decimals, then multiplied by 10 to the power of its row (both
// sides) and of its column (the criterion's entries too), and the criterion by 10^CriterionPower.
struct TGeneratedTask {
  int Decimals = 0;
  std::vector<int> RowPowers;     // empty: all 0
  std::vector<int> ColumnPowers;  // empty: all 0
  int CriterionPower = 0;
  std::vector<int64_t> Criterion;
  bool Maximize = true;
  bool Integer = false;
  std::vector<bool> Marked;  // MixedInteger: per variable, whether it must be whole
  std::vector<TGeneratedRow> Rows;
};

std::string_view FamilyName(TTaskFamily family);
std::optional<TTaskFamily> FamilyByName(std::string_view name);

// The same family, size and seed give the same task on every machine. Size is the number of variables and
// of constraints; a transport task has about that many variables over fewer rows.
TGeneratedTask GenerateTask(TTaskFamily family, int size, uint64_t seed);

TIntSimplex MakeSimplex(const TGeneratedTask& task);

// Throws std::runtime_error (or the task file layer's error) when a file cannot be written.
void SaveTaskFile(const TGeneratedTask& task, const std::filesystem::path& path);
void SaveCplexLp(const TGeneratedTask& task, const std::filesystem::path& path);
