#include "task_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "TaskFile.h"

namespace {

// SplitMix64: tiny and fully specified, so the tasks do not depend on the standard library's distributions.
class TRandom {
 public:
  explicit TRandom(uint64_t seed) : FState(seed) {}
  uint64_t Next() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [low, high]; the modulo bias is irrelevant here.
  int64_t Uniform(int64_t low, int64_t high) {
    return low + static_cast<int64_t>(Next() % static_cast<uint64_t>(high - low + 1));
  }

 private:
  uint64_t FState;
};

std::vector<int64_t> RandomRow(TRandom& random, int columns, int64_t low, int64_t high) {
  std::vector<int64_t> row(columns);
  for (int64_t& a : row) a = random.Uniform(low, high);
  return row;
}

// With every criterion entry close to its column's mean no column stands out, so the largest-entry rule
// takes many small steps instead of a few decisive ones.
std::vector<int64_t> MeanTiedCriterion(TRandom& random, const std::vector<TGeneratedRow>& rows, int columns,
                                       int64_t noise) {
  std::vector<int64_t> criterion(columns, 0);
  for (int j = 0; j < columns; ++j) {
    int64_t sum = 0;
    for (const TGeneratedRow& row : rows) sum += row.Coefs[j];
    const int64_t mean = rows.empty() ? 50 : sum / static_cast<int64_t>(rows.size());
    criterion[j] = std::max<int64_t>(1, mean + random.Uniform(-noise, noise));
  }
  return criterion;
}

TGeneratedTask Dense(TRandom& random, int size, int64_t high) {
  TGeneratedTask task;
  for (int i = 0; i < size; ++i)
    task.Rows.push_back({RandomRow(random, size, 1, high), rcLessEqual, size * random.Uniform(40, 60)});
  task.Criterion = MeanTiedCriterion(random, task.Rows, size, 2);
  return task;
}

// Rows in turn "<=", ">=", "=" through the point with every variable at 0.01, so the task is feasible;
// the positive coefficients of the "<=" rows bound it. Numbers are in units of 10^-4 and right-hand sides
// stay near 5: phase one ends at a sum of artificial values that must come out as exactly 0, and its
// rounding residue grows with the size of the right-hand sides.
TGeneratedTask Mixed(TRandom& random, int size) {
  TGeneratedTask task;
  task.Decimals = 4;
  constexpr std::array<uint8_t, 3> kSigns = {rcLessEqual, rcGreaterEqual, rcEqual};
  for (int i = 0; i < size; ++i) {
    TGeneratedRow row{RandomRow(random, size, 1, 99), kSigns[i % 3], 0};
    for (int64_t& a : row.Coefs) {
      row.B += a;  // a/100 times 0.01, in units of 10^-4
      a *= 100;
    }
    if (row.Sign == rcLessEqual) row.B += random.Uniform(0, 20000);
    if (row.Sign == rcGreaterEqual) row.B -= random.Uniform(0, std::min<int64_t>(row.B, 20000));
    task.Rows.push_back(std::move(row));
  }
  task.Criterion = MeanTiedCriterion(random, task.Rows, size, 200);
  return task;
}

// Rows, criterion and columns multiplied by powers of ten from the range a user meets: rows 10^-6 to
// 10^12, the criterion the same, columns 10^-4 to 10^6.
TGeneratedTask Scaled(TRandom& random, TGeneratedTask task) {
  for (size_t i = 0; i < task.Rows.size(); ++i)
    task.RowPowers.push_back(static_cast<int>(random.Uniform(-6, 12)));
  for (size_t j = 0; j < task.Criterion.size(); ++j)
    task.ColumnPowers.push_back(static_cast<int>(random.Uniform(-4, 6)));
  task.CriterionPower = static_cast<int>(random.Uniform(-6, 12));
  return task;
}

// Nine rows in ten pass through the origin with coefficients of both signs, mostly negative, so that they
// leave room to move; the tenth rows are positive and bound the task.
TGeneratedTask Degenerate(TRandom& random, int size) {
  TGeneratedTask task;
  for (int i = 0; i < size; ++i) {
    const bool bounding = i % 10 == 9;
    task.Rows.push_back({RandomRow(random, size, bounding ? 1 : -99, bounding ? 99 : 50), rcLessEqual,
                         bounding ? size * random.Uniform(10, 100) : 0});
  }
  task.Criterion = RandomRow(random, size, 1, 99);
  return task;
}

// Sources x sinks variables, source-major; each supply row holds the sink count of ones, each demand row
// the source count.
TGeneratedTask Transport(TRandom& random, int size) {
  int sources = 1;
  while (sources * sources < size) ++sources;
  const int sinks = std::max(1, size / sources);
  const int columns = sources * sinks;
  TGeneratedTask task;
  task.Maximize = false;
  task.Criterion = RandomRow(random, columns, 1, 99);
  std::vector<int64_t> demands = RandomRow(random, sinks, 10, 100);
  int64_t total = 0;
  for (const int64_t demand : demands) total += demand;
  for (int s = 0; s < sources; ++s) {
    TGeneratedRow row{std::vector<int64_t>(columns, 0), rcLessEqual, total / sources + random.Uniform(1, 50)};
    for (int t = 0; t < sinks; ++t) row.Coefs[s * sinks + t] = 1;
    task.Rows.push_back(std::move(row));
  }
  for (int t = 0; t < sinks; ++t) {
    TGeneratedRow row{std::vector<int64_t>(columns, 0), rcGreaterEqual, demands[t]};
    for (int s = 0; s < sources; ++s) row.Coefs[s * sinks + t] = 1;
    task.Rows.push_back(std::move(row));
  }
  return task;
}

// Resources "<=" (about half as many as products), every product using some of them; profits near the
// resources' cost, so that no product dominates.
TGeneratedTask Production(TRandom& random, int size) {
  TGeneratedTask task;
  const int resources = std::max(2, size / 2);
  for (int i = 0; i < resources; ++i) {
    TGeneratedRow row{std::vector<int64_t>(size, 0), rcLessEqual, 0};
    int64_t total = 0;
    for (int j = 0; j < size; ++j) {
      // Every product needs at least one resource, else the task is unbounded.
      const bool used = j % resources == i || random.Uniform(0, 3) != 0;
      row.Coefs[j] = used ? random.Uniform(1, 9) : 0;
      total += row.Coefs[j];
    }
    row.B = std::max<int64_t>(9, total * random.Uniform(10, 30) / 10);
    task.Rows.push_back(std::move(row));
  }
  task.Criterion = MeanTiedCriterion(random, task.Rows, size, 3);
  for (int64_t& c : task.Criterion) c = c * 4 + random.Uniform(0, 9);
  return task;
}

// One weight row and an upper bound row per item; values near the weights.
TGeneratedTask Knapsack(TRandom& random, int size) {
  TGeneratedTask task;
  TGeneratedRow weights{RandomRow(random, size, 5, 60), rcLessEqual, 0};
  int64_t total = 0;
  for (int j = 0; j < size; ++j) {
    const int64_t bound = random.Uniform(1, 5);
    total += bound * weights.Coefs[j];
    task.Criterion.push_back(weights.Coefs[j] + random.Uniform(-4, 12));
    TGeneratedRow limit{std::vector<int64_t>(size, 0), rcLessEqual, bound};
    limit.Coefs[j] = 1;
    task.Rows.push_back(std::move(limit));
  }
  weights.B = total * random.Uniform(30, 60) / 100;
  task.Rows.insert(task.Rows.begin(), std::move(weights));
  return task;
}

// Generalised assignment: every job done by exactly one agent ("="), every agent's load within its
// capacity; the cost is minimised.
TGeneratedTask Assignment(TRandom& random, int size) {
  const int agents = std::max(2, static_cast<int>(std::lround(std::sqrt(size / 2.0))));
  const int jobs = std::max(1, size / agents);
  const int columns = agents * jobs;
  TGeneratedTask task;
  task.Maximize = false;
  task.Criterion = RandomRow(random, columns, 1, 30);
  for (int j = 0; j < jobs; ++j) {
    TGeneratedRow row{std::vector<int64_t>(columns, 0), rcEqual, 1};
    for (int a = 0; a < agents; ++a) row.Coefs[a * jobs + j] = 1;
    task.Rows.push_back(std::move(row));
  }
  for (int a = 0; a < agents; ++a) {
    TGeneratedRow row{std::vector<int64_t>(columns, 0), rcLessEqual, 0};
    int64_t total = 0;
    for (int j = 0; j < jobs; ++j) total += row.Coefs[a * jobs + j] = random.Uniform(2, 12);
    row.B = std::max<int64_t>(12, total * 3 / (2 * agents));
    task.Rows.push_back(std::move(row));
  }
  return task;
}

// "=" and "<=" rows through a whole point, and one row bounding the sum of the variables.
TGeneratedTask EqualityRows(TRandom& random, int size) {
  TGeneratedTask task;
  const std::vector<int64_t> point = RandomRow(random, size, 0, 5);
  const int rows = std::max(1, size / 2);
  for (int i = 0; i < rows; ++i) {
    TGeneratedRow row{RandomRow(random, size, -3, 9), i % 3 == 0 ? rcEqual : rcLessEqual, 0};
    for (int j = 0; j < size; ++j) row.B += row.Coefs[j] * point[j];
    if (row.Sign == rcLessEqual) row.B += random.Uniform(0, 10);
    task.Rows.push_back(std::move(row));
  }
  TGeneratedRow bound{std::vector<int64_t>(size, 1), rcLessEqual, size};
  for (const int64_t x : point) bound.B += x;
  task.Rows.push_back(std::move(bound));
  task.Criterion = RandomRow(random, size, -2, 10);
  return task;
}

TGeneratedTask IntegerTask(TRandom& random, int size, uint64_t seed) {
  switch (seed % 5) {
    case 0:
      return Production(random, size);
    case 1:
      return Knapsack(random, size);
    case 2:
      return Assignment(random, size);
    case 3:
      return EqualityRows(random, size);
    default:
      return Dense(random, size, 9);
  }
}

// A row of Columns zeros.
TGeneratedRow Zeros(int columns, uint8_t sign, int64_t b) {
  return {std::vector<int64_t>(columns, 0), sign, b};
}

// A 0/1 variable: marked, with its bound row.
void MarkBinary(TGeneratedTask& task, int column) {
  task.Marked[column] = true;
  TGeneratedRow bound = Zeros(static_cast<int>(task.Criterion.size()), rcLessEqual, 1);
  bound.Coefs[column] = 1;
  task.Rows.push_back(std::move(bound));
}

// Products x_i (continuous) made only once set up (y_i, paying a setup cost), within shared resources.
TGeneratedTask SetupProduction(TRandom& random, int products) {
  TGeneratedTask task;
  const int n = 2 * products;
  task.Criterion.assign(n, 0);
  task.Marked.assign(n, false);
  const int resources = std::max(2, products / 3);
  for (int r = 0; r < resources; ++r) {
    TGeneratedRow row = Zeros(n, rcLessEqual, 0);
    for (int i = 0; i < products; ++i) {
      row.Coefs[i] = random.Uniform(1, 9);
      row.Coefs[products + i] = random.Uniform(0, 20);  // the setup's own use
    }
    row.B = products * random.Uniform(15, 30);
    task.Rows.push_back(std::move(row));
  }
  for (int i = 0; i < products; ++i) {
    task.Criterion[i] = random.Uniform(5, 15);
    task.Criterion[products + i] = -random.Uniform(50, 250);
    TGeneratedRow link = Zeros(n, rcLessEqual, 0);  // x_i <= M y_i
    link.Coefs[i] = 1;
    link.Coefs[products + i] = -random.Uniform(20, 60);
    task.Rows.push_back(std::move(link));
    MarkBinary(task, products + i);
  }
  return task;
}

// Sources open at a fixed cost ship any amount within their capacity to sinks with demands, minimised.
TGeneratedTask FixedChargeTransport(TRandom& random, int size) {
  TGeneratedTask task;
  const int sources = std::max(2, static_cast<int>(std::sqrt(size / 2.0)));
  const int sinks = std::max(2, size / sources - 1);
  const int n = sources * sinks + sources;
  task.Maximize = false;
  task.Criterion.assign(n, 0);
  task.Marked.assign(n, false);
  int64_t demand = 0;
  for (int t = 0; t < sinks; ++t) {
    TGeneratedRow row = Zeros(n, rcGreaterEqual, random.Uniform(10, 40));
    demand += row.B;
    for (int s = 0; s < sources; ++s) row.Coefs[s * sinks + t] = 1;
    task.Rows.push_back(std::move(row));
  }
  for (int s = 0; s < sources; ++s) {
    TGeneratedRow row = Zeros(n, rcLessEqual, 0);
    for (int t = 0; t < sinks; ++t) {
      row.Coefs[s * sinks + t] = 1;
      task.Criterion[s * sinks + t] = random.Uniform(1, 20);
    }
    const int column = sources * sinks + s;
    row.Coefs[column] = -(2 * demand / sources + random.Uniform(0, 20));
    task.Criterion[column] = random.Uniform(100, 400);
    task.Rows.push_back(std::move(row));
    MarkBinary(task, column);
  }
  return task;
}

// Facilities open at a cost serve customers' demands (each customer's share x_fc continuous, its shares
// summing to 1) within their capacities; every share needs its facility open.
TGeneratedTask FacilityLocation(TRandom& random, int size) {
  TGeneratedTask task;
  const int facilities = std::max(2, static_cast<int>(std::sqrt(size / 3.0)));
  const int customers = std::max(2, size / facilities - 1);
  const int n = facilities * customers + facilities;
  task.Maximize = false;
  task.Criterion.assign(n, 0);
  task.Marked.assign(n, false);
  std::vector<int64_t> demand(customers);
  int64_t total = 0;
  for (int c = 0; c < customers; ++c) {
    demand[c] = random.Uniform(5, 35);
    total += demand[c];
    TGeneratedRow row = Zeros(n, rcEqual, 1);
    for (int f = 0; f < facilities; ++f) row.Coefs[f * customers + c] = 1;
    task.Rows.push_back(std::move(row));
  }
  for (int f = 0; f < facilities; ++f) {
    const int open = facilities * customers + f;
    TGeneratedRow capacity = Zeros(n, rcLessEqual, 0);
    for (int c = 0; c < customers; ++c) {
      const int share = f * customers + c;
      capacity.Coefs[share] = demand[c];
      task.Criterion[share] = demand[c] * random.Uniform(1, 12);
      TGeneratedRow link = Zeros(n, rcLessEqual, 0);
      link.Coefs[share] = 1;
      link.Coefs[open] = -1;
      task.Rows.push_back(std::move(link));
    }
    capacity.Coefs[open] = -(3 * total / facilities + random.Uniform(0, 30));
    task.Criterion[open] = random.Uniform(200, 900);
    task.Rows.push_back(std::move(capacity));
    MarkBinary(task, open);
  }
  return task;
}

// Jobs with release times and lengths on one machine: start times continuous, for each pair an order
// binary with two big-M rows; the weighted sum of the starts minimised.
TGeneratedTask BigMScheduling(TRandom& random, int size) {
  TGeneratedTask task;
  int jobs = 2;
  while ((jobs + 1) + (jobs + 1) * jobs / 2 <= size) ++jobs;
  const int n = jobs + jobs * (jobs - 1) / 2;
  task.Maximize = false;
  task.Criterion.assign(n, 0);
  task.Marked.assign(n, false);
  std::vector<int64_t> length(jobs);
  int64_t horizon = 0;
  for (int j = 0; j < jobs; ++j) {
    length[j] = random.Uniform(1, 9);
    const int64_t release = random.Uniform(0, 3 * jobs);
    horizon += length[j];
    horizon = std::max(horizon, release + length[j]);
    task.Criterion[j] = random.Uniform(1, 5);
    TGeneratedRow row = Zeros(n, rcGreaterEqual, release);
    row.Coefs[j] = 1;
    task.Rows.push_back(std::move(row));
  }
  const int64_t big = horizon + 3 * jobs + 10;
  int order = jobs;
  for (int j = 0; j < jobs; ++j) {
    for (int k = j + 1; k < jobs; ++k, ++order) {
      // z = 1: j before k, s_j + p_j <= s_k; z = 0: k before j.
      TGeneratedRow before = Zeros(n, rcLessEqual, big - length[j]);
      before.Coefs[j] = 1;
      before.Coefs[k] = -1;
      before.Coefs[order] = big;
      TGeneratedRow after = Zeros(n, rcLessEqual, -length[k]);
      after.Coefs[k] = 1;
      after.Coefs[j] = -1;
      after.Coefs[order] = -big;
      task.Rows.push_back(std::move(before));
      task.Rows.push_back(std::move(after));
      MarkBinary(task, order);
    }
  }
  return task;
}

TGeneratedTask MixedIntegerTask(TRandom& random, int size, uint64_t seed) {
  switch (seed % 4) {
    case 0:
      return SetupProduction(random, std::max(2, size / 2));
    case 1:
      return FixedChargeTransport(random, size);
    case 2:
      return FacilityLocation(random, size);
    default:
      return BigMScheduling(random, size);
  }
}

// Every entry of a "<=" row gets a random tenth; the criterion and the "=" rows stay whole, so that the
// equations keep their whole solutions.
void AddTenths(TRandom& random, TGeneratedTask& task) {
  task.Decimals = 1;
  for (int64_t& c : task.Criterion) c *= 10;
  for (TGeneratedRow& row : task.Rows) {
    if (row.Sign == rcEqual) {
      for (int64_t& a : row.Coefs) a *= 10;
      row.B *= 10;
      continue;
    }
    for (int64_t& a : row.Coefs) a = a == 0 ? 0 : a * 10 + (a < 0 ? -1 : 1) * random.Uniform(0, 9);
    row.B = row.B * 10 + random.Uniform(0, 9);
  }
}

constexpr std::array<std::pair<TTaskFamily, std::string_view>, 9> kFamilyNames = {{
    {TTaskFamily::MixedInteger, "mixed-integer"},
    {TTaskFamily::Dense, "dense"},
    {TTaskFamily::Mixed, "mixed"},
    {TTaskFamily::Degenerate, "degenerate"},
    {TTaskFamily::Transport, "transport"},
    {TTaskFamily::Integer, "integer"},
    {TTaskFamily::ScaledDense, "scaled-dense"},
    {TTaskFamily::ScaledMixed, "scaled-mixed"},
    {TTaskFamily::IntegerDecimal, "integer-decimal"},
}};

std::u16string Utf16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// A whole number of units of 10^-Decimals in plain decimal notation with a point, times 10^Power.
std::string NumberText(int64_t units, int decimals, int power = 0) {
  std::string digits = std::to_string(units < 0 ? -units : units);
  if (decimals > 0) {
    if (digits.size() <= static_cast<size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
  }
  if (power != 0 && units != 0) digits += "e" + std::to_string(power);
  return (units < 0 ? "-" : "") + digits;
}

int PowerAt(const std::vector<int>& powers, size_t index) {
  return index < powers.size() ? powers[index] : 0;
}

const char* RelationText(uint8_t sign) {
  switch (sign) {
    case rcLessEqual:
      return "<=";
    case rcGreaterEqual:
      return ">=";
    default:
      return "=";
  }
}

// " + 3 x1 - 5 x2", skipping zeros, a line break now and then to keep lines short.
void WriteTerms(std::ofstream& out, const std::vector<int64_t>& coefs, int decimals, int power,
                const std::vector<int>& columnPowers) {
  int written = 0;
  for (size_t j = 0; j < coefs.size(); ++j) {
    if (coefs[j] == 0) continue;
    if (written > 0 && written % 16 == 0) out << "\n  ";
    out << (coefs[j] < 0 ? " - " : " + ")
        << NumberText(coefs[j] < 0 ? -coefs[j] : coefs[j], decimals, power + PowerAt(columnPowers, j)) << " x"
        << j + 1;
    ++written;
  }
  if (written == 0) out << " 0 x1";
}

}  // namespace

std::string_view FamilyName(TTaskFamily family) {
  for (const auto& [known, name] : kFamilyNames)
    if (known == family) return name;
  return "?";
}

std::optional<TTaskFamily> FamilyByName(std::string_view name) {
  for (const auto& [family, known] : kFamilyNames)
    if (known == name) return family;
  return std::nullopt;
}

TGeneratedTask GenerateTask(TTaskFamily family, int size, uint64_t seed) {
  // Dense tasks go on past the grid to the sizes lintabo-solve takes from LP files, for the pivot's cost
  // there.
  if (size < 1 || size > (family == TTaskFamily::Dense ? 4000 : 999))
    throw std::invalid_argument("task size must be 1 to 999 (4000 for dense tasks)");
  TRandom random(seed * 0x100000001B3ull + static_cast<uint64_t>(family) * 1000 + size);
  switch (family) {
    case TTaskFamily::Dense:
      return Dense(random, size, 99);
    case TTaskFamily::Mixed:
      return Mixed(random, size);
    case TTaskFamily::Degenerate:
      return Degenerate(random, size);
    case TTaskFamily::Transport:
      return Transport(random, size);
    case TTaskFamily::ScaledDense:
      return Scaled(random, Dense(random, size, 99));
    case TTaskFamily::ScaledMixed:
      return Scaled(random, Mixed(random, size));
    case TTaskFamily::Integer:
    case TTaskFamily::IntegerDecimal: {
      TGeneratedTask task = IntegerTask(random, size, seed);
      if (family == TTaskFamily::IntegerDecimal) AddTenths(random, task);
      task.Integer = true;
      return task;
    }
    case TTaskFamily::MixedInteger:
      return MixedIntegerTask(random, size, seed);
  }
  throw std::invalid_argument("unknown task family");
}

TIntSimplex MakeSimplex(const TGeneratedTask& task) {
  // The quotient is correctly rounded, as reading the decimal text is. A scaled value is read from its
  // text: a product by a power of ten rounds twice, and would give a task that no file or grid holds.
  long double unit = 1;
  for (int d = 0; d < task.Decimals; ++d) unit *= 10;
  const auto extended = [unit, &task](int64_t units, int power) {
    if (power == 0) return static_cast<long double>(units) / unit;
    return std::strtold(NumberText(units, task.Decimals, power).c_str(), nullptr);
  };
  const auto row = [&extended, &task](const std::vector<int64_t>& values, int power) {
    TExtArray result(values.size());
    for (size_t j = 0; j < values.size(); ++j)
      result[j] = extended(values[j], power + PowerAt(task.ColumnPowers, j));
    return result;
  };
  TIntSimplex simplex(row(task.Criterion, task.CriterionPower), task.Maximize);
  for (size_t i = 0; i < task.Rows.size(); ++i) {
    const TGeneratedRow& limit = task.Rows[i];
    const int power = PowerAt(task.RowPowers, i);
    simplex.AddConstrain(row(limit.Coefs, power), limit.Sign, extended(limit.B, power));
  }
  return simplex;
}

void SaveTaskFile(const TGeneratedTask& task, const std::filesystem::path& path) {
  const int n = static_cast<int>(task.Criterion.size());
  const int m = static_cast<int>(task.Rows.size());
  const auto cell = [&task, n](int column, int row) -> std::u16string {
    const int columnPower = column <= n ? PowerAt(task.ColumnPowers, column - 1) : 0;
    if (row == 1) {
      if (column <= n)
        return Utf16(
            NumberText(task.Criterion[column - 1], task.Decimals, task.CriterionPower + columnPower));
      return column == n + 1 ? u"--->" : (task.Maximize ? u"max" : u"min");
    }
    const TGeneratedRow& limit = task.Rows[row - 2];
    const int rowPower = PowerAt(task.RowPowers, row - 2);
    if (column <= n) return Utf16(NumberText(limit.Coefs[column - 1], task.Decimals, rowPower + columnPower));
    return column == n + 1 ? Utf16(RelationText(limit.Sign))
                           : Utf16(NumberText(limit.B, task.Decimals, rowPower));
  };
  taskfile::SaveTaskFile(path, n, m, cell);
}

void SaveCplexLp(const TGeneratedTask& task, const std::filesystem::path& path) {
  std::ofstream out(path);
  out << (task.Maximize ? "Maximize\n obj:" : "Minimize\n obj:");
  WriteTerms(out, task.Criterion, task.Decimals, task.CriterionPower, task.ColumnPowers);
  out << "\nSubject To\n";
  for (size_t i = 0; i < task.Rows.size(); ++i) {
    const TGeneratedRow& row = task.Rows[i];
    out << " r" << i + 1 << ":";
    WriteTerms(out, row.Coefs, task.Decimals, PowerAt(task.RowPowers, i), task.ColumnPowers);
    out << ' ' << RelationText(row.Sign) << ' '
        << NumberText(row.B, task.Decimals, PowerAt(task.RowPowers, i)) << '\n';
  }
  if (task.Integer || !task.Marked.empty()) {
    out << "General\n";
    for (size_t j = 0; j < task.Criterion.size(); ++j)
      if (task.Marked.empty() || task.Marked[j]) out << " x" << j + 1 << (j % 16 == 15 ? "\n" : "");
    out << '\n';
  }
  out << "End\n";
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
