#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TaskFile.h"
#include "TaskFileError.h"

namespace taskfile::test {

using TBytes = std::vector<std::uint8_t>;

// The raw bytes of an ASCII text.
TBytes Ascii(std::string_view text);
TBytes Cat(std::initializer_list<TBytes> parts);

// The 1 x 1 task: criterion 3 ---> max, constraint 2 <= 10, in its parts as the writer lays them out.
extern const TBytes kMagicBytes;  // 06 09 "LINTABO10"
extern const TBytes kSignature;   // "TPF0"
extern const TBytes kCountOne;    // 02 01
extern const TBytes kRow1;
extern const TBytes kRow2;
TBytes ExampleFile();
using TGrid = std::vector<std::vector<std::u16string>>;  // rows 1..m+1, columns 1..n+2
const TGrid& ExampleGrid();

// Reads a whole task whose grid is laid out with the file's own counts.
struct TTask {
  TTaskHeader Header;
  TGrid Rows;
};
TTask ReadTask(TTaskReader& reader);
TTask ReadTask(const TBytes& bytes);

TCellText CellsOf(const TGrid& grid);
TBytes WriteToMemory(const TGrid& grid);

// The message of the TTaskFileError that `action` throws, or "(no error)".
template <typename Action>
std::string ErrorOf(Action&& action) {
  try {
    action();
  } catch (const TTaskFileError& error) {
    return error.what();
  }
  return "(no error)";
}

// A folder that is removed with everything in it.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(std::string_view name) const { return FPath / name; }
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path FPath;
};

TBytes FileBytes(const std::filesystem::path& path);
void PutFile(const std::filesystem::path& path, const TBytes& bytes);

// Another copy of the program holding the file: an exclusive flock on its own open file.
class THeldLock {
 public:
  explicit THeldLock(const std::filesystem::path& path);
  ~THeldLock();
  THeldLock(const THeldLock&) = delete;
  THeldLock& operator=(const THeldLock&) = delete;
  bool Held() const { return FHeld; }

 private:
  int FDescriptor;
  bool FHeld;
};

bool CanLock(const std::filesystem::path& path);

}  // namespace taskfile::test
