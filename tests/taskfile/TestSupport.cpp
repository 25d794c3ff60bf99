/*
 * Builds, writes and reads small tasks for the tests, and gives them scratch folders and file
 * locks. A grid reaches the writer through CellsOf, and ReadTask turns the written bytes back into
 * a grid to compare with the first. The folder and the lock are released by their destructors.
 */
#include "TestSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ByteStream.h"

namespace taskfile::test {

TBytes Ascii(std::string_view text) { return TBytes(text.begin(), text.end()); }

TBytes Cat(std::initializer_list<TBytes> parts) {
  TBytes all;
  for (const TBytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const TBytes kMagicBytes = Cat({{0x06, 0x09}, Ascii("LINTABO10")});
const TBytes kSignature = {0x54, 0x50, 0x46, 0x30};
const TBytes kCountOne = {0x02, 0x01};
const TBytes kRow1 = {0x01, 0x06, 0x01, 0x33, 0x06, 0x04, 0x2D, 0x2D,
                      0x2D, 0x3E, 0x06, 0x03, 0x6D, 0x61, 0x78, 0x00};
const TBytes kRow2 = {0x01, 0x06, 0x01, 0x32, 0x06, 0x02, 0x3C, 0x3D, 0x06, 0x02, 0x31, 0x30, 0x00};

// The parts add up to 11 + 4 + 2 + 2 + 16 + 13 = 48 bytes.
TBytes ExampleFile() { return Cat({kMagicBytes, kSignature, kCountOne, kCountOne, kRow1, kRow2}); }

const TGrid& ExampleGrid() {
  static const TGrid grid = {{u"3", u"--->", u"max"}, {u"2", u"<=", u"10"}};
  return grid;
}

TTask ReadTask(TTaskReader& reader) {
  TTask task;
  task.Header = ReadTaskHeader(reader);
  task.Rows.resize(task.Header.LimitCount + 1);
  for (auto& row : task.Rows) {
    reader.ReadListBegin();
    for (int column = 0; column < task.Header.VarCount + 2; ++column) row.push_back(reader.ReadString());
    reader.ReadListEnd();
  }
  return task;
}

TTask ReadTask(const TBytes& bytes) {
  TMemorySource source(bytes);
  TTaskReader reader(source);
  return ReadTask(reader);
}

TCellText CellsOf(const TGrid& grid) {
  // The lambda keeps a reference, so the grid must outlive it. Cells are counted from 1: column 3,
  // row 1 of ExampleGrid is grid.at(0).at(2), "max".
  return [&grid](int column, int row) { return grid.at(row - 1).at(column - 1); };
}

TBytes WriteToMemory(const TGrid& grid) {
  TMemorySink sink;
  WriteTask(sink, static_cast<int>(grid[0].size()) - 2, static_cast<int>(grid.size()) - 1, CellsOf(grid));
  return sink.Bytes();
}

TTempDir::TTempDir() {
  // mkdtemp overwrites the X's in place, so the name must be a writable string.
  std::string name = (std::filesystem::temp_directory_path() / "taskfile-test-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  FPath = name;
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(FPath, ignored);
}

std::vector<std::string> TTempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(FPath)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TBytes FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutFile(const std::filesystem::path& path, const TBytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A flock belongs to the open file, not to the process, so it conflicts even with a lock taken
// through another open in the same test. LOCK_NB fails at once instead of waiting. FDescriptor is
// declared first, so it is set before FHeld uses it.
THeldLock::THeldLock(const std::filesystem::path& path)
    : FDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
      FHeld(FDescriptor >= 0 && ::flock(FDescriptor, LOCK_EX | LOCK_NB) == 0) {}

THeldLock::~THeldLock() {
  if (FDescriptor >= 0) ::close(FDescriptor);
}

// The temporary is destroyed before the caller goes on, so the probe leaves no lock behind.
bool CanLock(const std::filesystem::path& path) { return THeldLock(path).Held(); }

}  // namespace taskfile::test
