// The pivot at full size. The real Step runs against a bare loop that does exactly its per-entry arithmetic
// (product, quotient, difference, chop) over the same storage and the same pivots, so their ratio is the
// Step's overhead; the same loop over values packed in ten bytes shows what the smaller memory traffic
// would gain.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "int_simplex.h"
#include "row_pool.h"
#include "task_generator.h"

namespace {

constexpr int kPivots = 8;  // pivots per timed iteration

// A dense task with every row's slack column, ready to step, and the first pivots Step makes on it. On
// such a tableau every row takes part in every pivot; the columns where the pivot row is zero (the basic
// ones, about half) are skipped by Step and by the loops it is measured against alike.
struct TStartTableau {
  std::optional<TIntSimplex> Simplex;
  std::vector<std::pair<int32_t, int32_t>> Pivots;  // row, column
  int64_t Entries = 0;                              // updated per pivot: rows x columns
};

const TStartTableau& Start(int size) {
  static std::map<int, TStartTableau> cache;
  TStartTableau& start = cache[size];
  if (start.Simplex) return start;
  start.Simplex.emplace(MakeSimplex(GenerateTask(TTaskFamily::Dense, size, 1)));
  TIntSimplex& s = *start.Simplex;
  s.AddSlackVars();
  s.FindBasis();
  TIntSimplex run = s;
  for (int k = 0; k < kPivots; ++k) {
    const std::vector<int32_t> before = run.GetBasis();
    if (run.Step() != srContinue) break;
    const std::vector<int32_t> after = run.GetBasis();
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) start.Pivots.emplace_back(static_cast<int32_t>(i), after[i]);
  }
  start.Entries = int64_t{s.GetLimitsCount() + 1} * s.GetVarCount();
  return start;
}

