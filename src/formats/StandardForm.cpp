/*
 * Rewrites a model with bounded variables and two-sided rows as a task over columns that start at
 * zero, where each row has one relation and one right-hand side. Variables are mapped first,
 * because the criterion and the rows are then restated through each variable's columns and offset.
 * The same mapping, kept in the task, later turns column values back into file variables, and the
 * row sources tie the task's rows to the file's rows for names and values.
 */
#include "StandardForm.h"

#include <algorithm>
#include <cmath>

namespace formats {

namespace {

// Finite input can still overflow to infinity in a product or sum, or become NaN when infinities
// cancel; both are refused here.
void CheckFinite(long double value, const std::string& file, int line) {
  if (!std::isfinite(value)) Fail(file, line, "переполнение при замене границ переменных");
}

// Good for one run: Run moves the task out. The model and the file name are held by reference, so
// they must outlive the object.
class TRewriter {
 public:
  TRewriter(const TLpModel& model, const std::string& file, int limit)
      : FModel(model), FFile(file), FLimit(static_cast<std::size_t>(limit)) {}

  TStandardTask Run() {
    const auto integer = [](const TLpVariable& variable) { return variable.Integer; };
    FTask.Maximize = FModel.Maximize;
    // all_of is true for an empty list, so a model without variables has to be excluded
    // explicitly.
    FTask.Integer =
        !FModel.Variables.empty() && std::all_of(FModel.Variables.begin(), FModel.Variables.end(), integer);
    const bool mixed =
        !FTask.Integer && std::any_of(FModel.Variables.begin(), FModel.Variables.end(), integer);
    FTask.Constant = FModel.Constant;
    for (const TLpVariable& variable : FModel.Variables) MapVariable(variable);
    // The grid has at least one column and one row.
    FTask.ColumnCount = std::max<std::size_t>(FColumnCount, 1);
    FTask.Criterion.assign(FTask.ColumnCount, 0);
    // Marked stays empty unless the task is mixed, and RoundForIntegers relies on that. It must be
    // filled before the first Push.
    if (mixed) {
      FTask.Marked.resize(FTask.ColumnCount, false);
      for (const std::size_t column : FMarkedColumns) FTask.Marked[column] = true;
    }
    for (const TLpTerm& term : FModel.Criterion) {
      const TVariableMap& map = FTask.Variables[term.Variable];
      for (const TColumnUse& use : map.Columns) FTask.Criterion[use.Column] += term.Coef * use.Sign;
      // With x = 2 + c, a criterion term 3x becomes 3c and adds 6 to the constant.
      FTask.Constant += term.Coef * map.Offset;
    }
    CheckFinite(FTask.Constant, FFile, 0);
    for (const long double coef : FTask.Criterion) CheckFinite(coef, FFile, 0);
    for (const TLpRow& row : FModel.Rows) {
      // The name goes in even if the row turns out to have no limits, so indexes in RowNames match
      // those of the model's rows. AddModelRow takes its source index from this push.
      FTask.RowNames.push_back(row.Name);
      AddModelRow(row);
    }
    // Rows pushed from here on come from variable bounds, not from a row of the file.
    FSource = -1;
    for (const TBoundRow& bound : FBoundRows) {
      TStandardRow row{std::vector<long double>(FTask.ColumnCount, 0), "<=", bound.Limit};
      row.Coefs[bound.Column] = 1;
      Push(std::move(row), bound.Line);
    }
    // With no row at all, 0 <= 0 stands in; it restricts nothing.
    if (FTask.Rows.empty()) {
      FTask.Rows.push_back({std::vector<long double>(FTask.ColumnCount, 0), "<=", 0});
      FTask.RowSource.push_back(-1);
    }
    return std::move(FTask);
  }

 private:
  struct TBoundRow {
    std::size_t Column;
    long double Limit;
    int Line;
  };

  std::size_t NewColumn(const TLpVariable& variable) {
    if (FColumnCount == FLimit)
      Fail(FFile, variable.Line,
           "с переменной '" + variable.Name + "' после замены границ больше " + std::to_string(FLimit) +
               " переменных");
    if (variable.Integer) FMarkedColumns.push_back(FColumnCount);
    return FColumnCount++;
  }

  // A finite lower bound gives x = lower + c, an upper bound alone x = upper - c, and no bounds x
  // = c1 - c2, all for columns not below zero. Only two finite bounds need a row of their own. An
  // integer variable within 1.2 and 4.7 is first narrowed to 2 and 4, so x = 2 + c with c <= 2.
  // The whole offset also keeps c whole exactly when x is.
  void MapVariable(const TLpVariable& variable) {
    long double lower = variable.Lower;
    long double upper = variable.Upper;
    if (variable.Integer) {
      lower = std::ceil(lower);
      upper = std::floor(upper);
    }
    TVariableMap map;
    if (std::isfinite(lower)) {
      map.Offset = lower;
      map.Columns.push_back({NewColumn(variable), 1});
      if (std::isfinite(upper))
        FBoundRows.push_back({map.Columns.back().Column, upper - lower, variable.Line});
    } else if (std::isfinite(upper)) {
      map.Offset = upper;
      map.Columns.push_back({NewColumn(variable), -1});
    } else {
      map.Columns.push_back({NewColumn(variable), 1});
      map.Columns.push_back({NewColumn(variable), -1});
    }
    FTask.Names.push_back(variable.Name);
    FTask.Variables.push_back(std::move(map));
  }

