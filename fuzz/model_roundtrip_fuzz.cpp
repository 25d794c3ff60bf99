// Feeds arbitrary text to the LP reader (first byte 'L') or the MPS reader (any other first byte), and
// checks that every model a reader takes is written in both formats, reads back as the same task, and that
// the rewriting into the solver's task ends in a task or a message.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FileName.h"
#include "LpReader.h"
#include "LpWriter.h"
#include "MpsReader.h"
#include "SameTask.h"
#include "StandardForm.h"

namespace {

using namespace formats;

[[noreturn]] void Report(const char* what, const std::string& written, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n--- written:\n%s\n", what, detail.c_str(), written.c_str());
  std::abort();
}

void CheckRoundTrip(const TLpModel& model, TNameFormat format) {
  const bool lp = format == TNameFormat::Lp;
  std::string written;
  try {
    written = lp ? WriteLp(model, "out") : WriteMps(model, "out");
  } catch (const TFormatError&) {
    return;  // a name too long for the format or a limit the readers would take as infinite: refused
  }
  TLpModel back;
  try {
    back = lp ? ReadLp(written, "out") : ReadMps(written, "out");
  } catch (const TFormatError& error) {
    Report("written file refused", written, error.what());
  }
  const std::string difference = TaskDifference(model, back);
  if (!difference.empty()) Report("written file is another task", written, difference);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  TLpModel model;
  try {
    model = data[0] == 'L' ? ReadLp(text, "in") : ReadMps(text, "in");
  } catch (const TFormatError&) {
    return 0;
  }
  CheckRoundTrip(model, TNameFormat::Lp);
  CheckRoundTrip(model, TNameFormat::Mps);
  try {
    ToStandardForm(model, "in");
  } catch (const TFormatError&) {
  }
  return 0;
}
