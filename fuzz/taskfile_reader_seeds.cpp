// Writes a few task files into the folder given on the command line, as seeds for the reader's fuzzer.

#include <filesystem>
#include <string>

#include "SeedWriter.h"
#include "TaskFile.h"

namespace {

using taskfile::SaveTaskFile;

// Criterion row: coefficients, the marker and the kind; constraint rows: coefficients, "<=" and 10.
std::u16string PlainCell(int column, int row, int varCount) {
  if (column == varCount + 1) return row == 1 ? u"--->" : u"<=";
  if (column == varCount + 2) return row == 1 ? u"max" : u"10";
  return std::u16string(1, static_cast<char16_t>(u'0' + (column + row) % 10));
}

std::u16string MixedCell(int column, int row) {
  static const std::u16string texts[] = {
      u"Привет", u"日本語", u"😀", std::u16string(1, char16_t{0xD800}), std::u16string(300, u'x'),
      u"",       u"-1,5",   u"ё",
  };
  return texts[(column + 3 * row) % std::size(texts)];
}

}  // namespace

int main(int argc, char** argv) {
  return RunSeedWriter(argc, argv, [](const std::filesystem::path& folder) {
    SaveTaskFile(folder / "one-by-one.ltb", 1, 1, [](int c, int r) { return PlainCell(c, r, 1); });
    SaveTaskFile(folder / "mixed-texts.ltb", 4, 3, MixedCell);
    SaveTaskFile(folder / "wide-counts.ltb", 200, 2, [](int c, int r) { return PlainCell(c, r, 200); });
    SaveTaskFile(folder / "counts-out-of-range.ltb", 1000, 0,
                 [](int c, int r) { return PlainCell(c, r, 1000); });
    SaveTaskFile(folder / "negative-count.ltb", -1, 1, [](int c, int r) { return PlainCell(c, r, -1); });
  });
}
