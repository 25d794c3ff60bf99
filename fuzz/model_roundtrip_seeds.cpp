// Writes the model files of the reader tests into the folder given on the command line, as seeds for the
// round-trip fuzzer: each file's text after 'L' for LP or 'M' for MPS.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ModelCases.h"

namespace {

template <typename Case>
bool WriteSeeds(const std::filesystem::path& folder, char format, const char* extension,
                const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::ofstream file(folder / (std::string(c.Name) + extension), std::ios::binary | std::ios::trunc);
    file << format << c.Text;
    if (!file) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  if (!WriteSeeds(folder, 'L', ".lp", LpSolvedCases()) || !WriteSeeds(folder, 'L', ".lp", LpBrokenCases()) ||
      !WriteSeeds(folder, 'M', ".mps", MpsSolvedCases()) ||
      !WriteSeeds(folder, 'M', ".mps", MpsBrokenCases())) {
    std::fprintf(stderr, "cannot write seeds into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
