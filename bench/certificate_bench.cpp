// What the certificate of a verdict costs: the plain solve against the certified one (the same pivots, then
// the certificate read off the bases and proven), on the same generated tasks. Their difference is the
// certificate's share; at 100 rows it is proven exactly, above that with bounded rounding. The exact
// proof is also timed alone, after one solve.
#include <benchmark/benchmark.h>

#include <string>

#include "exact_certificate.h"
#include "int_simplex.h"
#include "task_generator.h"

namespace {

// Range 0: family, range 1: size; Certified picks SolveLinear over Solve.
void RunSolves(benchmark::State& state, bool Certified) {
  const auto family = static_cast<TTaskFamily>(state.range(0));
  const TGeneratedTask task = GenerateTask(family, static_cast<int>(state.range(1)), 1);
  int32_t code = -1;
  TCertificateKind kind = TCertificateKind::None;
  for (auto _ : state) {
    state.PauseTiming();
    TIntSimplex s = MakeSimplex(task);
    state.ResumeTiming();
    code = Certified ? s.SolveLinear() : s.Solve();
    kind = s.GetCertificate().Kind;
  }
  static const char* const kKinds[] = {"none", "exact", "bounded"};
  state.SetLabel(std::string(FamilyName(family)) + " code " + std::to_string(code) +
                 (Certified ? std::string(" ") + kKinds[static_cast<int>(kind)] : std::string()));
}

// The exact proof alone, as Certify makes it after the solve: the certificate's bases read off the final
// tableau, the task read into whole numbers, the basis solved and every condition checked. Range 0: family,
// range 1: size.
void ExactProof(benchmark::State& state) {
  const auto family = static_cast<TTaskFamily>(state.range(0));
  TIntSimplex solved = MakeSimplex(GenerateTask(family, static_cast<int>(state.range(1)), 1));
  const int32_t code = solved.Solve();
  TExactProof::TCheck check = TExactProof::TCheck::Fails;
  for (auto _ : state) {
    check = ProveExactly(solved, ReadCertificateBases(solved, code), TSolveDeadline{}).Check;
  }
  if (check != TExactProof::TCheck::Holds) state.SkipWithError("the proof does not hold");
  state.SetLabel(std::string(FamilyName(family)) + " code " + std::to_string(code));
}

void Plain(benchmark::State& state) { RunSolves(state, false); }
void Certified(benchmark::State& state) { RunSolves(state, true); }

void Tasks(benchmark::internal::Benchmark* bench) {
  bench
      ->ArgsProduct({{static_cast<int>(TTaskFamily::Dense), static_cast<int>(TTaskFamily::Mixed),
                      static_cast<int>(TTaskFamily::Degenerate)},
                     {100, 400}})
      ->Args({static_cast<int>(TTaskFamily::ScaledDense), 100})
      ->Args({static_cast<int>(TTaskFamily::ScaledDense), 400})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

// The largest grid, once each: a solve takes seconds.
void Largest(benchmark::internal::Benchmark* bench) {
  for (const TTaskFamily family : {TTaskFamily::Dense, TTaskFamily::Mixed, TTaskFamily::Degenerate})
    bench->Args({static_cast<int>(family), 999});
  bench->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK(ExactProof)
    ->ArgsProduct({{static_cast<int>(TTaskFamily::Dense), static_cast<int>(TTaskFamily::Mixed),
                    static_cast<int>(TTaskFamily::Degenerate), static_cast<int>(TTaskFamily::ScaledDense)},
                   {100}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Plain)->Apply(Tasks);
BENCHMARK(Certified)->Apply(Tasks);
BENCHMARK(Plain)->Apply(Largest);
BENCHMARK(Certified)->Apply(Largest);

BENCHMARK_MAIN();