  // Offsets move to the right-hand side: x + y <= 8 with x = 2 + c becomes c + y <= 6. A row with
  // two different finite limits is pushed twice, as ">=" and as "<=", both with the same source;
  // one without limits is dropped.
  void AddModelRow(const TLpRow& source) {
    FSource = static_cast<int>(FTask.RowNames.size()) - 1;
    if (std::isinf(source.Lower) && std::isinf(source.Upper)) return;
    std::vector<long double> coefs(FTask.ColumnCount, 0);
    long double shift = 0;
    // Terms are added up, so a variable repeated in a row gets the sum of its coefficients.
    for (const TLpTerm& term : source.Terms) {
      const TVariableMap& map = FTask.Variables[term.Variable];
      for (const TColumnUse& use : map.Columns) coefs[use.Column] += term.Coef * use.Sign;
      shift += term.Coef * map.Offset;
    }
    for (const long double coef : coefs) CheckFinite(coef, FFile, source.Line);
    CheckFinite(shift, FFile, source.Line);
    if (source.Lower == source.Upper) {
      Push({coefs, "=", source.Lower - shift}, source.Line);
      return;
    }
    if (std::isfinite(source.Lower)) Push({coefs, ">=", source.Lower - shift}, source.Line);
    if (std::isfinite(source.Upper)) Push({std::move(coefs), "<=", source.Upper - shift}, source.Line);
  }

  // With whole variables and whole coefficients the row's sum is whole, so a fractional limit can be
  // rounded towards the sum; the cuts of the integer solve need whole slacks. In a mixed task that holds
  // for a row over marked variables alone.
  void RoundForIntegers(TStandardRow& row) const {
    // An equality is left alone: rounding its right-hand side would change which points satisfy
    // it.
    if ((!FTask.Integer && FTask.Marked.empty()) || row.Relation == "=") return;
    for (std::size_t j = 0; j < row.Coefs.size(); ++j) {
      const bool marked = FTask.Integer || (j < FTask.Marked.size() && FTask.Marked[j]);
      if ((!marked && row.Coefs[j] != 0) || row.Coefs[j] != std::floor(row.Coefs[j])) return;
    }
    // For whole 2x + 3y, a limit <= 7.5 becomes <= 7 and >= 7.5 becomes >= 8.
    row.B = row.Relation == "<=" ? std::floor(row.B) : std::ceil(row.B);
  }

  void Push(TStandardRow row, int line) {
    RoundForIntegers(row);
    if (FTask.Rows.size() == FLimit)
      Fail(FFile, line, "после замены границ и диапазонов больше " + std::to_string(FLimit) + " ограничений");
    CheckFinite(row.B, FFile, line);
    FTask.Rows.push_back(std::move(row));
    FTask.RowSource.push_back(FSource);
  }

  const TLpModel& FModel;
  const std::string& FFile;
  const std::size_t FLimit;
  TStandardTask FTask;
  std::size_t FColumnCount = 0;
  std::vector<TBoundRow> FBoundRows;
  std::vector<std::size_t> FMarkedColumns;  // the columns of variables marked integer
  int FSource = -1;                         // the file row that the rows pushed now come from
};

}  // namespace

TStandardTask ToStandardForm(const TLpModel& model, const std::string& file, int limit) {
  return TRewriter(model, file, limit).Run();
}

namespace {

// Each file variable from the columns, with its offset or without.
std::vector<long double> FileVariables(const TStandardTask& task, const std::vector<long double>& columns,
                                       bool offsets) {
  std::vector<long double> values;
  values.reserve(task.Variables.size());
  for (const TVariableMap& map : task.Variables) {
    long double value = offsets ? map.Offset : 0;
    // at() throws if there are fewer column values than the mapping refers to.
    for (const TColumnUse& use : map.Columns) value += use.Sign * columns.at(use.Column);
    values.push_back(value);
  }
  return values;
}

}  // namespace

std::vector<long double> FileSolution(const TStandardTask& task, const std::vector<long double>& columns) {
  return FileVariables(task, columns, true);
}

// The constant already includes what the variables' offsets add to the criterion.
long double FileValue(const TStandardTask& task, long double value) { return value + task.Constant; }

// Offsets are left out because a direction is a difference of points: for x = 5 - c, a step of 1
// in c is -1 in x.
std::vector<long double> FileDirection(const TStandardTask& task, const std::vector<long double>& columns) {
  return FileVariables(task, columns, false);
}

std::vector<std::string> SolverRowNames(const TStandardTask& task) {
  std::vector<int> sides(task.RowNames.size(), 0);
  for (const int source : task.RowSource)
    if (source >= 0) ++sides[source];
  std::vector<std::string> names;
  for (std::size_t i = 0; i < task.Rows.size() && i < task.RowSource.size(); ++i) {
    const TStandardRow& row = task.Rows[i];
    const int source = task.RowSource[i];
    if (source >= 0) {
      names.push_back(task.RowNames[source] + (sides[source] > 1 ? " " + std::string(row.Relation) : ""));
      continue;
    }
    // A bound's row has its variable's column alone.
    std::string name;
    const auto column = std::find(row.Coefs.begin(), row.Coefs.end(), 1.0L);
    for (std::size_t v = 0; v < task.Variables.size() && column != row.Coefs.end(); ++v)
      for (const TColumnUse& use : task.Variables[v].Columns)
        if (use.Column == static_cast<std::size_t>(column - row.Coefs.begin())) name = task.Names[v] + " <=";
    names.push_back(name);
  }
  return names;
}

// Values of the two sides of a split row are added together. Bound rows are skipped, and a file
// row without limits stays at 0.
std::vector<long double> FileRowValues(const TStandardTask& task, const std::vector<long double>& rows) {
  std::vector<long double> values(task.RowNames.size(), 0.0L);
  for (std::size_t i = 0; i < rows.size() && i < task.RowSource.size(); ++i)
    if (task.RowSource[i] >= 0) values[task.RowSource[i]] += rows[i];
  return values;
}

}  // namespace formats
