// Writes the model files of the reader tests into the folder given on the command line, as seeds for the
// round-trip fuzzer: each file's text after 'L' for LP or 'M' for MPS.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModelCases.h"
#include "SeedWriter.h"

namespace {

template <typename Case>
void WriteSeeds(const std::filesystem::path& folder, char format, const char* extension,
                const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::filesystem::path path = folder / (std::string(c.Name) + extension);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << format << c.Text;
    if (!file) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunSeedWriter(argc, argv, [](const std::filesystem::path& folder) {
    WriteSeeds(folder, 'L', ".lp", LpSolvedCases());
    WriteSeeds(folder, 'L', ".lp", LpBrokenCases());
    WriteSeeds(folder, 'M', ".mps", MpsSolvedCases());
    WriteSeeds(folder, 'M', ".mps", MpsBrokenCases());
  });
}
