// What the analysis of a verdict costs after the solve: the ranges of an optimum against the solve's own
// time, and the deletion filter's re-solves on a task with no solution (their count and time).
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <string>

#include "solve_analysis.h"
#include "task_generator.h"

namespace {

using TClock = std::chrono::steady_clock;

// The process's CPU time in seconds, all its threads together: the machine is shared, so wall time says
// more about the others' load than about this work.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TSpent {
  double Wall = 0;
  double Cpu = 0;
};

template <class TWork>
TSpent Spent(TWork&& Work) {
  const TClock::time_point start = TClock::now();
  const double cpu = CpuSeconds();
  Work();
  return {std::chrono::duration<double>(TClock::now() - start).count(), CpuSeconds() - cpu};
}

// Range 0: family, range 1: size. The solve is timed once; the analysis is what the loop measures.
void Ranges(benchmark::State& state) {
  const auto family = static_cast<TTaskFamily>(state.range(0));
  TIntSimplex s = MakeSimplex(GenerateTask(family, static_cast<int>(state.range(1)), 1));
  int32_t code = -1;
  const TSpent solve = Spent([&] { code = s.SolveLinear(); });
  bool analysed = false;
  TSpent analysis;
  for (auto _ : state) {
    analysis = Spent([&] {
      const TSolveAnalysis done = AnalyseSolve(s, code, false, true);
      analysed = done.Optimum.has_value();
      benchmark::DoNotOptimize(done);
    });
  }
  state.counters["solve_s"] = solve.Wall;
  state.counters["solve_cpu_s"] = solve.Cpu;
  state.counters["analysis_cpu_s"] = analysis.Cpu;
  state.counters["cpu_share"] = solve.Cpu > 0 ? analysis.Cpu / solve.Cpu : 0;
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
  int32_t code = -1;
  const TSpent solve = Spent([&] { code = s.SolveLinear(); });
  int32_t solves = 0;
  size_t rows = 0;
  TSpent search;
  for (auto _ : state) {
    search = Spent([&] {
      const TSolveAnalysis analysis = AnalyseSolve(s, code, false, false);
      solves = analysis.Conflict ? analysis.Conflict->Solves : 0;
      rows = analysis.Conflict ? analysis.Conflict->Rows.size() : 0;
    });
  }
  state.counters["solve_s"] = solve.Wall;
  state.counters["solve_cpu_s"] = solve.Cpu;
  state.counters["search_cpu_s"] = search.Cpu;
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