void CountEntries(benchmark::State& state, const TStartTableau& start) {
  const auto entries = static_cast<int64_t>(state.iterations() * start.Pivots.size()) * start.Entries;
  state.SetItemsProcessed(entries);
  state.counters["ns/entry"] = benchmark::Counter(static_cast<double>(entries) * 1e-9,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Step on one thread or on a pool (range 1: threads).
void Step(benchmark::State& state) {
  const TStartTableau& start = Start(static_cast<int>(state.range(0)));
  TRowPool pool(static_cast<int32_t>(state.range(1)));
  std::optional<TIntSimplex> s;
  for (auto _ : state) {
    state.PauseTiming();
    s.emplace(*start.Simplex);
    s->SetRowPool(&pool);
    state.ResumeTiming();
    for (size_t k = 0; k < start.Pivots.size(); ++k) benchmark::DoNotOptimize(s->Step());
  }
  CountEntries(state, start);
}

// The tableau as Step keeps it: a vector of values per row.
struct TBareTableau {
  std::vector<TExtArray> Rows;
  TExtArray B;
  TExtArray Criterion;
  long double Term = 0;
};

TBareTableau BareCopy(const TSimplex& s) {
  TBareTableau t{{}, {}, s.GetCriterion(), s.GetCriterionTerm()};
  for (int32_t i = 0; i < s.GetLimitsCount(); ++i) {
    t.Rows.push_back(s.GetCoefs(i));
    t.B.push_back(s.GetB(i));
  }
  return t;
}

// The columns in which a pivot row is non-zero: the entries a pivot changes.
std::vector<int32_t> NonZeroColumns(const long double* pivotRow, size_t columns) {
  std::vector<int32_t> nonZero;
  for (size_t j = 0; j < columns; ++j)
    if (pivotRow[j] != 0.0L) nonZero.push_back(static_cast<int32_t>(j));
  return nonZero;
}

inline void BareUpdate(long double* coefs, const std::vector<int32_t>& nonZero, const long double* pivotCoefs,
                       long double factor, long double pivot) {
  for (const int32_t j : nonZero) coefs[j] = TSimplex::Chop(coefs[j] - (factor * pivotCoefs[j]) / pivot);
}

void BarePivot(TBareTableau& t, int32_t row, int32_t column) {
  const TExtArray& pivotRow = t.Rows[row];
  const long double pivot = pivotRow[column];
  const std::vector<int32_t> nonZero = NonZeroColumns(pivotRow.data(), pivotRow.size());
  for (size_t i = 0; i < t.Rows.size(); ++i) {
    if (static_cast<int32_t>(i) == row) continue;
    const long double factor = t.Rows[i][column];
    BareUpdate(t.Rows[i].data(), nonZero, pivotRow.data(), factor, pivot);
    t.B[i] = TSimplex::Chop(t.B[i] - (factor * t.B[row]) / pivot);
  }
  const long double factor = t.Criterion[column];
  BareUpdate(t.Criterion.data(), nonZero, pivotRow.data(), factor, pivot);
  t.Term = TSimplex::Chop(t.Term - (factor * t.B[row]) / pivot);
  const long double reciprocal = 1.0L / pivot;
  for (long double& a : t.Rows[row]) a = TSimplex::Chop(a * reciprocal);
  t.B[row] = t.B[row] * reciprocal;
}

// Makes start's pivots on a fresh copy of initial with Pivot, timing only the pivots; returns the last run.
template <class TTableau, class TPivot>
TTableau TimePivots(benchmark::State& state, const TStartTableau& start, const TTableau& initial,
                    const TPivot& Pivot) {
  std::optional<TTableau> t;
  for (auto _ : state) {
    state.PauseTiming();
    t.emplace(initial);
    state.ResumeTiming();
    for (const auto& [row, column] : start.Pivots) Pivot(*t, row, column);
    benchmark::DoNotOptimize(*t);
  }
  return t ? std::move(*t) : initial;
}

void BareLoop(benchmark::State& state) {
  const TStartTableau& start = Start(static_cast<int>(state.range(0)));
  TimePivots(state, start, BareCopy(*start.Simplex), BarePivot);
  CountEntries(state, start);
}

// Ten bytes per value: the 80 bits that carry it, without the six bytes of padding of a long double.
constexpr size_t kPacked = 10;

long double Load(const unsigned char* p) {
  long double value = 0;
  std::memcpy(&value, p, kPacked);
  return value;
}

void Store(unsigned char* p, long double value) { std::memcpy(p, &value, kPacked); }

struct TPackedTableau {
  std::vector<std::vector<unsigned char>> Rows;  // Criterion last
  TExtArray B;                                   // Term last
};

void PackedPivot(TPackedTableau& t, int32_t row, int32_t column) {
  const unsigned char* pivotRow = t.Rows[row].data();
  const size_t columns = t.Rows[row].size() / kPacked;
  const long double pivot = Load(pivotRow + column * kPacked);
  std::vector<int32_t> nonZero;
  for (size_t j = 0; j < columns; ++j)
    if (Load(pivotRow + j * kPacked) != 0.0L) nonZero.push_back(static_cast<int32_t>(j));
  for (size_t i = 0; i < t.Rows.size(); ++i) {
    if (static_cast<int32_t>(i) == row) continue;
    unsigned char* coefs = t.Rows[i].data();
    const long double factor = Load(coefs + column * kPacked);
    for (const int32_t j : nonZero) {
      const long double a = Load(coefs + j * kPacked);
      Store(coefs + j * kPacked, TSimplex::Chop(a - (factor * Load(pivotRow + j * kPacked)) / pivot));
    }
    t.B[i] = TSimplex::Chop(t.B[i] - (factor * t.B[row]) / pivot);
  }
  const long double reciprocal = 1.0L / pivot;
  unsigned char* coefs = t.Rows[row].data();
  for (size_t j = 0; j < columns; ++j)
    Store(coefs + j * kPacked, TSimplex::Chop(Load(coefs + j * kPacked) * reciprocal));
  t.B[row] = t.B[row] * reciprocal;
}

void PackedLoop(benchmark::State& state) {
  const TStartTableau& start = Start(static_cast<int>(state.range(0)));
  const TBareTableau bare = BareCopy(*start.Simplex);
  TPackedTableau initial;
  for (size_t i = 0; i <= bare.Rows.size(); ++i) {
    const TExtArray& values = i < bare.Rows.size() ? bare.Rows[i] : bare.Criterion;
    std::vector<unsigned char> packed(values.size() * kPacked);
    for (size_t j = 0; j < values.size(); ++j) Store(packed.data() + j * kPacked, values[j]);
    initial.Rows.push_back(std::move(packed));
    initial.B.push_back(i < bare.Rows.size() ? bare.B[i] : bare.Term);
  }
  const TPackedTableau t = TimePivots(state, start, initial, PackedPivot);
  // Same pivots, same bits: check the packed run against the bare one.
  TBareTableau check = bare;
  for (const auto& [row, column] : start.Pivots) BarePivot(check, row, column);
  for (size_t i = 0; i < check.Rows.size(); ++i) {
    if (std::memcmp(&check.B[i], &t.B[i], kPacked) != 0) state.SkipWithError("packed values differ");
    for (size_t j = 0; j < check.Rows[i].size(); ++j) {
      const long double packed = Load(t.Rows[i].data() + j * kPacked);
      if (std::memcmp(&check.Rows[i][j], &packed, kPacked) != 0) {
        state.SkipWithError("packed values differ");
        return;
      }
    }
  }
  CountEntries(state, start);
}

}  // namespace

BENCHMARK(Step)->ArgsProduct({{200, 999}, {1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();
// The sizes lintabo-solve takes past the grid, on both threads: the cost of one pivot there.
BENCHMARK(Step)
    ->Args({2000, 2})
    ->Args({4000, 2})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BareLoop)->Arg(200)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PackedLoop)->Arg(200)->Arg(999)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
