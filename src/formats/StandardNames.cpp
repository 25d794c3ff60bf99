/*
 * Names what the solver's columns and rows are called and lists how the file's task was changed to
 * get them. Variables are walked first, then rows, then bounds, then file rows. The order matters:
 * a bound's item quotes names from both earlier passes, and is placed beside its variable's item.
 */
#include "StandardNames.h"

#include <algorithm>
#include <unordered_set>

namespace formats {

namespace {

// An upper bound of 0 still counts as a change: its offset is 0 but its sign is -1.
bool IsOwnColumn(const TVariableMap& map) {
  return map.Columns.size() == 1 && map.Columns[0].Sign == 1 && map.Offset == 0;
}

// The set starts with all the file's names, so a made name avoids even a variable that comes
// later. With x and x' in the file, a shifted x gets x''.
class TNamer {
 public:
  explicit TNamer(const std::vector<std::string>& taken) : FTaken(taken.begin(), taken.end()) {}

  std::string Unique(std::string name) {
    while (FTaken.contains(name)) name += '\'';
    FTaken.insert(name);
    return name;
  }

 private:
  std::unordered_set<std::string> FTaken;
};

// The variable whose only column a bound's row limits; the task's empty row has none.
const TVariableMap* BoundVariable(const TStandardTask& task, const TStandardRow& row, std::size_t& index) {
  // A bound's row has a single coefficient, exactly 1, so the first 1 found gives its column.
  const auto one = std::find(row.Coefs.begin(), row.Coefs.end(), 1.0L);
  if (one == row.Coefs.end()) return nullptr;
  const auto column = std::size_t(one - row.Coefs.begin());
  for (index = 0; index < task.Variables.size(); ++index)
    for (const TColumnUse& use : task.Variables[index].Columns)
      if (use.Column == column) return &task.Variables[index];
  return nullptr;
}

}  // namespace

bool KeepsFileVariables(const TStandardTask& task) {
  // A task without variables gives true.
  return std::all_of(task.Variables.begin(), task.Variables.end(), IsOwnColumn);
}

TStandardNames StandardNames(const TStandardTask& task) {
  TStandardNames names;
  names.Columns.resize(task.ColumnCount);
  TNamer columns(task.Names);
  for (std::size_t v = 0; v < task.Variables.size(); ++v) {
    const TVariableMap& map = task.Variables[v];
    const std::string& name = task.Names[v];
    if (IsOwnColumn(map)) {
      names.Columns[map.Columns[0].Column] = name;
      continue;
    }
    TRewriting change{.Subject = name, .Made = {}, .Offset = map.Offset};
    if (map.Columns.size() == 2) {
      change.Kind = TRewriteKind::Split;
      // Names pair with columns by position: the first column of the two takes ⁺, the second ⁻.
      change.Made = {columns.Unique(name + "⁺"), columns.Unique(name + "⁻")};
    } else {
      change.Kind = map.Columns[0].Sign < 0 ? TRewriteKind::Mirror : TRewriteKind::Shift;
      change.Made = {columns.Unique(name + "'")};
    }
    for (std::size_t k = 0; k < map.Columns.size(); ++k)
      names.Columns[map.Columns[k].Column] = change.Made[k];
    names.Rewriting.push_back(std::move(change));
  }
  // The one column of a task without variables.
  for (std::size_t j = 0; j < names.Columns.size(); ++j)
    if (names.Columns[j].empty()) names.Columns[j] = columns.Unique("x" + std::to_string(j + 1));

  TNamer rows(task.RowNames);
  for (const std::string& name : SolverRowNames(task)) {
    // The two sides of a ranged row and the bounds' rows carry a suffix, so they are not found
    // here and go through the namer.
    const bool own = std::find(task.RowNames.begin(), task.RowNames.end(), name) != task.RowNames.end();
    // The one row of a task left without rows has no name of its own.
    names.Rows.push_back(own ? name : rows.Unique(name.empty() ? "пустая строка" : name));
  }

  // Each bound's row right after its variable's change, or alone for a variable not shifted.
  for (std::size_t i = 0; i < task.Rows.size() && i < task.RowSource.size(); ++i) {
    std::size_t v = 0;
    if (task.RowSource[i] >= 0 || !BoundVariable(task, task.Rows[i], v)) continue;
    const TRewriting bound{.Kind = TRewriteKind::BoundRow,
                           .Subject = task.Names[v],
                           .Made = {names.Rows[i], names.Columns[task.Variables[v].Columns[0].Column]},
                           .Offset = task.Variables[v].Offset,
                           .Limit = task.Rows[i].B};
    // Only variables' items are in the list yet. Adding Range and DroppedRow later keeps a row
    // that shares a variable's name from being matched. For 2 <= x <= 5 the result is a Shift with
    // offset 2, then a BoundRow with limit 3.
    const auto after =
        std::find_if(names.Rewriting.begin(), names.Rewriting.end(),
                     [&](const TRewriting& change) { return change.Subject == bound.Subject; });
    names.Rewriting.insert(after == names.Rewriting.end() ? after : after + 1, bound);
  }

  for (std::size_t r = 0; r < task.RowNames.size(); ++r) {
    TRewriting change{.Kind = TRewriteKind::Range, .Subject = task.RowNames[r], .Made = {}};
    for (std::size_t i = 0; i < task.RowSource.size(); ++i)
      if (task.RowSource[i] == int(r)) change.Made.push_back(names.Rows[i]);
    // One solver row means the file row was kept as it is, two make a Range, none a DroppedRow.
    if (change.Made.size() == 1) continue;
    if (change.Made.empty()) change.Kind = TRewriteKind::DroppedRow;
    names.Rewriting.push_back(std::move(change));
  }
  return names;
}

}  // namespace formats
