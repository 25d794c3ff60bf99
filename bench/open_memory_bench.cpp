// The memory a file takes to read, against the file's size: a task file as the window opens it (reader, cell
// texts, grid store) and as lintabo-solve reads and checks it, and LP and MPS files of 100 k and 1 M terms
// as lintabo-solve reads them. Each read runs in a child process of its own, whose peak resident size
// (VmHWM) less the size it started from is the figure: peak_per_file_byte. Targets: below 3 for task files,
// about 5 for LP and MPS; the time per read is the benchmark's time. And an LP file of one long line.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "CellStore.h"
#include "ModelFile.h"
#include "ReadFile.h"
#include "StandardForm.h"
#include "TaskFile.h"
#include "TaskFileCells.h"
#include "TaskFileSolve.h"

namespace {

using namespace taskfile;

// A field of /proc/self/status, in kilobytes.
long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  }
  return -1;
}

// A new empty file in the temporary folder, its name starting with `stem`.
std::filesystem::path TemporaryFile(const std::string& stem) {
  std::string name = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
  const int descriptor = ::mkstemp(name.data());
  if (descriptor < 0) throw std::runtime_error("cannot make a temporary file");
  ::close(descriptor);
  return name;
}

class TBenchFile {
 public:
  // A 1 x 1 task whose criterion coefficient is `text` repeated until it takes `bytes` bytes in memory.
  TBenchFile(const std::u16string& text, std::size_t bytes) {
    FPath = TemporaryFile("lintabo-open");
    std::u16string cell;
    while (cell.size() * 2 < bytes) cell += text;
    const std::u16string rows[2][3] = {{cell, u"--->", u"max"}, {u"1", u"<=", u"2"}};
    SaveTaskFile(FPath, 1, 1, [&rows](int column, int row) { return rows[row - 1][column - 1]; });
  }
  ~TBenchFile() { std::filesystem::remove(FPath); }
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

// Runs `read` in a child process and returns how many bytes its resident size grew at the peak.
long PeakGrowth(const std::function<void()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // VmHWM starts again from VmRSS
    const long before = StatusKilobytes("VmRSS");
    work();
    const long growth = (StatusKilobytes("VmHWM") - before) * 1024;
    [[maybe_unused]] const ssize_t written = ::write(channel[1], &growth, sizeof growth);
    std::_Exit(0);
  }
  ::close(channel[1]);
  long growth = -1;
  [[maybe_unused]] const ssize_t read = ::read(channel[0], &growth, sizeof growth);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return growth;
}

void MeasureRead(benchmark::State& state, const std::filesystem::path& path,
                 const std::function<void()>& read) {
  const double fileBytes = double(std::filesystem::file_size(path));
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, PeakGrowth(read));
  if (peak <= 0) state.SkipWithError("no peak measured");
  state.counters["peak_per_file_byte"] = double(peak) / fileBytes;
  state.counters["file_MB"] = fileBytes / 1e6;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fileBytes));
}

void OpenLargeText(benchmark::State& state, const std::u16string& text) {
  const TBenchFile file(text, std::size_t(state.range(0)) << 20);
  MeasureRead(state, file.Path(), [&file] {
    TCellStore grid;
    TReadFile read(file.Path());
    TTaskReader reader(read);
    const TTaskHeader header = ReadTaskHeader(reader);
    ReadTaskRows(reader, HeldTaskCount(header.VarCount) + 3, HeldTaskCount(header.LimitCount) + 2,
                 [&grid](int column, int row, const QString& text) { grid.SetCell(column, row, text); });
  });
}

// ASCII texts take one byte a character in the file and two in memory; Cyrillic ones two in both.
void OpenAsciiText(benchmark::State& state) { OpenLargeText(state, u"1234567,89"); }
void OpenCyrillicText(benchmark::State& state) { OpenLargeText(state, u"абвгдежзий"); }

// lintabo-solve on the same file: read, the cells checked (the long text is no number), nothing solved.
void SolveLargeText(benchmark::State& state) {
  const TBenchFile file(u"1234567,89", std::size_t(state.range(0)) << 20);
  MeasureRead(state, file.Path(), [&file] {
    benchmark::DoNotOptimize(SolveTaskFile(file.Path(), formats::TFileFormat::Ltb, false, u','));
  });
}

// An LP or MPS file of about `terms` terms: rows of 999 terms each over 999 variables, as large a task as
// lintabo-solve takes.
class TModelFile {
 public:
  TModelFile(std::size_t terms, formats::TFileFormat format) {
    formats::TLpModel model;
    constexpr std::size_t kColumns = formats::kMaxGridCount;
    for (std::size_t j = 0; j < kColumns; ++j) {
      formats::TLpVariable variable;
      variable.Name = "x" + std::to_string(j + 1);
      model.Variables.push_back(variable);
      model.Criterion.push_back({j, 1});
    }
    for (std::size_t i = 0; i * kColumns < terms && i < kColumns; ++i) {
      formats::TLpRow row;
      row.Name = "c" + std::to_string(i + 1);
      row.Upper = 1000;
      for (std::size_t j = 0; j < kColumns; ++j) row.Terms.push_back({j, 0.25L * ((i * 7 + j * 3) % 41 + 1)});
      model.Rows.push_back(std::move(row));
    }
    FPath = TemporaryFile("lintabo-model");
    formats::WriteModelFile(FPath, model, format);
  }
  ~TModelFile() { std::filesystem::remove(FPath); }
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

void ReadModel(benchmark::State& state, formats::TFileFormat format) {
  const TModelFile file(std::size_t(state.range(0)), format);
  MeasureRead(state, file.Path(), [&file, format] {
    benchmark::DoNotOptimize(
        formats::ReadModelFile(file.Path(), format, {.MaxCount = std::size_t(formats::kMaxGridCount)}));
  });
}
void ReadLpTerms(benchmark::State& state) { ReadModel(state, formats::TFileFormat::Lp); }
void ReadMpsTerms(benchmark::State& state) { ReadModel(state, formats::TFileFormat::Mps); }

// An LP criterion of `terms` terms on one line, over seven variables: the line is read a piece at a time,
// so its memory stays that of seven terms, whatever its length (target: far below 1 per file byte).
void ReadLpLongLine(benchmark::State& state) {
  const std::filesystem::path path = TemporaryFile("lintabo-line");
  {
    std::ofstream file(path, std::ios::binary);
    file << "Maximize\n obj: x0";
    for (long i = 1; i < state.range(0); ++i) file << " + x" << i % 7;
    file << "\nSubject To\n c: x0 <= 1\nEnd\n";
  }
  MeasureRead(state, path,
              [&path] { benchmark::DoNotOptimize(formats::ReadModelFile(path, formats::TFileFormat::Lp)); });
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(OpenAsciiText)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(OpenCyrillicText)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(SolveLargeText)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ReadLpTerms)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(ReadLpLongLine)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ReadMpsTerms)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

BENCHMARK_MAIN();
