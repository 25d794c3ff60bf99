// Saving and opening the largest task the window allows, 999 x 999 (about a million cell texts),
// through the real file layer.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReadFile.h"
#include "TaskFile.h"

namespace {

using namespace taskfile;

constexpr int kVarCount = 999;
constexpr int kLimitCount = 999;
// Each row holds 999 coefficients, then the marker or relation, then the kind or right-hand side.
// With the criterion as the extra row that gives 1000 x 1001 = 1,001,000 cells.
constexpr int kColumns = kVarCount + 2;
constexpr int kRows = kLimitCount + 1;

using TGrid = std::vector<std::vector<std::u16string>>;

// Texts as a user types them: short decimal numbers, the marker, the kind and the relations.
TGrid MakeGrid() {
  TGrid grid(kRows, std::vector<std::u16string>(kColumns));
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kVarCount; ++column) {
      // The remainder less 1000 lies in -1000 to 1000. The minus sign depends on divisibility by
      // 3, not on the value being negative: row 0, column 1 gives 677 - 1000 = -323, which is not
      // a multiple of 3 and has low bits 5, so the text is "5,10".
      const int value = (row * 7919 + column * 104729) % 2001 - 1000;
      grid[row][column] = std::u16string(value % 3 == 0 ? u"-" : u"") + char16_t(u'0' + (value & 7)) + u"," +
                          char16_t(u'0' + (column % 10)) + char16_t(u'0' + (row % 10));
    }
    grid[row][kVarCount] = row == 0 ? u"--->" : u"<=";
    grid[row][kVarCount + 1] = row == 0 ? u"max" : u"1000";
  }
  return grid;
}

// Built on the first call, which both benchmarks make before their timed loops.
const TGrid& Grid() {
  static const TGrid grid = MakeGrid();
  return grid;
}

// Takes column and row counted from 1, column first. The grid is held by reference, so it must
// outlive the returned function.
TCellText CellsOf(const TGrid& grid) {
  return [&grid](int column, int row) { return grid[row - 1][column - 1]; };
}

class TBenchFolder {
 public:
  TBenchFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable string, and the path is taken only
    // afterwards.
    std::string name = (std::filesystem::temp_directory_path() / "lintabo-bench-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    FPath = name;
  }
  ~TBenchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  std::filesystem::path File() const { return FPath / "task.ltb"; }

 private:
  std::filesystem::path FPath;
};

void SaveTask999(benchmark::State& state) {
  const TBenchFolder folder;
  const TCellText cells = CellsOf(Grid());
  for (auto _ : state) SaveTaskFile(folder.File(), kVarCount, kLimitCount, cells);
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
  // Every pass writes the same texts over the same file, so the final size holds for each
  // iteration.
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(folder.File())));
}

void OpenTask999(benchmark::State& state) {
  const TBenchFolder folder;
  SaveTaskFile(folder.File(), kVarCount, kLimitCount, CellsOf(Grid()));
  TGrid cells(kRows, std::vector<std::u16string>(kColumns));
  for (auto _ : state) {
    // Constructed anew in each pass, so opening the file is timed too and reading starts at the
    // header, ahead of the row lists.
    TReadFile file(folder.File());
    TTaskReader reader(file);
    const TTaskHeader header = ReadTaskHeader(reader);
    benchmark::DoNotOptimize(header);
    for (auto& row : cells) {
      reader.ReadListBegin();
      for (auto& cell : row) cell = reader.ReadString();
      reader.ReadListEnd();
    }
  }
  // Compared outside the timed loop; the cells hold what the last pass read.
  if (cells != Grid()) state.SkipWithError("the texts did not come back");
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(folder.File())));
}

}  // namespace

BENCHMARK(SaveTask999)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenTask999)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
