// Feeds arbitrary bytes to the task file reader the way the Open command does, and checks that every
// text it accepts comes back unchanged from a write and a read.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "ByteStream.h"
#include "TaskFile.h"
#include "TaskFileError.h"
#include "TaskReader.h"
#include "TaskWriter.h"

namespace {

using namespace taskfile;

void CheckRoundTrip(const std::u16string& text) {
  TMemorySink sink;
  TTaskWriter writer(sink);
  writer.WriteString(text);
  writer.Finish();
  TMemorySource source(sink.Bytes());
  TTaskReader reader(source);
  if (reader.ReadString() != text || source.Remaining() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemorySource source(std::span(data, size));
  TTaskReader reader(source);
  try {
    const TTaskHeader header = ReadTaskHeader(reader);
    // The window holds both counts to 1..999 before it lays the grid out.
    const int columns = std::clamp(header.VarCount, 1, 999) + 2;
    const int rows = std::clamp(header.LimitCount, 1, 999) + 1;
    for (int row = 0; row < rows; ++row) {
      reader.ReadListBegin();
      for (int column = 0; column < columns; ++column) CheckRoundTrip(reader.ReadString());
      reader.ReadListEnd();
    }
  } catch (const TTaskFileError&) {
    // Bad files are expected; only crashes, leaks and aborts are findings.
  }
  return 0;
}
