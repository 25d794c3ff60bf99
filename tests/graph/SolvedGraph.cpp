/*
 * Solves the example while recording it, then builds its graph from the exact task, taken before
 * the solve starts, and the record with the cuts.
 */
#include "SolvedGraph.h"

#include <stdexcept>

#include "int_simplex.h"
#include "recorded_solve.h"
#include "task_builder.h"

TTaskGraph GomoryExampleGraph(TSolveRecord& Record) {
  TIntSimplex simplex =
      MakeTask<TIntSimplex>({5, 8}, true, {{{1, 1}, rcLessEqual, 6}, {{5, 9}, rcLessEqual, 45}});
  const std::optional<TExactTask> task = ExactTask(simplex);
  if (!task) throw std::logic_error("the example has two variables");
  SolveRecorded(simplex, true, {}, nullptr, Record);
  return BuildTaskGraph(*task, true, &Record);
}
