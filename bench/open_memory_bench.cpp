// The memory a task file takes to open, as the window opens it (reader, cell texts, grid store), against the
// file's size. Each open runs in a child process of its own, whose peak resident size (VmHWM) less the
// size it started from is the figure: peak_per_file_byte. Target: at most about 3.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "CellStore.h"
#include "ReadFile.h"
#include "TaskFile.h"
#include "TaskFileCells.h"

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

class TBenchFile {
 public:
  // A 1 x 1 task whose criterion coefficient is `text` repeated until it takes `bytes` bytes in memory.
  TBenchFile(const std::u16string& text, std::size_t bytes) {
    std::string name = (std::filesystem::temp_directory_path() / "lintabo-open-XXXXXX").string();
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) throw std::runtime_error("cannot make a temporary file");
    ::close(descriptor);
    FPath = name;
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

// Opens the file in a child process and returns how many bytes its resident size grew at the peak.
long PeakGrowth(const std::filesystem::path& path) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // VmHWM starts again from VmRSS
    const long before = StatusKilobytes("VmRSS");
    TCellStore grid;
    TReadFile file(path);
    TTaskReader reader(file);
    const TTaskHeader header = ReadTaskHeader(reader);
    ReadTaskRows(reader, HeldTaskCount(header.VarCount) + 3, HeldTaskCount(header.LimitCount) + 2,
                 [&grid](int column, int row, const QString& text) { grid.SetCell(column, row, text); });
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

void OpenLargeText(benchmark::State& state, const std::u16string& text) {
  const TBenchFile file(text, std::size_t(state.range(0)) << 20);
  const double fileBytes = double(std::filesystem::file_size(file.Path()));
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, PeakGrowth(file.Path()));
  if (peak <= 0) state.SkipWithError("no peak measured");
  state.counters["peak_per_file_byte"] = double(peak) / fileBytes;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fileBytes));
}

// ASCII texts take one byte a character in the file and two in memory; Cyrillic ones two in both.
void OpenAsciiText(benchmark::State& state) { OpenLargeText(state, u"1234567,89"); }
void OpenCyrillicText(benchmark::State& state) { OpenLargeText(state, u"абвгдежзий"); }

}  // namespace

BENCHMARK(OpenAsciiText)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(OpenCyrillicText)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
