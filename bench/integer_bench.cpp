// The integer rescue's stages on generated integer tasks: the exact linear solve from the slacks against
// the same solve started from the 80-bit solve's basis (that solve included, since the rescue pays for
// it), and branch and bound to its end; on mixed tasks, the search with and without the root's cuts.
#include <benchmark/benchmark.h>

#include <chrono>

#include "branch_bound.h"
#include "exact_linear.h"
#include "exact_task.h"
#include "root_cuts.h"
#include "task_generator.h"

namespace {

// Range 0: variables, range 1: seed, range 2: 1 to start from the 80-bit basis.
void ExactLinear(benchmark::State& state) {
  const TIntSimplex root =
      MakeSimplex(GenerateTask(TTaskFamily::Integer, static_cast<int>(state.range(0)), state.range(1)));
  const TExactTask whole = WholeTask(*ExactTask(root));
  for (auto _ : state) {
    const std::vector<int> basis = state.range(2) != 0 ? LinearBasis(root) : std::vector<int>{};
    benchmark::DoNotOptimize(SolveExactLinear(whole, TSolveDeadline{}, basis));
  }
}

// Range 0: variables, range 1: seed.
void BranchAndBoundToTheEnd(benchmark::State& state) {
  const TIntSimplex root =
      MakeSimplex(GenerateTask(TTaskFamily::Integer, static_cast<int>(state.range(0)), state.range(1)));
  const TExactTask task = *ExactTask(root);
  const std::vector<int> basis = LinearBasis(root);
  for (auto _ : state) {
    const TBranchResult result = BranchAndBound(task, TSolveDeadline{}, basis);
    if (!result.Complete) state.SkipWithError("the search did not end");
    benchmark::DoNotOptimize(result);
  }
}

// Range 0: variables, range 1: seed, range 2: 1 for the root's mixed-integer cuts (their time included).
// Counters: the search's nodes and the cuts it started with.
void MixedSearch(benchmark::State& state) {
  const TGeneratedTask generated =
      GenerateTask(TTaskFamily::MixedInteger, static_cast<int>(state.range(0)), state.range(1));
  const TIntSimplex root = MakeSimplex(generated);
  const TExactTask task = *ExactTask(root);
  for (auto _ : state) {
    TSimplex linear = root;
    if (linear.Solve() != srSolved) {
      state.SkipWithError("no linear optimum");
      break;
    }
    const std::vector<int32_t> basis = linear.GetBasis();
    TRootCuts cut{task, {basis.begin(), basis.end()}};
    if (state.range(2) != 0)
      cut = CutRoot(task, generated.Marked, cut.Basis, linear.GetCriterionValue(),
                    TSolveDeadline{}.Within(std::chrono::seconds(1)));
    const TBranchResult result = BranchAndBound(cut.Task, TSolveDeadline{}.Within(std::chrono::seconds(60)),
                                                cut.Basis, generated.Marked, {}, cut.Cuts);
    state.counters["nodes"] = static_cast<double>(result.Nodes);
    state.counters["cuts"] = static_cast<double>(cut.Cuts);
    state.counters["moved"] = static_cast<double>(cut.Moved);
    if (!result.Complete) state.SkipWithError("the search did not end");
  }
}

}  // namespace

BENCHMARK(ExactLinear)
    ->ArgNames({"vars", "seed", "from80bit"})
    ->ArgsProduct({{20, 50}, {1, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
// Seeds 1 to 4: the knapsack, assignment, "=" rows and dense kinds; 8 another of "=" rows, with the most
// nodes.
BENCHMARK(BranchAndBoundToTheEnd)
    ->ArgNames({"vars", "seed"})
    ->ArgsProduct({{20}, {1, 2, 3, 4, 8}})
    ->Unit(benchmark::kMillisecond);

// The kind is the seed modulo four: 1 fixed-charge transport, 2 facility location, 3 one machine with big-M
// rows, 0 production with setup costs.
BENCHMARK(MixedSearch)
    ->ArgNames({"vars", "seed", "cuts"})
    ->ArgsProduct({{30, 60, 100}, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
