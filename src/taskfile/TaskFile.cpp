/*
 * Puts a task's values in their order in the file and reads the leading ones back. SaveTaskFile
 * joins writer and file: WriteTask pushes everything through the sink, then Commit ends the save.
 * ReadTaskHeader stops after the counts, leaving the reader at the first row's list.
 */
#include "TaskFile.h"

#include "SaveFile.h"
#include "TaskFileError.h"
#include "TaskWriter.h"

namespace taskfile {

void WriteTask(TByteSink& sink, std::int32_t varCount, std::int32_t limitCount, const TCellText& cellText) {
  TTaskWriter writer(sink);
  writer.WriteString(kMagic);
  writer.WriteSignature();
  writer.WriteInteger(varCount);
  writer.WriteInteger(limitCount);
  // 64-bit bounds, so that no count overflows the loops.
  const std::int64_t lastRow = std::int64_t{limitCount} + 1;
  const std::int64_t lastColumn = std::int64_t{varCount} + 2;
  // For n = 2 and m = 3 this writes four lists of four texts, asking cellText row by row.
  for (std::int64_t row = 1; row <= lastRow; ++row) {
    writer.WriteListBegin();
    for (std::int64_t column = 1; column <= lastColumn; ++column) {
      writer.WriteString(cellText(static_cast<int>(column), static_cast<int>(row)));
    }
    writer.WriteListEnd();
  }
  writer.Finish();
}

void SaveTaskFile(const std::filesystem::path& path, std::int32_t varCount, std::int32_t limitCount,
                  const TCellText& cellText) {
  TSaveFile file(path);
  WriteTask(file, varCount, limitCount, cellText);
  // An exception from WriteTask skips this call, so half a task never replaces an existing regular
  // file.
  file.Commit();
}

TTaskHeader ReadTaskHeader(TTaskReader& reader) {
  // A first value that is no string fails inside ReadString, with "Invalid property value"
  // instead.
  if (reader.ReadString() != kMagic) throw TTaskFileError(kWrongFileFormat);
  reader.ReadSignature();
  TTaskHeader header;
  header.VarCount = reader.ReadInteger();
  header.LimitCount = reader.ReadInteger();
  return header;
}

}  // namespace taskfile
