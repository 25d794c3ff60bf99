// What the analysis of a verdict costs after the solve: the ranges of an optimum against the solve's own
// time, and the deletion filter's re-solves on a task with no solution (their count and time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "solve_analysis.h"
#include "task_generator.h"

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::duration span) { return std::chrono::duration<double>(span).count(); }

// Range 0: family, range 1: size. The solve is timed once; the analysis is what the loop measures.
void Ranges(benchmark::State& state) {
  const auto family = static_cast<TTaskFamily>(state.range(0));
  TIntSimplex s = MakeSimplex(GenerateTask(family, static_cast<int>(state.range(1)), 1));
  const TClock::time_point start = TClock::now();
  const int32_t code = s.SolveLinear();
  const double solve = Seconds(TClock::now() - start);
  bool analysed = false;
  for (auto _ : state) {
    const TSolveAnalysis analysis = AnalyseSolve(s, code, false, true);
    analysed = analysis.Optimum.has_value();
    benchmark::DoNotOptimize(analysis);
  }
  state.counters["solve_s"] = solve;
  state.SetLabel(std::string(FamilyName(family)) + " code " + std::to_string(code) +
                 (analysed ? " analysed" : " not analysed"));
}

// A mixed task (feasible through a known point) with one more row that asks for more than the "<=" rows
// allow together: its Farkas combination spans all of them.
void Conflict(benchmark::State& state) {
  TGeneratedTask task = GenerateTask(TTaskFamily::Mixed, static_cast<int>(state.range(0)), 1);
  TGeneratedRow sum;
  sum.Coefs.assign(task.Criterion.size(), 0);
  sum.Sign = rcGreaterEqual;
  for (const TGeneratedRow& row : task.Rows)
    if (row.Sign == rcLessEqual) {
      for (size_t j = 0; j < row.Coefs.size(); ++j) sum.Coefs[j] += row.Coefs[j];
      sum.B += row.B;
    }
  sum.B += 1;
  task.Rows.push_back(sum);
  TIntSimplex s = MakeSimplex(task);
  const TClock::time_point start = TClock::now();
  const int32_t code = s.SolveLinear();
  const double solve = Seconds(TClock::now() - start);
  int32_t solves = 0;
  size_t rows = 0;
  for (auto _ : state) {
    const TSolveAnalysis analysis = AnalyseSolve(s, code, false, false);
    solves = analysis.Conflict ? analysis.Conflict->Solves : 0;
    rows = analysis.Conflict ? analysis.Conflict->Rows.size() : 0;
  }
  state.counters["solve_s"] = solve;
  state.counters["re_solves"] = solves;
  state.counters["set_rows"] = static_cast<double>(rows);
  state.SetLabel("mixed + sum row, code " + std::to_string(code));
}

}  // namespace

BENCHMARK(Ranges)
    ->Args({static_cast<int>(TTaskFamily::Dense), 400})
    ->Args({static_cast<int>(TTaskFamily::Mixed), 400})
    ->Args({static_cast<int>(TTaskFamily::Dense), 999})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Conflict)->Arg(100)->Arg(400)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
