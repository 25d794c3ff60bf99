#pragma once

// A task file holds the texts of a task grid's data cells: the magic string, the signature, the
// counts n and m, then one list per grid row 1..m+1 with the texts of columns 1..n+2. Nothing in it
// is parsed as a number.
//
// Writing is one call. Reading is driven by the caller, who lays its grid out from the header's
// counts in between:
//   TReadFile file(path);
//   TTaskReader reader(file);
//   const TTaskHeader header = ReadTaskHeader(reader);
//   ... lay the grid out ...
//   for each grid row: reader.ReadListBegin(); for each column: reader.ReadString(); reader.ReadListEnd();

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "ByteStream.h"
#include "TaskReader.h"

namespace taskfile {

inline constexpr std::u16string_view kMagic = u"LINTABO10";

// The counts as stored; the caller decides how to hold them to its own limits.
struct TTaskHeader {
  std::int32_t VarCount = 0;    // n
  std::int32_t LimitCount = 0;  // m
};

// The text of the grid cell at (column, row), in grid coordinates (data cells start at 1).
using TCellText = std::function<std::u16string(int column, int row)>;

// Writes the whole file for n variables and m constraints and finishes the writer.
void WriteTask(TByteSink& sink, std::int32_t varCount, std::int32_t limitCount, const TCellText& cellText);

// Writes the task to a file, replacing the old one only once all of it is written (see TSaveFile).
void SaveTaskFile(const std::filesystem::path& path, std::int32_t varCount, std::int32_t limitCount,
                  const TCellText& cellText);

// Reads the magic ("Неверный формат файла!" unless it is exactly LINTABO10), the signature and the counts.
TTaskHeader ReadTaskHeader(TTaskReader& reader);

}  // namespace taskfile
